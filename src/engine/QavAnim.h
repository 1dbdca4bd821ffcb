#pragma once
#include <cstdint>

#include "engine/QavImage.h"

// Plays a frame strip (one row of equal cells) as an animation at a position: selects one cell after the
// other at a rate in frames per second and draws the current cell whenever the screen draws it. It loops
// endlessly or a given number of times, ends invisible or held on its last frame, can pause, run backwards
// and play another strip for a while before switching back.
class QAV_ANIM {
public:
    // Switch mode bits of SwitchImage and CrossSwitch.
    enum : uint32_t {
        kKeepFrame = 1,      // recompute the last frame, keep the current one (cross-switch: scale it)
        kRestartFrame = 2,   // recompute the last frame, start at 0
        kBackKeepFrame = 8,  // a cross-switch returns keeping the frame
        kBackRestart = 16,   // a cross-switch returns starting at 0
        kStopAtEnd = 32,     // stop instead of switching (back)
    };

    QAV_ANIM() = default;

    // false for an image without a surface. Binds the strip at frame 0, stopped and untimed.
    bool SetImage(cQavImage* image);
    // Frames advance by time at fps a second; 0 changes nothing.
    void SetFps(uint32_t fps);
    // loopLimit arrivals at the last frame end the animation (0 = endless); stopOnLast holds the last frame
    // then. The current frame stays where it was.
    void Play(int32_t loopLimit, uint8_t stopOnLast);
    void Stop();
    void Clear();
    void Reset();
    bool IsPlaying() const { return playing_ != 0; }
    void SetPos(int32_t x, int32_t y);
    // Draws the current cell into target and advances by time; called once per drawn frame.
    void UpdateAndDraw(cQavImage& target);

    int32_t GetFrame() const { return currentFrame_; }
    bool IsAtMark() const { return currentFrame_ == mark_; }
    bool IsAtLast() const { return currentFrame_ == lastFrame_; }
    void GetPos(int32_t& x, int32_t& y) const;
    void Pause();
    void Resume();
    void ToggleReverse();
    // n when 0 <= n < the last frame, else 0.
    void SetFrame(int32_t n);
    bool SwitchImage(cQavImage* image, uint32_t fps, uint32_t mode);
    // Plays image at fps; once it has reached its last frame and delayMs have passed since the switch, the
    // previous strip returns at the previous rate (mode bits 8, 16) or the animation stops (mode 32).
    bool CrossSwitch(cQavImage* image, uint32_t fps, uint32_t mode, uint32_t delayMs);

    bool IsPaused() const { return paused_ != 0; }
    bool IsReversed() const { return reverse_ != 0; }
    bool IsTimed() const { return timed_ != 0; }
    int32_t LastFrame() const { return lastFrame_; }
    int32_t LoopCount() const { return loopCount_; }
    uint32_t MsPerFrame() const { return msPerFrame_; }
    uint32_t Fps() const { return fps_; }
    const cQavImage* Image() const { return image_; }

private:
    static int32_t LastFrameOf(const cQavImage& strip);
    bool Draw(cQavImage& target, int32_t frame);
    void Advance();
    void SelectCurrent();

    uint8_t playing_ = 0;
    uint8_t paused_ = 0;
    uint8_t reverse_ = 0;
    uint8_t stopOnLast_ = 0;
    uint8_t timed_ = 0;
    uint8_t switchPending_ = 0;
    uint8_t switchBackWait_ = 0;
    int32_t lastFrame_ = 0;
    int32_t currentFrame_ = 0;
    int32_t mark_ = 0;
    int32_t loopLimit_ = 0;
    int32_t loopCount_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
    uint32_t switchDelay_ = 0;
    uint32_t switchStart_ = 0;
    uint32_t lastTick_ = 0;
    uint32_t fps_ = 0;
    uint32_t msPerFrame_ = 0;
    uint32_t savedFps_ = 0;
    uint32_t switchMode_ = 0;
    cQavImage* image_ = nullptr;
    cQavImage* previousImage_ = nullptr;
};
