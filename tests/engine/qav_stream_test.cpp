/*
 * Checks QAV_STREAM, which plays a wave file through a ring buffer of up to two seconds that a
 * timer refills. Open fills the buffer, Play starts it, and OnTimer writes file data, then
 * silence, over the part already played. The tests use up the buffer in two ways: by moving the
 * fake clock and running the due timers, or by pulling frames from the mixer while the clock
 * stands still and calling OnTimer by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/QavStream.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Timers.h"
#include "temp_dir.h"
#include "wave_writer.h"

namespace {

using namespace wave_writer;

class QavStreamTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        platform::clock::UseFake(0);
        ASSERT_EQ(sound_.Open(platform::audio::Backend::Null), QAV_OK);
    }
    void TearDown() override {
        platform::timers::KillAll();
        sound_.Close();
        platform::clock::UseReal();
        TempDirTest::TearDown();
    }
    std::string Wave(const std::string& name, const std::string& bytes) {
        const std::string path = PathOf(name);
        WriteFile(path, bytes);
        return path;
    }
    // The left channel of the next frames of the mix, as unsigned 16-bit values.
    static std::vector<uint16_t> Mix(size_t frames) {
        // The mix interleaves left and right, so a frame takes two values. Read as unsigned, the
        // left ones can be compared with a ramp that counts past 32767 and wraps at 65536.
        std::vector<int16_t> out(frames * 2);
        platform::audio::MixInto(out.data(), frames);
        std::vector<uint16_t> left(frames);
        for (size_t i = 0; i < frames; ++i) left[i] = static_cast<uint16_t>(out[i * 2]);
        return left;
    }

    QAV_SOUND sound_;
};

}  // namespace

TEST_F(QavStreamTest, OpenRefusesWhatItCannotPlay) {
    const std::string good = Wave("good.wav", PcmWave(1, 8000, 16, Ramp16(800, 1)));
    const std::string float32 = Wave("float.wav", Riff(Chunk("fmt ", Format(3, 1, 8000, 32000, 4, 32) + U16(0)) +
                                                        Chunk("data", std::string(400, '\0'))));
    const std::string deep = Wave("deep.wav", PcmWave(1, 8000, 24, std::string(300, '\0')));
    const std::string empty = Wave("empty.wav", PcmWave(1, 8000, 16, ""));
    QAV_SOUND closed;
    const struct {
        const char* what;
        const char* path;
        QAV_SOUND* device;
    } cases[] = {{"no name", nullptr, &sound_},        {"no device", good.c_str(), nullptr},
                 {"device not open", good.c_str(), &closed}, {"missing", "missing.wav", &sound_},
                 {"float samples", float32.c_str(), &sound_}, {"24-bit", deep.c_str(), &sound_},
                 {"no data", empty.c_str(), &sound_}};
    for (const auto& c : cases) {
        // A fresh stream for each row. Play on one that failed to open must do nothing.
        QAV_STREAM stream;
        EXPECT_FALSE(stream.Open(c.path, c.device)) << c.what;
        stream.Play();
        EXPECT_FALSE(stream.IsPlaying()) << c.what;
    }
    QAV_STREAM stream;
    EXPECT_TRUE(stream.Open(good.c_str(), &sound_));
    EXPECT_TRUE(stream.IsPrimed());
    stream.Close();
}

TEST_F(QavStreamTest, BufferHoldsTwoSecondsAndARefillTakesWhatWasPlayed) {
    // 16-bit stereo at 44.1 kHz, 3 s.
    const std::string path = Wave("long.wav", PcmWave(2, 44100, 16, std::string(44100 * 4 * 3, '\x01')));
    QAV_STREAM stream;
    ASSERT_TRUE(stream.Open(path.c_str(), &sound_));
    // Two seconds of 44100 frames at 4 bytes; the 3 s file does not fit whole and needs refills.
    EXPECT_EQ(stream.BufferSize(), 352800u);
    EXPECT_EQ(stream.Duration(), 3000u);
    EXPECT_EQ(stream.GetFreeBytes(), 0u) << "primed full";
    stream.Play();
    EXPECT_FALSE(stream.IsPrimed());
    // The clock alone frees 250 ms, 44100 bytes, before a timer has run. Priming had filled the
    // whole buffer and so left the write cursor at 0, which puts it at 44100 after the refill.
    platform::clock::AdvanceFake(250);
    EXPECT_EQ(stream.GetFreeBytes(), 44100u);
    platform::timers::RunDue();
    EXPECT_EQ(stream.GetFreeBytes(), 0u);
    EXPECT_EQ(stream.WriteCursor(), 44100u);
    EXPECT_EQ(stream.OnTimer(), 0) << "nothing free";

    // Once the duration has passed, the refill stops the stream from inside its own timer.
    for (int tick = 0; tick < 11; ++tick) {
        // With the 250 ms above, eleven ticks reach the 3000 ms of Duration().
        platform::clock::AdvanceFake(250);
        platform::timers::RunDue();
    }
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_EQ(platform::timers::MsUntilNextDue(), std::numeric_limits<uint32_t>::max());
}

TEST_F(QavStreamTest, RefillsFollowTheFileAcrossTheWrapThenPadWithSilence) {
    // 16-bit mono at 44.1 kHz counting up: 3 s of data in a 2 s buffer.
    const uint32_t frames = 44100 * 3;
    const std::string path = Wave("ramp.wav", PcmWave(1, 44100, 16, Ramp16(frames, 1)));
    QAV_STREAM stream;
    ASSERT_TRUE(stream.Open(path.c_str(), &sound_));
    ASSERT_EQ(stream.BufferSize(), 176400u);
    stream.Play();
    std::vector<uint16_t> heard;
    std::vector<uint32_t> cursors;
    for (int refill = 0; refill < 16; ++refill) {
        // Mixing must come before OnTimer, because the buffer starts full and a refill with
        // nothing free gives 0. Sixteen parts of 11025 frames are 4 s, so the last 44100 frames
        // lie past the data.
        const std::vector<uint16_t> part = Mix(11025);  // 250 ms
        heard.insert(heard.end(), part.begin(), part.end());
        EXPECT_EQ(stream.OnTimer(), 1) << refill;
        cursors.push_back(stream.WriteCursor());
    }
    for (uint32_t f = 0; f < frames; ++f)
        if (heard[f] != static_cast<uint16_t>(f)) {
            // Stops at the first wrong frame, since a single slip could otherwise report over a
            // hundred thousand failures.
            ADD_FAILURE() << "frame " << f << " heard " << heard[f];
            break;
        }
    for (size_t f = frames; f < heard.size(); ++f) ASSERT_EQ(heard[f], 0u) << "silence after the data, frame " << f;
    // A refill writes 11025 frames of 2 bytes, 22050. Seven make 154350, and the eighth reaches
    // 176400, the buffer's size, which is offset 0 again.
    EXPECT_EQ(cursors[0], 22050u);
    EXPECT_EQ(cursors[6], 154350u);
    EXPECT_EQ(cursors[7], 0u) << "the cursor wraps";
    EXPECT_EQ(cursors[8], 22050u);
}

TEST_F(QavStreamTest, EightBitDataAndItsSilenceAndPlayStartsOver) {
    // 8-bit mono at 11,025 Hz: 0x00, 0x80, 0xFF repeated, 100 ms; the buffer holds all of it.
    std::string data;
    for (int i = 0; i < 1102; ++i) data += "\x00\x80\xFF"[i % 3];
    const std::string path = Wave("bytes.wav", PcmWave(1, 11025, 8, data));
    QAV_STREAM stream;
    ASSERT_TRUE(stream.Open(path.c_str(), &sound_));
    // Short data gets a buffer of its own size. The duration is 1102 * 1000 / 11025 = 99.95, cut
    // to 99.
    EXPECT_EQ(stream.BufferSize(), 1102u);
    EXPECT_EQ(stream.Duration(), 99u);
    stream.Play();
    // At a quarter of the output rate each sample spans four output frames.
    const std::vector<uint16_t> first = Mix(12);
    EXPECT_EQ(static_cast<int16_t>(first[0]), -32768);
    EXPECT_EQ(static_cast<int16_t>(first[4]), 0);
    EXPECT_EQ(static_cast<int16_t>(first[8]), 127 * 256);
    // With the 12 frames above this makes 4412, just past the 1102 * 4 = 4408 that the data lasts.
    Mix(4400);  // the rest of the data
    EXPECT_EQ(stream.OnTimer(), 1) << "silence written";
    const std::vector<uint16_t> padded = Mix(400);
    // Silence in 8-bit data is 0x80, which mixes to 0; padding with zero bytes would come out as
    // -32768.
    for (uint16_t v : padded) ASSERT_EQ(v, 0u);

    stream.Stop();
    // The buffer held silence before Stop, so the level heard next shows that Play fetched the
    // file's start again.
    stream.Play();
    EXPECT_EQ(static_cast<int16_t>(Mix(1)[0]), -32768) << "the file starts again from its first byte";
}
