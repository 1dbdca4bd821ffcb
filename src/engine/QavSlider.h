#pragma once
#include <cstdint>

#include "engine/Qav2D.h"
#include "engine/QavButton.h"
#include "engine/QavImage.h"
#include "engine/QavRect.h"

// A horizontal slider: a knob moved along a pixel track and mapped to an integer range, with a scale factor
// (a price per unit, say) applied to the value. In switch mode the same object is a two-position switch.
// The knob is the slider's own copy of the knob image: the surface is shared, the position is its own, so
// several sliders can show one knob picture at different places. The copy holds a reference of its own on
// the surface, so the knob stays whole when the picture it was copied from is released or reloaded.
//
// A press the knob has followed is the slider's until the left button is let go: no other slider follows
// it, and PressTaken tells the buttons under the pointer to leave it alone.
class QAV_SLIDER {
public:
    // Called by Drag with the knob's area within the band it answers for, whether the button is down or not;
    // the game traces where its sliders take input through it. None by default.
    static void (*DragOfferedHook)(const QavRect& knob);

    QAV_SLIDER() = default;
    ~QAV_SLIDER();
    QAV_SLIDER(const QAV_SLIDER&) = delete;
    QAV_SLIDER& operator=(const QAV_SLIDER&) = delete;

    // false without a display or a knob. Binds each end button whose image is given; a knob copied before
    // is let go.
    bool Init(QAV_2D* display, cQavImage* buttonImage1, cQavImage* buttonImage2, cQavImage* knobImage);
    // value = min; the knob and the scaled value are left as they are.
    void SetRange(int32_t min, int32_t max);
    void SetScale(int32_t factor);
    // The knob's left edge runs from xMin to xMax; its top edge is y. The knob goes to xMin.
    void SetTrack(int32_t xMin, int32_t xMax, int32_t y);
    // Places the knob in whole-percent steps of the track (one of 101 positions).
    void SetValue(int32_t value);
    void SetSwitchMode(uint8_t on);
    // 1 puts the knob at the left end, 0 at the right end.
    void SetSwitch(uint8_t on);
    // While the button is down and the pointer lies in the knob's band (its height moved 5 pixels down,
    // the track widened by 14 pixels and the knob's width), the knob follows the pointer, unless another
    // slider holds the press. True when it did; the press is then this slider's.
    bool Drag(int32_t px, int32_t py, uint8_t leftDown);
    // Whether a slider holds the press of a left button in this state; a button that is up ends the hold.
    static bool PressTaken(uint8_t leftDown);
    bool Draw(cQavImage& target);

    int32_t Value() const { return value_; }
    int32_t ScaledValue() const { return scaledValue_; }
    bool SwitchOn() const { return switchOn_ != 0; }
    bool IsInitialised() const { return initialised_ != 0; }
    int32_t KnobX() const { return knobX_; }
    int32_t KnobY() const { return knobY_; }
    const cQavImage& Knob() const { return knob_; }
    QAV_BUTTON& Button1() { return button1_; }
    QAV_BUTTON& Button2() { return button2_; }
    bool Button1Ready() const { return button1Ready_ != 0; }
    bool Button2Ready() const { return button2Ready_ != 0; }

private:
    void MoveKnob(int32_t x);
    void UpdateScaled();

    static inline const QAV_SLIDER* pressHolder_ = nullptr;

    QAV_BUTTON button1_;
    QAV_BUTTON button2_;
    cQavImage knob_;
    uint8_t initialised_ = 0;
    uint8_t switchMode_ = 0;
    uint8_t switchOn_ = 0;
    uint8_t button1Ready_ = 0;
    uint8_t button2Ready_ = 0;
    int32_t min_ = 0;
    int32_t max_ = 0;
    int32_t value_ = 0;
    int32_t scaledValue_ = 0;
    int32_t scale_ = 0;
    int32_t trackXMin_ = 0;
    int32_t trackXMax_ = 0;
    int32_t knobX_ = 0;
    int32_t trackLength_ = 0;
    int32_t knobY_ = 0;
};
