/*
 * Plays small generated AVI files into a headless window and checks the result by clock and by
 * pixel. SetUp writes a silent clip of four pictures, and each test opens the window it needs
 * before playing. Playback moves the fake clock forward itself, so the time after a call shows how
 * much of the file was played. The last picture is white, the colour expected on screen
 * afterwards.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/QavVideo.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Video.h"

namespace {

constexpr uint32_t kColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

class QavVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::clock::UseFake(1000);
        std::vector<std::vector<uint8_t>> pictures;
        for (uint32_t c : kColours) pictures.push_back(SolidPicture(64, 48, c));
        ASSERT_TRUE(platform::media::WriteAvi(clip_.c_str(), 64, 48, 10, pictures, {}));
    }
    void TearDown() override {
        platform::video::Close();
        platform::clock::UseReal();
    }
    // Rows are as long as the window is wide. The frame is empty until something has been shown,
    // so call this only after a play or Present.
    static uint16_t At(int x, int y) {
        return platform::video::LastFrame()[static_cast<size_t>(y) * platform::video::Width() + x];
    }
    static bool IsWhite(uint16_t p) { return p >= 0xF7BE; }

    // Must stay declared before clip_, whose initialiser calls it; members are initialised in
    // order of declaration.
    TempMediaFolder folder_;
    std::string clip_ = folder_.File("clip.avi");
};

}  // namespace

TEST_F(QavVideoTest, FullScreenPlaysTheWholeFileThenReturns) {
    ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "", 320, 240));
    QAV_VIDEO video;
    video.PlayFullScreen(clip_.c_str(), nullptr, nullptr, 320, 240);
    EXPECT_EQ(platform::clock::NowMs(), 1000u + 400u) << "four pictures at 10 a second";
    EXPECT_TRUE(IsWhite(At(0, 0)));
    EXPECT_TRUE(IsWhite(At(319, 239)));

    // A second play on the same object opens the file again and plays it whole.
    video.PlayFullScreen(clip_.c_str(), nullptr, nullptr, 320, 240);
    // A second play that found the file already at its end would leave the clock at 1400.
    EXPECT_EQ(platform::clock::NowMs(), 1000u + 800u);
}

TEST_F(QavVideoTest, SoundPlaysAlongAndEndsWithTheVideo) {
    ASSERT_TRUE(platform::audio::Open(platform::audio::Backend::Null));
    const std::string path = folder_.File("sound.avi");
    std::vector<std::vector<uint8_t>> pictures(4, SolidPicture(64, 48, 0x808080));
    ASSERT_TRUE(platform::media::WriteAvi(path.c_str(), 64, 48, 10, pictures, SineTone(441.0, 400)));
    ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "", 320, 240));
    QAV_VIDEO video;
    video.PlayFullScreen(path.c_str(), nullptr, nullptr, 320, 240);
    EXPECT_EQ(platform::clock::NowMs(), 1400u);
    // Filled with ones, so the zeros expected below prove that the mixer wrote silence over the
    // whole buffer: 441 frames of two channels, 882 samples.
    std::vector<int16_t> after(441 * 2, 1);
    platform::audio::MixInto(after.data(), 441);
    EXPECT_EQ(after, std::vector<int16_t>(441 * 2, 0)) << "nothing sounds once the play has returned";
    platform::audio::Close();
}

TEST_F(QavVideoTest, ViewPlayCoversOnlyTheTopLeftViewArea) {
    ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "", 1100, 800));
    // The window is larger than 1024 x 768 and filled with a marker colour first. Pixel (1023,
    // 767) must then be the last one covered, while column 1024 and row 768 keep the marker.
    std::vector<uint16_t> game(1100 * 800, 0x0010);
    ASSERT_TRUE(platform::video::Present(game.data(), 1100, 800, 1100, nullptr));
    QAV_VIDEO video;
    video.Play(clip_.c_str(), nullptr, nullptr);
    EXPECT_EQ(platform::clock::NowMs(), 1400u);
    EXPECT_TRUE(IsWhite(At(0, 0)));
    EXPECT_TRUE(IsWhite(At(1023, 767)));
    EXPECT_EQ(At(1024, 0), 0x0010);
    EXPECT_EQ(At(0, 768), 0x0010);
    EXPECT_EQ(At(1099, 799), 0x0010);
}

TEST_F(QavVideoTest, MissingFileOrNoWindowReturnsAtOnce) {
    QAV_VIDEO video;
    video.PlayFullScreen(clip_.c_str(), nullptr, nullptr, 1024, 768);  // no window
    ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "", 320, 240));
    // SetUp writes only clip.avi, so neither name exists in the folder. The clock staying at 1000
    // shows that no call waited for a picture.
    for (const char* name : {"missing.avi", "clip.mp3"}) {
        const std::string path = folder_.File(name);
        video.PlayFullScreen(path.c_str(), nullptr, nullptr, 320, 240);
        video.Play(path.c_str(), nullptr, nullptr);
    }
    video.Play(nullptr, nullptr, nullptr);
    EXPECT_EQ(platform::clock::NowMs(), 1000u);
    EXPECT_TRUE(platform::video::LastFrame().empty()) << "nothing was shown";
}
