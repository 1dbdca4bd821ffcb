/*
 * Plays short MP3 tones through the music track class on a fake clock and checks results,
 * position, volume and mixing. Time moves in two ways: Advance steps the clock and runs the refill
 * timers, while MixLevels pulls frames from the mixer directly, which also moves the tracks on.
 * One tone sounds only on the left channel and the other only on the right, so the level of each
 * track can be read from a mix of both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MediaFixture.h"
#include "engine/QavMusic.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Timers.h"

namespace {

// Positions count in units of 100 nanoseconds, so 250 ms reads as 2,500,000.
constexpr int64_t kUnitsPerMs = 10'000;

class QavMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is faked before the audio opens, so that playback starts from time 0 and no
        // real time slips into a position.
        platform::clock::UseFake(0);
        ASSERT_TRUE(platform::audio::Open(platform::audio::Backend::Null));
        ASSERT_TRUE(platform::media::WriteMp3(left_.c_str(), SineTone(441.0, 1000, 0)));
        ASSERT_TRUE(platform::media::WriteMp3(right_.c_str(), SineTone(441.0, 1000, 1)));
    }
    void TearDown() override {
        // The refill timers stop first, so that none can come due once the output is closed.
        platform::timers::KillAll();
        platform::audio::Close();
        platform::clock::UseReal();
    }
    // Lets time pass as the main loop would, running the refill timers on the way.
    static void Advance(uint32_t ms) {
        // Small steps let each refill happen when it is due; one jump of the whole time would
        // leave the buffer without new data. Time passes in whole steps of 10 ms, so 25 would pass
        // 30.
        for (uint32_t step = 0; step < ms; step += 10) {
            platform::clock::AdvanceFake(10);
            platform::timers::RunDue();
        }
    }
    // Root mean square of each channel over the next frames of the mix.
    static void MixLevels(size_t frames, double& left, double& right) {
        std::vector<int16_t> out(frames * 2);
        platform::audio::MixInto(out.data(), frames);
        double sums[2] = {0, 0};
        // Samples are interleaved, so even indexes are left and odd ones right. Summing in double
        // keeps the squares of thousands of samples from overflowing an int.
        for (size_t i = 0; i < out.size(); ++i) sums[i % 2] += double(out[i]) * out[i];
        left = std::sqrt(sums[0] / frames);
        right = std::sqrt(sums[1] / frames);
    }

    TempMediaFolder folder_;
    // Both paths are built from folder_, which must therefore be declared before them.
    std::string left_ = folder_.File("left.mp3");
    std::string right_ = folder_.File("right.mp3");
};

}  // namespace

TEST_F(QavMusicTest, ResultsOfATrackNotOpenAndOfPlayTwice) {
    QAV_MUSIC none;
    EXPECT_EQ(none.Open(nullptr), QAV_ERR_FILE);
    const std::string missing = folder_.File("missing.mp3");
    QAV_MUSIC broken;
    EXPECT_EQ(broken.Open(missing.c_str()), QAV_ERR_DEVICE);
    // A null path and a missing file give different errors, but both leave the track in the same
    // closed state, where Close is still allowed.
    for (QAV_MUSIC* track : {&none, &broken}) {
        EXPECT_FALSE(track->IsOpen());
        EXPECT_EQ(track->Play(1), QAV_ERR_AUDIO_NOT_OPEN);
        EXPECT_EQ(track->Restart(), QAV_ERR_AUDIO_NOT_OPEN);
        EXPECT_EQ(track->Stop(), QAV_ERR_AUDIO_NOT_OPEN);
        EXPECT_EQ(track->SetVolume(1.0f), QAV_ERR_AUDIO_NOT_OPEN);
        EXPECT_EQ(track->GetPosition(), 0);
        track->Close();
    }

    QAV_MUSIC track;
    ASSERT_EQ(track.Open(left_.c_str()), QAV_OK);
    EXPECT_EQ(track.Stop(), QAV_OK) << "open, not playing";
    EXPECT_EQ(track.Play(1), QAV_OK);
    EXPECT_EQ(track.Play(0), QAV_ERR_PLAYING);
    EXPECT_TRUE(track.IsPlaying());

    platform::audio::Close();
    QAV_MUSIC noMixer;
    EXPECT_EQ(noMixer.Open(left_.c_str()), QAV_ERR_DEVICE) << "no output to play on";
}

TEST_F(QavMusicTest, PositionRunsWhilePlayingStopKeepsItRestartRewinds) {
    QAV_MUSIC track;
    ASSERT_EQ(track.Open(left_.c_str()), QAV_OK);
    EXPECT_EQ(track.GetPosition(), 0);
    ASSERT_EQ(track.Play(0), QAV_OK);
    Advance(250);
    EXPECT_EQ(track.GetPosition(), 250 * kUnitsPerMs);
    EXPECT_EQ(track.Stop(), QAV_OK);
    EXPECT_EQ(track.GetPosition(), 0) << "a stopped track reads 0";
    Advance(500);
    ASSERT_EQ(track.Play(0), QAV_OK);
    // The 500 ms spent stopped do not count, and the 0 read while stopped was not the place kept.
    EXPECT_EQ(track.GetPosition(), 250 * kUnitsPerMs) << "play goes on where stop left it";
    Advance(100);
    EXPECT_EQ(track.GetPosition(), 350 * kUnitsPerMs);
    // Restart goes back to the start without stopping the track.
    EXPECT_EQ(track.Restart(), QAV_OK);
    EXPECT_EQ(track.GetPosition(), 0);
    Advance(100);
    EXPECT_EQ(track.GetPosition(), 100 * kUnitsPerMs);
    EXPECT_TRUE(track.IsPlaying());
}

TEST_F(QavMusicTest, AtTheEndOfItsFileATrackStaysPlayingUntilRestarted) {
    QAV_MUSIC track;
    ASSERT_EQ(track.Open(left_.c_str()), QAV_OK);
    ASSERT_EQ(track.Play(0), QAV_OK);
    Advance(3000);
    const int64_t end = track.GetPosition();
    EXPECT_GE(end, 1000 * kUnitsPerMs);
    // The end may lie a little past 1000 ms, since MP3 holds whole frames and coding pads the
    // sound.
    EXPECT_LT(end, 1100 * kUnitsPerMs);
    Advance(500);
    EXPECT_EQ(track.GetPosition(), end) << "silent at the end, the position stands";
    EXPECT_TRUE(track.IsPlaying());
    EXPECT_EQ(track.Play(0), QAV_ERR_PLAYING);
    EXPECT_EQ(track.Restart(), QAV_OK);
    Advance(200);
    EXPECT_EQ(track.GetPosition(), 200 * kUnitsPerMs);
}

TEST_F(QavMusicTest, VolumeFollowsTheEngineCurve) {
    QAV_MUSIC track;
    ASSERT_EQ(track.Open(left_.c_str()), QAV_OK);
    // Values outside 0 to 1 are held at the ends: 1.5 gives 0 and -1 gives -10000. Between them
    // 0.5 gives -100, which is -1 dB, and 0.25 gives -1000.
    const struct {
        float volume;
        int32_t hundredthsDb;
    } cases[] = {{0.5f, -100}, {1.5f, 0}, {-1.0f, -10000}, {0.25f, -1000}, {1.0f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(track.SetVolume(c.volume), QAV_OK);
        EXPECT_EQ(track.Volume(), c.hundredthsDb) << c.volume;
    }
}

TEST_F(QavMusicTest, TwoTracksSoundAtOnceForACrossfade) {
    QAV_MUSIC outgoing, incoming;
    ASSERT_EQ(outgoing.Open(left_.c_str()), QAV_OK);
    ASSERT_EQ(incoming.Open(right_.c_str()), QAV_OK);
    ASSERT_EQ(outgoing.Play(1), QAV_OK);
    incoming.SetVolume(0.0f);
    ASSERT_EQ(incoming.Play(1), QAV_OK);
    double left = 0, right = 0;
    // 4410 frames are 100 ms at 44,100 Hz, so the three mixes of this test make up the 300 ms
    // checked at the end.
    MixLevels(4410, left, right);
    EXPECT_GT(left, 6000.0);
    EXPECT_LT(right, 50.0) << "the incoming track starts silent";

    outgoing.SetVolume(0.5f);  // -1 dB
    incoming.SetVolume(0.5f);
    MixLevels(4410, left, right);
    // A drop of 1 dB is a factor of 10^(-1/20) = 0.891, so a level of 8485 falls to about 7560.
    EXPECT_NEAR(left, 8485.0 * 0.891, 400.0);
    EXPECT_NEAR(right, 8485.0 * 0.891, 400.0);

    outgoing.SetVolume(0.0f);
    incoming.SetVolume(1.0f);
    MixLevels(4410, left, right);
    EXPECT_LT(left, 50.0);
    EXPECT_GT(right, 6000.0);
    EXPECT_EQ(outgoing.GetPosition(), incoming.GetPosition()) << "both played the same 300 ms";
    EXPECT_EQ(outgoing.GetPosition(), 300 * kUnitsPerMs);
}
