/*
 * Plays an animation whose cells lie side by side in one picture. UpdateAndDraw does the work: it
 * draws the current cell, steps on when its time is over, and then handles a pending picture
 * change and the loop limit. SetImage comes first, and SetFps starts the timing, without which the
 * cell does not advance. SwitchImage changes the picture outright; CrossSwitch remembers the old
 * one so that UpdateAndDraw can return to it.
 */
#include "engine/QavAnim.h"

#include "platform/Clock.h"

// A strip's cell count is its width / frame width; a frame width beyond the picture counts as one cell.
int32_t QAV_ANIM::LastFrameOf(const cQavImage& strip) {
    // A picture 640 wide with cells of 100 has 6 whole cells, so the last index is 5 and the
    // remainder is ignored. The check also keeps a zero width out of the division.
    if (strip.frameWidth < 1) return 0;
    const int32_t last = strip.width / strip.frameWidth - 1;
    return last > 0 ? last : 0;
}

void QAV_ANIM::SelectCurrent() {
    if (image_ != nullptr) image_->SetFrame(currentFrame_, 0);
}

bool QAV_ANIM::Draw(cQavImage& target, int32_t frame) {
    if (image_ == nullptr) return false;
    image_->SetFrame(frame, 0);
    image_->SetPosition(x_, y_);
    return image_->Blit(target, x_, y_) == QAV_OK;
}

// One step forward, or backward with reverse; a last frame below 1 (a single cell) stays at 0.
void QAV_ANIM::Advance() {
    if (lastFrame_ < 1) {
        currentFrame_ = 0;
        return;
    }
    const int32_t cells = lastFrame_ + 1;
    // Going backward adds lastFrame_ instead of subtracting 1, so the value does not turn
    // negative: with 4 cells, frame 0 becomes (0 + 3) % 4 = 3.
    currentFrame_ = reverse_ ? (currentFrame_ + lastFrame_) % cells : (currentFrame_ + 1) % cells;
}

bool QAV_ANIM::SetImage(cQavImage* image) {
    if (image == nullptr || image->surface == nullptr) return false;
    image_ = image;
    currentFrame_ = 0;
    SelectCurrent();
    lastFrame_ = LastFrameOf(*image);
    mark_ = -1;
    playing_ = reverse_ = stopOnLast_ = timed_ = switchPending_ = switchBackWait_ = 0;
    return true;
}

void QAV_ANIM::SetFps(uint32_t fps) {
    if (fps == 0) return;
    timed_ = 1;
    fps_ = fps;
    // Whole milliseconds: 30 gives 33, and a rate above 1000 gives 0, which steps at every update.
    msPerFrame_ = 1000 / fps;
    lastTick_ = platform::clock::NowMs();
}

void QAV_ANIM::Play(int32_t loopLimit, uint8_t stopOnLast) {
    loopLimit_ = loopLimit;
    stopOnLast_ = stopOnLast;
    playing_ = 1;
    paused_ = 0;
    loopCount_ = 0;
}

void QAV_ANIM::Stop() {
    playing_ = paused_ = stopOnLast_ = 0;
    currentFrame_ = 0;
    loopCount_ = 0;
}

void QAV_ANIM::Clear() {
    Stop();
    paused_ = stopOnLast_ = timed_ = switchPending_ = 0;
    currentFrame_ = 0;
}

void QAV_ANIM::Reset() {
    playing_ = paused_ = reverse_ = stopOnLast_ = timed_ = switchPending_ = 0;
    lastFrame_ = currentFrame_ = mark_ = 0;
    image_ = previousImage_ = nullptr;
}

void QAV_ANIM::SetPos(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
    if (image_ != nullptr) image_->SetPosition(x, y);
}

void QAV_ANIM::UpdateAndDraw(cQavImage& target) {
    // An animation that ended with stopOnLast_ has playing_ at 0, so this test has to come before
    // the one for playing_ to keep its last cell on screen.
    if (stopOnLast_ && currentFrame_ == lastFrame_ && loopCount_ == loopLimit_) {
        Draw(target, currentFrame_);
        return;
    }
    if (paused_) {
        Draw(target, currentFrame_);
        return;
    }
    if (!playing_) return;  // a stopped or finished animation is invisible

    Draw(target, currentFrame_);
    const uint32_t now = platform::clock::NowMs();
    if (timed_) {
        if (now - lastTick_ < msPerFrame_) return;
        // The catch-up rule of the frame timers: one step, and a fresh grid when far behind.
        lastTick_ += msPerFrame_;
        // With 33 ms per frame and a last tick of 1000, an update at 1040 moves the tick to 1033;
        // one at 1100 would leave it more than a frame behind, so it becomes 1100 and the missed
        // steps are dropped.
        if (lastTick_ + msPerFrame_ < now) lastTick_ = now;
        if (switchBackWait_ && now - switchStart_ >= switchDelay_) {
            SwitchImage(previousImage_, savedFps_, kRestartFrame);
            switchBackWait_ = switchPending_ = 0;
        }
        Advance();
    }
    if (currentFrame_ == lastFrame_ && switchPending_) {
        if (!switchBackWait_) {
            switchBackWait_ = 1;
        } else if (now - switchStart_ >= switchDelay_) {
            if (switchMode_ & kBackKeepFrame)
                SwitchImage(previousImage_, savedFps_, kKeepFrame);
            else if (switchMode_ & kBackRestart)
                SwitchImage(previousImage_, savedFps_, kRestartFrame);
            else if (switchMode_ == kStopAtEnd)
                playing_ = 0;
            if ((switchMode_ & (kBackKeepFrame | kBackRestart)) != 0 || switchMode_ == kStopAtEnd)
                switchBackWait_ = switchPending_ = 0;
        }
    }
    // In timed play the return above skips updates between steps, so a visit to the last frame
    // counts once. A limit of 0 or below loops without end.
    if (loopLimit_ > 0 && lastFrame_ > 0 && currentFrame_ == lastFrame_) {
        ++loopCount_;
        if (loopCount_ == loopLimit_) {
            if (!stopOnLast_) currentFrame_ = 0;
            playing_ = 0;
        }
    }
}

void QAV_ANIM::GetPos(int32_t& x, int32_t& y) const {
    x = x_;
    y = y_;
}

void QAV_ANIM::Pause() {
    playing_ = 0;
    paused_ = 1;
}

void QAV_ANIM::Resume() {
    playing_ = 1;
    paused_ = 0;
}

void QAV_ANIM::ToggleReverse() {
    reverse_ = !reverse_;
}

void QAV_ANIM::SetFrame(int32_t n) {
    currentFrame_ = n >= 0 && n < lastFrame_ ? n : 0;
}

bool QAV_ANIM::SwitchImage(cQavImage* image, uint32_t fps, uint32_t mode) {
    if (image == nullptr) return false;
    image_ = image;
    switchPending_ = switchBackWait_ = 0;
    // Saved before SetFps replaces it. UpdateAndDraw passes savedFps_ itself as fps, which works
    // because the argument is a copy.
    savedFps_ = fps_;
    SetFps(fps);
    switchMode_ = mode;
    if (mode & kKeepFrame) {
        lastFrame_ = LastFrameOf(*image);
    } else if (mode & kRestartFrame) {
        lastFrame_ = LastFrameOf(*image);
        currentFrame_ = 0;
    } else if (mode & kStopAtEnd) {
        playing_ = 0;
    }
    SelectCurrent();
    return true;
}

bool QAV_ANIM::CrossSwitch(cQavImage* image, uint32_t fps, uint32_t mode, uint32_t delayMs) {
    if (image == nullptr) return false;
    // Only the pointer is kept, so the old image must stay alive until the switch back.
    previousImage_ = image_;
    image_ = image;
    switchMode_ = mode;
    switchPending_ = 1;
    savedFps_ = fps_;
    SetFps(fps);
    const int32_t oldLast = lastFrame_;
    lastFrame_ = LastFrameOf(*image);
    switchDelay_ = delayMs;
    switchStart_ = platform::clock::NowMs();
    if (mode & kKeepFrame)
        currentFrame_ = lastFrame_ > 0 ? currentFrame_ * oldLast / lastFrame_ : 0;  // a single cell: frame 0
    else if (mode & kRestartFrame)
        currentFrame_ = 0;
    SelectCurrent();
    return true;
}
