// One full-screen frame of typical screen work: the 692 x 768 background, twenty keyed sprites, a few hundred
// glyphs of text, the software cursor with its save-under, and the present into the headless window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Qav2D.h"
#include "engine/QavFont.h"
#include "engine/QavImage.h"
#include "platform/Video.h"

namespace {

constexpr uint32_t kKey = 0xF81F;

// A picture with a pattern and, when keyed, a transparent border and holes.
void MakePicture(QAV_2D& display, cQavImage& image, int32_t width, int32_t height, bool keyed) {
    image.Create(display, width, height, QAV_IMG_VIDEOMEM);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const bool hole = keyed && (x < 2 || y < 2 || (x * 7 + y * 3) % 5 == 0);
            image.PutPixel(x, y, hole ? kKey : uint32_t(x * 31 + y * 17) & 0xFFFF);
        }
    if (keyed) image.SetColorKey(kKey, QAV_IMG_SRCKEY);
}

class FrameWork {
public:
    FrameWork() {
        platform::video::Open(platform::video::Backend::Headless, "bench", 1024, 768);
        display_.Open(0);
        display_.SetMode(1024, 768, 16, 0, QAV_IMG_FLIP);
        back_ = display_.BackBufferImage();
        MakePicture(display_, background_, 692, 768, false);
        MakePicture(display_, sprite_, 64, 48, true);
        MakePicture(display_, glyphs_, 92 * 9, 13, true);
        glyphs_.SetFrameWidth(9);
        MakePicture(display_, cursor_, 32, 32, true);
        saveUnder_.Create(display_, 60, 60, QAV_IMG_VIDEOMEM);
        font_.Load(display_, glyphs_);
        const uint32_t metrics[3] = {15, 4, 4};
        font_.SetMetrics(metrics);
        font_.SetTarget(back_);
    }
    ~FrameWork() {
        for (cQavImage* image : {&background_, &sprite_, &glyphs_, &cursor_, &saveUnder_}) image->Release();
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

    void Frame(int frame) {
        background_.Blit(back_, 0, 0);
        for (int i = 0; i < 20; ++i) sprite_.Blit(back_, 20 + (i % 5) * 130, 40 + (i / 5) * 170);
        // Ten lines of thirty characters.
        for (int line = 0; line < 10; ++line)
            font_.DrawText(720, 100 + line * 16, "Handelshaus Lager 1234 Gewinn");
        // The cursor: restore the last save-under, save the new one, draw the cursor.
        const int32_t x = 300 + frame % 200, y = 400;
        saveUnder_.SetSourceRect(0, 0, 60, 60);
        saveUnder_.SetDestRect(x, y, 60, 60);
        back_.SetSourceRect(x, y, 60, 60);
        back_.SetDestRect(0, 0, 60, 60);
        back_.Blit(saveUnder_, -1, -1);
        back_.SetSourceRect(0, 0, 1024, 768);
        back_.SetDestRect(0, 0, 1024, 768);
        cursor_.Blit(back_, x, y);
        display_.Flip(0);
        saveUnder_.Blit(back_, -1, -1);
    }

private:
    QAV_2D display_;
    cQavImage back_;
    cQavImage background_, sprite_, glyphs_, cursor_, saveUnder_;
    QAV_FONT font_;
};

void BM_FullScreenFrame(benchmark::State& state) {
    FrameWork work;
    int frame = 0;
    work.Frame(frame++);
    if (!FrameWork::TextShown()) state.SkipWithError("the frame shows no text");
    for (auto _ : state) work.Frame(frame++);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
