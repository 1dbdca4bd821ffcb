#include <gtest/gtest.h>

#include "HostileMediaFiles.h"
#include "MediaFixture.h"
#include "engine/QavMusic.h"
#include "engine/QavVideo.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Video.h"
#include "platform/media/AudioDecoder.h"
#include "platform/media/VideoDecoder.h"

using namespace platform::media;

namespace {

struct Decoded {
    int64_t pictures = 0;
    int64_t soundFrames = 0;
};

Decoded DecodeVideo(VideoDecoder& decoder) {
    Decoded got;
    std::vector<uint16_t> pixels(32 * 24);
    std::vector<int16_t> sound;
    for (int64_t timeMs = 0; decoder.NextFrame(pixels.data(), 32, 24, timeMs);) {
        ++got.pictures;
        decoder.TakeAudio(sound);
        got.soundFrames += static_cast<int64_t>(sound.size() / 2);
    }
    decoder.TakeAudio(sound);
    got.soundFrames += static_cast<int64_t>(sound.size() / 2);
    return got;
}

class HostileMediaTest : public ::testing::Test {
protected:
    void SetUp() override { platform::clock::UseFake(1000); }
    void TearDown() override {
        platform::video::Close();
        platform::audio::Close();
        platform::clock::UseReal();
    }
};

}  // namespace

// Sound whose channel count changes between frames (stereo, then mono) once made the resampler read a
// second plane that the mono frames do not have. Each frame is converted as it is.
TEST_F(HostileMediaTest, SoundThatChangesChannelsDecodesToTheEnd) {
    const struct {
        const char* file;
        MediaKind kind;
    } cases[] = {{"mp3-channels-change.mp3", MediaKind::Mp3},
                 {"avi-mp3-channels-change.avi", MediaKind::Avi}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = HostileMedia(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        AudioDecoder decoder;
        ASSERT_TRUE(decoder.Open(MediaBytes{bytes.data(), bytes.size(), c.kind})) << c.file;
        int16_t chunk[1024 * 2];
        size_t frames = 0;
        for (size_t got; (got = decoder.Read(chunk, 1024)) > 0;) frames += got;
        EXPECT_TRUE(decoder.AtEnd()) << c.file;
        EXPECT_GT(frames, 0u) << c.file;
    }

    const std::vector<uint8_t> clip = HostileMedia("avi-mp3-channels-change.avi");
    VideoDecoder video;
    ASSERT_TRUE(video.Open(MediaBytes{clip.data(), clip.size(), MediaKind::Avi}));
    const Decoded got = DecodeVideo(video);
    EXPECT_EQ(got.pictures, 3);
    EXPECT_GT(got.soundFrames, 44100 / 20) << "the mono part is heard as well";
}

// An AVI whose header claims weeks (or, counted in 64 bits, millions of years) of video: a play lasts as
// long as what was decoded, and a file without a single picture is refused.
TEST_F(HostileMediaTest, AviPlaysAsLongAsItsDecodedPicturesNotItsHeader) {
    const std::vector<uint8_t> empty = HostileMedia("avi-header-length-no-picture.avi");
    VideoDecoder refused;
    EXPECT_FALSE(refused.Open(MediaBytes{empty.data(), empty.size(), MediaKind::Avi}));

    const std::vector<uint8_t> bytes = HostileMedia("avi-header-length.avi");
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(MediaBytes{bytes.data(), bytes.size(), MediaKind::Avi}));
    const Decoded got = DecodeVideo(decoder);
    ASSERT_GT(got.pictures, 0);
    EXPECT_LE(decoder.DecodedMs(), (got.pictures + 1) * kMaxPictureMs);

    ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "", 64, 48));
    QAV_VIDEO video;
    video.PlayFullScreen(HostileMediaPath("avi-header-length.avi").c_str(), nullptr, nullptr, 64, 48);
    EXPECT_EQ(static_cast<int64_t>(platform::clock::NowMs()) - 1000, decoder.DecodedMs());
    EXPECT_FALSE(platform::video::LastFrame().empty());

    // Nothing to show: the play returns at once and the screen is untouched.
    platform::video::Close();
    ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "", 64, 48));
    const uint32_t before = platform::clock::NowMs();
    video.Play(HostileMediaPath("avi-header-length-no-picture.avi").c_str(), nullptr, nullptr);
    EXPECT_EQ(platform::clock::NowMs(), before);
    EXPECT_TRUE(platform::video::LastFrame().empty());
}

// A 78-byte MP3 whose tag frame claims 1.97 GB when uncompressed and which holds no sound: FFmpeg is not
// given the memory (see media_allocation_test.cpp), the file is refused with the music reader's error,
// and music opened afterwards plays.
TEST_F(HostileMediaTest, MusicThatDecodesToNothingIsRefused) {
    const std::vector<uint8_t> bytes = HostileMedia("mp3-tag-claims-2gb.mp3");
    ASSERT_EQ(bytes.size(), 78u);
    AudioDecoder decoder;
    EXPECT_FALSE(decoder.Open(MediaBytes{bytes.data(), bytes.size(), MediaKind::Mp3}));

    ASSERT_TRUE(platform::audio::Open(platform::audio::Backend::Null));
    QAV_MUSIC music;
    EXPECT_EQ(music.Open(HostileMediaPath("mp3-tag-claims-2gb.mp3").c_str()), QAV_ERR_DEVICE);
    EXPECT_FALSE(music.IsOpen());
    EXPECT_EQ(music.Play(0), QAV_ERR_AUDIO_NOT_OPEN);

    TempMediaFolder folder;
    const std::string tone = folder.File("tone.mp3");
    ASSERT_TRUE(WriteMp3(tone.c_str(), SineTone(441.0, 200)));
    EXPECT_EQ(music.Open(tone.c_str()), QAV_OK);
    EXPECT_EQ(music.Play(0), QAV_OK);
}
