/*
 * Keeps the state of an image button, tests points against its area and draws the cell that
 * belongs to the state. Init binds a strip and selects rectangle mode, which SetCircle can
 * replace; until then the other calls refuse or do nothing useful. The strip is borrowed, so it
 * must outlive its use by the button. The state number doubles as the cell column.
 */
#include "engine/QavButton.h"

#include <cmath>

#include "platform/Timers.h"

QAV_BUTTON::~QAV_BUTTON() {
    // A pending reset must not reach a button that is gone.
    KillResetTimer();
    initialised_ = enabled_ = circleMode_ = rectangleMode_ = fourCells_ = 0;
    state_ = previousState_ = 0;
}

bool QAV_BUTTON::Init(cQavImage* strip) {
    if (strip == nullptr || strip->surface == nullptr) return false;
    if (initialised_) return true;
    image_ = strip;
    x_ = strip->GetX();
    y_ = strip->GetY();
    rectangleMode_ = 1;
    circleMode_ = 0;
    state_ = previousState_ = kNormal;
    initialised_ = enabled_ = 1;
    // Whole division: a strip 200 wide with cells of 48 also counts as four.
    fourCells_ = strip->frameWidth > 0 && strip->width / strip->frameWidth == 4;
    return true;
}

// Leaves a pending reset timer alone; if it fires while the button is unbound, SetState refuses
// it.
void QAV_BUTTON::Release() {
    initialised_ = enabled_ = circleMode_ = rectangleMode_ = 0;
    state_ = previousState_ = 0;
}

bool QAV_BUTTON::SetPos(int32_t x, int32_t y) {
    if (!initialised_) return false;
    x_ = x;
    y_ = y;
    image_->SetPosition(x, y);
    return true;
}

bool QAV_BUTTON::SetState(uint32_t state) {
    if (!enabled_ || !initialised_) return false;
    previousState_ = state_;
    state_ = state;
    // From here on SetState and HitTest refuse until Enable is called.
    if (state == kDisabled) enabled_ = 0;
    return true;
}

void QAV_BUTTON::Disable() {
    enabled_ = 0;
    previousState_ = state_;
    state_ = kDisabled;
}

void QAV_BUTTON::Enable() {
    enabled_ = 1;
    if (previousState_ == kDisabled) state_ = previousState_ = kNormal;
}

bool QAV_BUTTON::HitTest(int32_t px, int32_t py) {
    if (!enabled_ || !initialised_) return false;
    bool hit = false;
    if (rectangleMode_) {
        // Widened so that a position near the integer limit cannot overflow.
        const int64_t right = int64_t(x_) + image_->frameWidth;
        const int64_t bottom = int64_t(y_) + image_->height;
        hit = x_ <= px && px <= right && y_ <= py && py <= bottom;
    } else if (circleMode_) {
        const double dx = double(px) - circleX_;
        const double dy = double(py) - circleY_;
        // Truncation widens the circle slightly: a distance of 10.9 still hits at radius 10.
        hit = static_cast<int64_t>(std::sqrt(dx * dx + dy * dy)) <= radius_;
    }
    if (!hit) state_ = kNormal;
    return hit;
}

QavRect QAV_BUTTON::HitArea() const {
    if (!initialised_) return {};
    // The added 1 turns HitTest's inclusive bounds into exclusive ones: x 10 and width 50 accept
    // 10 to 60, so right is 61.
    if (rectangleMode_) return {x_, y_, x_ + image_->frameWidth + 1, y_ + image_->height + 1};
    if (circleMode_) return {circleX_ - radius_, circleY_ - radius_, circleX_ + radius_ + 1, circleY_ + radius_ + 1};
    return {};
}

bool QAV_BUTTON::Draw(cQavImage& target, int32_t x, int32_t y) {
    if (!initialised_) return true;
    // Set again before drawing, in case the strip image was moved since.
    image_->SetPosition(x_, y_);
    if (state_ == kDisabled && !fourCells_) return true;
    image_->SetFrame(static_cast<int32_t>(state_), 0);
    return image_->Blit(target, x, y) == QAV_OK;
}

void QAV_BUTTON::SetCircle(int32_t centreX, int32_t centreY, int32_t radius) {
    circleMode_ = 1;
    rectangleMode_ = 0;
    circleX_ = centreX;
    circleY_ = centreY;
    radius_ = radius;
}

bool QAV_BUTTON::StartResetTimer() {
    // Calling again restarts the delay, so at most one timer is pending per button.
    KillResetTimer();
    resetTimer_ = platform::timers::Start(kResetDelayMs, false, &QAV_BUTTON::ResetTimerProc, this);
    return resetTimer_ != 0;
}

void QAV_BUTTON::ResetTimerProc(void* self) {
    auto* button = static_cast<QAV_BUTTON*>(self);
    button->resetTimer_ = 0;  // a one-shot timer is gone once it has fired
    button->SetState(kNormal);
}

void QAV_BUTTON::KillResetTimer() {
    if (resetTimer_ != 0) platform::timers::Kill(resetTimer_);
    resetTimer_ = 0;
}
