/*
 * Checks how QAV_SAMPLE loads wave files, plays them once, looped or for a set time, and applies
 * volume, pan, rate and position. The fixture opens a Null device under a fake clock, so a test
 * loads a file, starts it, steps time by hand and compares the byte cursor with the bytes that
 * time should have used. IsPlaying gives QAV_OK when the sample is at rest and QAV_ERR_PLAYING
 * while it sounds. Timed play ends through a platform timer, so time has to be stepped with
 * Advance, which also runs the timers that are due.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/QavSample.h"
#include "engine/QavSound.h"
#include "platform/Clock.h"
#include "platform/Timers.h"
#include "temp_dir.h"
#include "wave_writer.h"

using namespace wave_writer;

// Effects on the null device: positions follow the fake clock.
class QavSampleTest : public TempDirTest {
protected:
    // The fake clock goes in before the device opens, so the device starts on fake time. If the
    // ASSERT fails, gtest skips the test body but still runs TearDown.
    void SetUp() override {
        TempDirTest::SetUp();
        platform::clock::UseFake(1000);
        ASSERT_EQ(device_.Open(platform::audio::Backend::Null), QAV_OK);
    }
    // Undoes SetUp in reverse. Timers are killed first so that a pending stop timer cannot outlive
    // the device it acts on.
    void TearDown() override {
        platform::timers::KillAll();
        device_.Close();
        platform::clock::UseReal();
        TempDirTest::TearDown();
    }
    // 16-bit mono at 8000 Hz: 16 bytes a millisecond.
    std::string MonoWave(uint32_t milliseconds) {
        const std::string path = PathOf("mono" + std::to_string(milliseconds) + ".wav");
        WriteFile(path, PcmWave(1, 8000, 16, Ramp16(8 * milliseconds, 1)));
        return path;
    }
    // The clock makes one jump and the due timers run after it, so a callback sees the time at the
    // end of the jump, not the moment it fell due.
    static void Advance(uint32_t ms) {
        platform::clock::AdvanceFake(ms);
        platform::timers::RunDue();
    }
    static uint32_t Position(QAV_SAMPLE& sample) {
        // Starts from a value no test expects, so a GetPosition that gave QAV_OK without writing
        // the cursor would fail the caller's comparison.
        uint32_t cursor = 12345;
        EXPECT_EQ(sample.GetPosition(cursor), QAV_OK);
        return cursor;
    }

    QAV_SOUND device_;
};

TEST_F(QavSampleTest, LoadFailuresLeaveNoBufferAndARetryLoads) {
    const std::string good = MonoWave(10);
    QAV_SOUND closed;
    const std::string notWave = PathOf("text.wav");
    WriteFile(notWave, "just some text, not a RIFF file");
    const std::string adpcm = PathOf("adpcm.wav");
    // Format tag 2 with 4-bit samples is ADPCM. The RIFF container itself is well formed, so the
    // encoding is what gets refused, with QAV_ERR_SOUND_BUFFER and not QAV_ERR_WAVE.
    WriteFile(adpcm, Riff(Chunk("fmt ", Format(2, 1, 8000, 4096, 256, 4) + U16(0)) + Chunk("data", "abcd")));
    const std::string wide = PathOf("24bit.wav");
    // 30 bytes are ten whole 3-byte frames, and the 60 bytes below ten whole 6-byte ones, so
    // neither refusal can come from a broken last frame.
    WriteFile(wide, PcmWave(1, 8000, 24, std::string(30, '\0')));
    const std::string surround = PathOf("3ch.wav");
    WriteFile(surround, PcmWave(3, 8000, 16, std::string(60, '\0')));
    const std::string empty = PathOf("empty.wav");
    WriteFile(empty, PcmWave(1, 8000, 16, ""));
    const struct {
        const char* name;
        std::string file;
        QAV_SOUND* device;
        QavErrorCode result;
    } cases[] = {
        {"device never opened", good, &closed, QAV_ERR_AUDIO_NOT_OPEN},
        {"no device", good, nullptr, QAV_ERR_AUDIO_NOT_OPEN},
        {"missing file", PathOf("missing.wav"), &device_, QAV_ERR_WAVE},
        {"not RIFF WAVE", notWave, &device_, QAV_ERR_WAVE},
        {"not PCM", adpcm, &device_, QAV_ERR_SOUND_BUFFER},
        {"24-bit", wide, &device_, QAV_ERR_SOUND_BUFFER},
        {"three channels", surround, &device_, QAV_ERR_SOUND_BUFFER},
        {"no data", empty, &device_, QAV_ERR_SOUND_BUFFER},
    };
    // One object goes through the failing rows in turn, so the good load after them also shows
    // that no failure left it unusable.
    QAV_SAMPLE sample;
    for (const auto& c : cases) {
        EXPECT_EQ(sample.Load(c.file.c_str(), c.device), c.result) << c.name;
        EXPECT_FALSE(sample.HasBuffer()) << c.name;
        EXPECT_FALSE(sample.IsLoaded()) << c.name;
        EXPECT_EQ(sample.Play(0), QAV_ERR_SOUND_BUFFER) << c.name;
    }
    EXPECT_EQ(sample.Load(good.c_str(), &device_), QAV_OK);
    EXPECT_TRUE(sample.HasBuffer());
    EXPECT_TRUE(sample.IsLoaded());
    EXPECT_EQ(sample.Load(good.c_str(), &device_), QAV_OK) << "loading again replaces the buffer";
    EXPECT_EQ(sample.Load(notWave.c_str(), &device_), QAV_ERR_WAVE);
    EXPECT_FALSE(sample.HasBuffer()) << "a failed load releases the old buffer";
}

TEST_F(QavSampleTest, EveryOperationWithoutBufferGives41AndKeepsOutValues) {
    QAV_SAMPLE sample;
    uint32_t u = 77;
    int32_t i = -77;
    // std::function gives the lambdas one type so that they fit in an array. They capture by
    // reference, so the checks after the loop see whatever a getter wrote to u or i.
    const std::function<QavErrorCode()> operations[] = {
        [&] { return sample.Play(0); },
        [&] { return sample.Play(1); },
        [&] { return sample.PlayFor(100); },
        [&] { return sample.Stop(); },
        [&] { return sample.IsPlaying(); },
        [&] { return sample.SetVolume(0.5f); },
        [&] { return sample.SetFrequency(8000); },
        [&] { return sample.GetFrequency(u); },
        [&] { return sample.SetPan(0); },
        [&] { return sample.GetPan(i); },
        [&] { return sample.SetPosition(0); },
        [&] { return sample.GetPosition(u); },
    };
    for (const auto& operation : operations) EXPECT_EQ(operation(), QAV_ERR_SOUND_BUFFER);
    EXPECT_EQ(u, 77u);
    EXPECT_EQ(i, -77);
    sample.Release();
}

TEST_F(QavSampleTest, OneShotPlaysToItsEndAndThenStartsOver) {
    QAV_SAMPLE sample;
    ASSERT_EQ(sample.Load(MonoWave(100).c_str(), &device_), QAV_OK);
    EXPECT_EQ(sample.IsPlaying(), QAV_OK);
    ASSERT_EQ(sample.Play(0), QAV_OK);
    EXPECT_EQ(sample.IsPlaying(), QAV_ERR_PLAYING);
    Advance(50);
    // 50 ms at 16 bytes a millisecond make 800. The slack of 32 bytes is 2 ms.
    EXPECT_NEAR(Position(sample), 800, 32);
    Advance(60);
    EXPECT_EQ(sample.IsPlaying(), QAV_OK) << "the one-shot has ended";
    EXPECT_TRUE(sample.PlayingFlag()) << "the flag records what was asked";
    EXPECT_EQ(Position(sample), 0u) << "a finished buffer's cursor stands at its start";
    ASSERT_EQ(sample.Play(0), QAV_OK);
    Advance(10);
    EXPECT_EQ(sample.IsPlaying(), QAV_ERR_PLAYING);
    EXPECT_NEAR(Position(sample), 160, 32);
}

TEST_F(QavSampleTest, LoopingWrapsAndALaterOneShotPlayEndsAtTheEnd) {
    QAV_SAMPLE sample;
    ASSERT_EQ(sample.Load(MonoWave(100).c_str(), &device_), QAV_OK);
    ASSERT_EQ(sample.Play(1), QAV_OK);
    // 250 ms are 4000 bytes, and 4000 modulo the 1600 bytes of data leaves 800.
    Advance(250);
    EXPECT_EQ(sample.IsPlaying(), QAV_ERR_PLAYING);
    EXPECT_NEAR(Position(sample), 800, 32) << "two and a half rounds";
    // Play(0) on a looping sample keeps the cursor and drops the loop: 800 plus 40 ms gives 1440,
    // and the 20 ms after that pass the end at 1600.
    ASSERT_EQ(sample.Play(0), QAV_OK) << "goes on from the cursor, once";
    Advance(40);
    EXPECT_EQ(sample.IsPlaying(), QAV_ERR_PLAYING);
    EXPECT_NEAR(Position(sample), 1440, 32);
    Advance(20);
    EXPECT_EQ(sample.IsPlaying(), QAV_OK) << "no longer looping";
}

TEST_F(QavSampleTest, StopKeepsThePositionAndPlayResumes) {
    QAV_SAMPLE sample;
    ASSERT_EQ(sample.Load(MonoWave(100).c_str(), &device_), QAV_OK);
    ASSERT_EQ(sample.Play(0), QAV_OK);
    Advance(30);
    ASSERT_EQ(sample.Stop(), QAV_OK);
    EXPECT_FALSE(sample.PlayingFlag());
    const uint32_t stoppedAt = Position(sample);
    EXPECT_NEAR(stoppedAt, 480, 32);
    Advance(500);
    EXPECT_EQ(sample.IsPlaying(), QAV_OK);
    EXPECT_EQ(Position(sample), stoppedAt);
    ASSERT_EQ(sample.Play(0), QAV_OK);
    // The cursor reaches about 800, which leaves 50 ms, so the 60 ms below run it out. A play
    // restarted from the beginning would still be sounding then.
    Advance(20);
    EXPECT_NEAR(Position(sample), stoppedAt + 320, 32);
    Advance(60);
    EXPECT_EQ(sample.IsPlaying(), QAV_OK) << "resumed play ends after the rest of the sample";
}

TEST_F(QavSampleTest, PlayForLoopsUntilTheTimeIsUp) {
    QAV_SAMPLE sample;
    ASSERT_EQ(sample.Load(MonoWave(400).c_str(), &device_), QAV_OK);
    ASSERT_EQ(sample.PlayFor(1500), QAV_OK);
    Advance(1000);
    EXPECT_EQ(sample.IsPlaying(), QAV_ERR_PLAYING) << "looping past its 400 ms";
    // Stands at 1490 ms, 10 short of the limit; the next step lands on 1510, where RunDue fires
    // the stop.
    Advance(490);
    EXPECT_EQ(sample.IsPlaying(), QAV_ERR_PLAYING);
    Advance(20);
    EXPECT_EQ(sample.IsPlaying(), QAV_OK);
    // Unlike a one-shot that runs out, which leaves the flag set, the timed stop clears it.
    EXPECT_FALSE(sample.PlayingFlag());
    EXPECT_EQ(platform::timers::MsUntilNextDue(), UINT32_MAX) << "the stop timer is gone";
}

TEST_F(QavSampleTest, SettingsAreClampedAndFrequencySetsTheRate) {
    QAV_SAMPLE sample;
    ASSERT_EQ(sample.Load(MonoWave(100).c_str(), &device_), QAV_OK);
    uint32_t hertz = 0;
    EXPECT_EQ(sample.GetFrequency(hertz), QAV_OK);
    EXPECT_EQ(hertz, 8000u);
    // Rates are held to 100..100000 Hz and the call still gives QAV_OK, so a caller has to read
    // the rate back to notice the clamp.
    const struct { uint32_t asked, set; } frequencies[] = {{50, 100}, {250000, 100000}, {22050, 22050}};
    for (const auto& f : frequencies) {
        EXPECT_EQ(sample.SetFrequency(f.asked), QAV_OK);
        EXPECT_EQ(sample.GetFrequency(hertz), QAV_OK);
        EXPECT_EQ(hertz, f.set) << f.asked;
    }
    const struct { int32_t asked, set; } pans[] = {{-20000, -10000}, {20000, 10000}, {-300, -300}};
    for (const auto& p : pans) {
        int32_t pan = 1;
        EXPECT_EQ(sample.SetPan(p.asked), QAV_OK);
        EXPECT_EQ(sample.GetPan(pan), QAV_OK);
        EXPECT_EQ(pan, p.set) << p.asked;
    }
    EXPECT_EQ(sample.SetVolume(-1.0f), QAV_OK);
    EXPECT_EQ(sample.SetVolume(2.0f), QAV_OK);

    EXPECT_EQ(sample.SetPosition(-5), QAV_OK);
    EXPECT_EQ(Position(sample), 0u);
    // Frames are 2 bytes, so 801 drops to 800. Offset 1600 is the size of the data, one past its
    // last byte, and is refused, not clamped like a negative one.
    EXPECT_EQ(sample.SetPosition(801), QAV_OK);
    EXPECT_EQ(Position(sample), 800u) << "an offset inside a frame stands at the frame";
    EXPECT_EQ(sample.SetPosition(1600), QAV_ERR_SOUND_BUFFER) << "past the data";
    EXPECT_EQ(Position(sample), 800u);

    // 16000 Hz uses 32 bytes a millisecond, so 25 ms reach 800. The position is reset first
    // because Play goes on from the cursor.
    EXPECT_EQ(sample.SetFrequency(16000), QAV_OK);
    ASSERT_EQ(sample.SetPosition(0), QAV_OK);
    ASSERT_EQ(sample.Play(0), QAV_OK);
    Advance(25);
    EXPECT_NEAR(Position(sample), 800, 32) << "twice the file's rate";
}

TEST_F(QavSampleTest, ReleaseKeepsTheLoadedMarkAndEightBitStereoLoads) {
    const std::string path = PathOf("stereo8.wav");
    WriteFile(path, PcmWave(2, 11025, 8, std::string(2 * 1102, '\x80')));
    QAV_SAMPLE sample;
    ASSERT_EQ(sample.Load(path.c_str(), &device_), QAV_OK);
    ASSERT_EQ(sample.SetPosition(1001), QAV_OK);
    EXPECT_EQ(Position(sample), 1000u) << "byte offsets in the file's own 2-byte frames";
    ASSERT_EQ(sample.Play(1), QAV_OK);
    // Released in the middle of a loop. IsLoaded stays true afterwards, so HasBuffer is the one to
    // ask whether the sample can play.
    sample.Release();
    EXPECT_FALSE(sample.HasBuffer());
    EXPECT_TRUE(sample.IsLoaded());
    EXPECT_EQ(sample.IsPlaying(), QAV_ERR_SOUND_BUFFER);
    sample.Release();
}

TEST_F(QavSampleTest, VolumeAndPanReachTheMixOnTheDecibelCurve) {
    const std::string path = PathOf("level.wav");
    std::string data;
    // A constant level makes the mixed value independent of the cursor, and looped play keeps the
    // 64 frames from running out.
    for (int i = 0; i < 64; ++i) data += U16(16000);
    WriteFile(path, PcmWave(1, platform::audio::kOutputRate, 16, data));
    QAV_SAMPLE sample;
    ASSERT_EQ(sample.Load(path.c_str(), &device_), QAV_OK);
    ASSERT_EQ(sample.Play(1), QAV_OK);
    // Pan counts hundredths of a decibel and lowers the far side: -600 leaves 16000 * 10^(-6/20) =
    // 8019 on the right. Volume 0.5 is 1 dB down, 16000 * 10^(-1/20) = 14260, so half the setting
    // is far from half the amplitude.
    const struct {
        float volume;
        int32_t pan;
        int left, right;
    } cases[] = {
        {1.0f, 0, 16000, 16000}, {0.5f, 0, 14260, 14260},    // -1 dB
        {0.25f, 0, 5059, 5059},                              // -10 dB
        {0.0f, 0, 0, 0},         {1.0f, -600, 16000, 8019},  // the right channel 6 dB down
        {1.0f, 10000, 0, 16000},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(sample.SetVolume(c.volume), QAV_OK);
        ASSERT_EQ(sample.SetPan(c.pan), QAV_OK);
        int16_t out[2] = {};
        platform::audio::MixInto(out, 1);
        EXPECT_NEAR(out[0], c.left, 3) << c.volume << " pan " << c.pan;
        EXPECT_NEAR(out[1], c.right, 3) << c.volume << " pan " << c.pan;
    }
}
