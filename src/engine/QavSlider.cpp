/*
 * Maps pointer positions to values and values to knob positions through whole percents of a pixel
 * track. Drag goes from pointer to value and SetValue from value to knob, and both refresh the
 * scaled value. The sliders share pressHolder_, so one press moves one slider. The range and track
 * must be set before SetValue or Drag, which compute from them.
 */
#include "engine/QavSlider.h"

#include <algorithm>

void (*QAV_SLIDER::DragOfferedHook)(const QavRect& knob) = nullptr;

QAV_SLIDER::~QAV_SLIDER() {
    knob_.Release();
    // A destroyed holder must drop the shared hold, or PressTaken would go on reporting a press
    // that no slider owns.
    if (pressHolder_ == this) pressHolder_ = nullptr;
}

bool QAV_SLIDER::Init(QAV_2D* display, cQavImage* buttonImage1, cQavImage* buttonImage2, cQavImage* knobImage) {
    if (display == nullptr || knobImage == nullptr) return false;
    if (buttonImage1 != nullptr) button1Ready_ = button1_.Init(buttonImage1);
    if (buttonImage2 != nullptr) button2Ready_ = button2_.Init(buttonImage2);
    knob_.Release();
    knob_ = *knobImage;
    if (knob_.surface != nullptr) knob_.surface->AddRef();
    initialised_ = 1;
    return true;
}

void QAV_SLIDER::SetRange(int32_t min, int32_t max) {
    min_ = min;
    max_ = max;
    value_ = min;
}

// The product keeps 32 bits, as a screen reading it expects.
void QAV_SLIDER::UpdateScaled() { scaledValue_ = static_cast<int32_t>(int64_t(value_) * scale_); }

void QAV_SLIDER::SetScale(int32_t factor) {
    scale_ = factor;
    UpdateScaled();
}

void QAV_SLIDER::MoveKnob(int32_t x) {
    knobX_ = x;
    knob_.SetPosition(knobX_, knobY_);
}

void QAV_SLIDER::SetTrack(int32_t xMin, int32_t xMax, int32_t y) {
    trackXMin_ = xMin;
    trackXMax_ = xMax;
    knobY_ = y;
    trackLength_ = xMax - xMin;
    MoveKnob(xMin);
}

void QAV_SLIDER::SetValue(int32_t value) {
    int32_t x = trackXMin_;
    if (max_ != min_) {
        // Both divisions drop the fraction: value 100 in 0..300 is 33 percent, which on a track
        // from 50 to 250 puts the knob at 116. A value outside the range is not clamped.
        const int64_t percent = (int64_t(value) - min_) * 100 / (int64_t(max_) - min_);
        x = static_cast<int32_t>(percent * trackLength_ / 100 + trackXMin_);
    }
    value_ = value;
    UpdateScaled();
    MoveKnob(x);
}

void QAV_SLIDER::SetSwitchMode(uint8_t on) {
    switchMode_ = on;
}

void QAV_SLIDER::SetSwitch(uint8_t on) {
    switchOn_ = on;
    MoveKnob(on == 1 ? trackXMin_ : trackXMax_);
}

bool QAV_SLIDER::PressTaken(uint8_t leftDown) {
    if (!leftDown) pressHolder_ = nullptr;
    return pressHolder_ != nullptr;
}

bool QAV_SLIDER::Drag(int32_t px, int32_t py, uint8_t leftDown) {
    if (DragOfferedHook != nullptr)
        DragOfferedHook({knobX_, knobY_ + 5, knobX_ + knob_.width, knobY_ + knob_.height + 5});
    // PressTaken must run even when the button is up, because that call ends the hold.
    if (PressTaken(leftDown) && pressHolder_ != this) return false;
    if (!leftDown) return false;
    const int64_t top = int64_t(knobY_) + 5;
    const int64_t bottom = int64_t(knobY_) + knob_.height + 5;
    const int64_t left = int64_t(trackXMin_) - 14;
    const int64_t right = int64_t(trackXMax_) + knob_.width + 14;
    if (py < top || py > bottom || px < left || px > right) return false;

    pressHolder_ = this;
    // std::clamp needs ordered bounds, which std::max ensures.
    knobX_ = std::clamp(px, trackXMin_, std::max(trackXMin_, trackXMax_));
    // A track of no length gives the range's minimum instead of dividing by it.
    const int64_t percent = trackLength_ != 0 ? (int64_t(knobX_) - trackXMin_) * 100 / trackLength_ : 0;
    // In doubles the width of the range cannot overflow; 33 percent of 0..300 gives 99.
    value_ = static_cast<int32_t>((double(max_) - double(min_)) * double(percent) / 100.0 + double(min_));
    UpdateScaled();
    // In switch mode only the knob snaps; the value keeps the pointer's percent. On a track from
    // 50 to 250, 150 snaps left and 151 right.
    if (!switchMode_) {
        MoveKnob(knobX_);
    } else if (knobX_ > trackXMin_ + trackLength_ / 2) {
        MoveKnob(trackXMax_);
        switchOn_ = 0;
    } else {
        MoveKnob(trackXMin_);
        switchOn_ = 1;
    }
    return true;
}

bool QAV_SLIDER::Draw(cQavImage& target) { return knob_.Blit(target, knobX_, knobY_) == QAV_OK; }
