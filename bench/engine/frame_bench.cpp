// One full-screen frame of busy screen work: the 692 x 768 background, twenty keyed sprites, a few hundred
// glyphs of text, the software cursor with its save-under, and the present into the headless window or a
// real one (SDL's video driver: under a virtual X server for the figures, the dummy driver in ctest). A busy
// frame draws all that again while only the cursor moves, as the game's screens do; a changing frame also
// swaps the background for another picture and moves the sprites, so every drawn pixel changes. Beside
// them the yardstick: a plain copy of one 1024 x 768 16-bit frame (bench/common). CPU time is the whole process's, so work
// a display library does on threads of its own is counted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Qav2D.h"
#include "engine/QavCursor.h"
#include "engine/QavFont.h"
#include "engine/QavImage.h"
#include "engine/QavMouse.h"
#include "engine/QavResource.h"
#include "platform/Video.h"

namespace {

constexpr uint32_t kKey = 0xF81F;

// A picture with a pattern and, when keyed, a transparent border and holes.
void MakePicture(QAV_2D& display, cQavImage& image, int32_t width, int32_t height, bool keyed, uint32_t shade = 0) {
    image.Create(display, width, height, QAV_IMG_VIDEOMEM);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const bool hole = keyed && (x < 2 || y < 2 || (x * 7 + y * 3) % 5 == 0);
            image.PutPixel(x, y, hole ? kKey : (uint32_t(x * 31 + y * 17) + shade) & 0xFFFF);
        }
    if (keyed) image.SetColorKey(kKey, QAV_IMG_SRCKEY);
}

class FrameWork {
public:
    explicit FrameWork(platform::video::Backend backend) {
        opened_ = platform::video::Open(backend, "bench", 1024, 768);
        display_.Open(0);
        display_.SetMode(1024, 768, 16, 0, QAV_IMG_FLIP);
        back_ = display_.BackBufferImage();
        MakePicture(display_, background_[0], 692, 768, false);
        MakePicture(display_, background_[1], 692, 768, false, 5);
        MakePicture(display_, sprite_, 64, 48, true);
        MakePicture(display_, glyphs_, 92 * 9, 13, true);
        glyphs_.SetFrameWidth(9);
        // The arrow strip is in the image table already, so the cursor needs nothing from the archive.
        MakePicture(display_, imageTable_[QAV_CURSOR_ARROW_IMAGE], 128, 32, true);
        imageTable_[QAV_CURSOR_ARROW_IMAGE].SetFrameWidth(32);
        BindCursor(display_, imageTable_.data(), archive_);
        InitCursor();
        font_.Load(display_, glyphs_);
        const uint32_t metrics[3] = {15, 4, 4};
        font_.SetMetrics(metrics);
        font_.SetTarget(back_);
    }
    ~FrameWork() {
        for (cQavImage* image : {&background_[0], &background_[1], &sprite_, &glyphs_}) image->Release();
        for (cQavImage& image : imageTable_) image.Release();
        CursorSaveImage.Release();
        display_.Close();
        platform::video::Close();
    }

    // True when the shown frame carries the text: the work is really done.
    static bool TextShown() {
        const std::vector<uint16_t>& frame = platform::video::LastFrame();
        if (frame.size() != 1024u * 768u) return false;
        for (int y = 100; y < 260; ++y)
            for (int x = 692; x < 1024; ++x)
                if (frame[size_t(y) * 1024 + x] != 0) return true;
        return false;
    }

    bool Opened() const { return opened_; }

    void Frame(int frame, bool changing) {
        const int turn = changing ? frame % 2 : 0;
        background_[turn].Blit(back_, 0, 0);
        for (int i = 0; i < 20; ++i) sprite_.Blit(back_, 20 + (i % 5) * 130 + turn, 40 + (i / 5) * 170);
        // Ten lines of thirty characters.
        for (int line = 0; line < 10; ++line)
            font_.DrawText(720, 100 + line * 16, "Handelshaus Lager 1234 Gewinn");
        // The cursor saves the pixels under it and draws itself last, as at the end of every frame.
        MouseState.MouseX = 300 + frame % 200;
        MouseState.MouseY = 400;
        DrawCursor();
        display_.Flip(0);
    }

private:
    bool opened_ = false;
    QAV_2D display_;
    cQavImage back_;
    cQavImage background_[2], sprite_, glyphs_;
    std::vector<cQavImage> imageTable_ = std::vector<cQavImage>(MAX_QAV_IMAGES);
    QAV_RESOURCE archive_;
    QAV_FONT font_;
};

void RunFrames(benchmark::State& state, platform::video::Backend backend, bool changing) {
    FrameWork work(backend);
    if (!work.Opened()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    int frame = 0;
    work.Frame(frame++, changing);
    if (!FrameWork::TextShown()) state.SkipWithError("the frame shows no text");
    if (CursorState.saved.Width() <= 0) state.SkipWithError("the cursor was not drawn");
    for (auto _ : state) work.Frame(frame++, changing);
    state.SetItemsProcessed(state.iterations());
}

using platform::video::Backend;
void BM_FullScreenFrame(benchmark::State& state) { RunFrames(state, Backend::Headless, false); }
void BM_WindowedFrame(benchmark::State& state) { RunFrames(state, Backend::Window, false); }
void BM_FullScreenChangingFrame(benchmark::State& state) { RunFrames(state, Backend::Headless, true); }
void BM_WindowedChangingFrame(benchmark::State& state) { RunFrames(state, Backend::Window, true); }
BENCHMARK(BM_FullScreenFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FullScreenChangingFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_WindowedChangingFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
