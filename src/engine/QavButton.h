#pragma once
#include <cstdint>

#include "engine/QavImage.h"
#include "engine/QavRect.h"

// An image button over a strip of three or four cells, one per state: 0 normal, 1 pressed, 2 hover and,
// with exactly four cells, 3 disabled. It answers whether the pointer lies over it and remembers its state;
// what a press means is the screen's business.
class QAV_BUTTON {
public:
    enum : uint32_t { kNormal = 0, kPressed = 1, kHover = 2, kDisabled = 3 };
    static constexpr uint32_t kResetDelayMs = 1200;

    QAV_BUTTON() = default;
    ~QAV_BUTTON();
    QAV_BUTTON(const QAV_BUTTON&) = delete;
    QAV_BUTTON& operator=(const QAV_BUTTON&) = delete;

    // false for an image without a surface; true at once, changing nothing, when already bound (Release
    // first to rebind). Takes the position from the strip image.
    bool Init(cQavImage* strip);
    void Release();
    bool SetPos(int32_t x, int32_t y);
    // false when not enabled or not bound; state 3 also disables.
    bool SetState(uint32_t state);
    void Disable();
    void Enable();
    // Rectangle mode: the cell's rectangle, all four bounds included (one pixel wider and taller than the
    // cell); circle mode: the distance from the centre, truncated, at most the radius. A miss sets state 0.
    bool HitTest(int32_t px, int32_t py);
    // Draws the cell of the state; x, y of -1 keep the button's own position. A disabled button is drawn only
    // with a fourth cell.
    bool Draw(cQavImage& target, int32_t x = -1, int32_t y = -1);
    void SetCircle(int32_t centreX, int32_t centreY, int32_t radius);
    // A one-shot main-thread timer sets state 0 after kResetDelayMs.
    bool StartResetTimer();

    uint32_t State() const { return state_; }
    uint32_t PreviousState() const { return previousState_; }
    bool IsInitialised() const { return initialised_ != 0; }
    bool IsEnabled() const { return enabled_ != 0; }
    bool HasFourCells() const { return fourCells_ != 0; }
    int32_t X() const { return x_; }
    int32_t Y() const { return y_; }
    // The area HitTest answers for (a circle's bounding square); empty while not bound.
    QavRect HitArea() const;

private:
    static void ResetTimerProc(void* self);
    void KillResetTimer();

    uint8_t initialised_ = 0;
    uint8_t enabled_ = 0;
    uint8_t circleMode_ = 0;
    uint8_t rectangleMode_ = 0;
    uint8_t fourCells_ = 0;
    uint32_t state_ = 0;
    uint32_t previousState_ = 0;
    cQavImage* image_ = nullptr;
    uint32_t resetTimer_ = 0;
    int32_t circleX_ = 0;
    int32_t circleY_ = 0;
    int32_t radius_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
};
