/*
 * Exercises the wave file reader on files assembled in memory by wave_writer and stored in the
 * test's own folder. Each case opens one file, then compares the parsed format fields, the sample
 * bytes and the read position with what went into it. Broken files are made from the same pieces
 * with one field or length changed, and after a refused Open the reader must report no format and
 * deliver no data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/QavWaveFile.h"
#include "temp_dir.h"
#include "wave_writer.h"

using namespace wave_writer;
using namespace std::string_literals;

class QavWaveFileTest : public TempDirTest {
protected:
    // The counter gives each file its own name, so a case can't pick up the bytes of an earlier
    // one. In Open(Write(...).c_str()) the returned string lives until Open has returned, and no
    // longer.
    std::string Write(const std::string& bytes) {
        const std::string path = PathOf("w" + std::to_string(count_++) + ".wav");
        WriteFile(path, bytes);
        return path;
    }
    int count_ = 0;
};

TEST_F(QavWaveFileTest, ReadsEveryLayoutOfFormatAndData) {
    // The s suffix is needed because the first byte is zero, where a plain C string would end.
    const std::string data8 = "\x00\x7F\x80\xFF\x10"s;  // odd length: the chunk carries a pad byte
    // Three bytes of body, so this chunk is padded too. A reader that skips the stated size
    // without rounding up to even would miss the next chunk header.
    const std::string junk = Chunk("LIST", "abc");
    const struct {
        const char* name;
        std::string file;
        uint16_t channels, bits;
        std::string data;
        uint8_t silence;
    } cases[] = {
        {"16-bit mono", PcmWave(1, 8000, 16, Ramp16(6, 1)), 1, 16, Ramp16(6, 1), 0},
        {"16-bit stereo, data first", PcmWave(2, 22050, 16, Ramp16(4, 2), true), 2, 16, Ramp16(4, 2), 0},
        {"8-bit mono", PcmWave(1, 11025, 8, data8), 1, 8, data8, 0x80},
        {"8-bit stereo, data first", PcmWave(2, 11025, 8, "\x01\x02\x03\x04", true), 2, 8, "\x01\x02\x03\x04",
         0x80},
        {"other chunks around",
         Riff(junk + Chunk("data", Ramp16(3, 1)) + junk + Chunk("fmt ", PcmFormat(1, 8000, 16))), 1, 16,
         Ramp16(3, 1), 0},
    };
    for (const auto& c : cases) {
        QAV_WAVEFILE reader;
        ASSERT_TRUE(reader.Open(Write(c.file).c_str())) << c.name;
        EXPECT_EQ(reader.Channels(), c.channels) << c.name;
        EXPECT_EQ(reader.BitsPerSample(), c.bits) << c.name;
        EXPECT_EQ(reader.FormatTag(), 1) << c.name;
        EXPECT_EQ(reader.ExtraCount(), 0) << c.name;
        EXPECT_EQ(reader.BlockAlign(), c.channels * c.bits / 8u) << c.name;
        EXPECT_EQ(reader.DataSize(), c.data.size()) << c.name;
        EXPECT_EQ(reader.GetSilenceByte(), c.silence) << c.name;
        // Eight bytes more than the data, so a reader that runs on into the pad byte or the next
        // chunk returns too large a count.
        std::string got(c.data.size() + 8, '?');
        EXPECT_EQ(reader.Read(got.data(), static_cast<uint32_t>(got.size())), c.data.size()) << c.name;
        got.resize(c.data.size());
        EXPECT_EQ(got, c.data) << c.name;
    }
}

TEST_F(QavWaveFileTest, ReadStopsAtTheEndAndRewindStartsAgain) {
    QAV_WAVEFILE reader;
    const std::string data = Ramp16(5, 1);  // 10 bytes
    ASSERT_TRUE(reader.Open(Write(PcmWave(1, 8000, 16, data)).c_str()));
    char buffer[16];
    EXPECT_EQ(reader.Read(buffer, 4), 4u);
    EXPECT_EQ(reader.BytesRead(), 4u);
    EXPECT_EQ(reader.Read(buffer, 16), 6u) << "only what remains";
    EXPECT_EQ(std::string(buffer, 6), data.substr(4));
    EXPECT_EQ(reader.Read(buffer, 16), 0u);
    ASSERT_TRUE(reader.Rewind());
    EXPECT_EQ(reader.BytesRead(), 0u);
    EXPECT_EQ(reader.Read(buffer, 16), 10u);
    EXPECT_EQ(std::string(buffer, 10), data);
}

// Duration is bytes x 1000 / bytes per second, rounded down: 1000 bytes at 3 a second give 333333
// ms, and one byte at 44100 gives 0.
TEST_F(QavWaveFileTest, DurationIsTruncatedMilliseconds) {
    const struct {
        uint32_t bytes, bytesPerSecond, duration;
    } cases[] = {{88200, 44100, 2000}, {1000, 3, 333333}, {1, 44100, 0}};
    for (const auto& c : cases) {
        QAV_WAVEFILE reader;
        const std::string file = Riff(Chunk("fmt ", Format(1, 1, c.bytesPerSecond, c.bytesPerSecond, 1, 8)) +
                                      Chunk("data", std::string(c.bytes, '\x80')));
        ASSERT_TRUE(reader.Open(Write(file).c_str())) << c.bytes;
        EXPECT_EQ(reader.Duration(), c.duration) << c.bytes << " bytes at " << c.bytesPerSecond;
    }
}

TEST_F(QavWaveFileTest, NonPcmFormatKeepsItsExtraBytes) {
    std::string extra;
    for (int i = 0; i < 32; ++i) extra += char(0xA0 + i);
    // A format other than PCM continues after the 16 common bytes with a 16-bit count and that
    // many extra bytes, here 50 bytes in all.
    const std::string fmt = Format(2, 1, 8000, 4096, 256, 4) + U16(32) + extra;
    QAV_WAVEFILE reader;
    ASSERT_TRUE(reader.Open(Write(Riff(Chunk("fmt ", fmt) + Chunk("data", std::string(512, '\0')))).c_str()));
    EXPECT_EQ(reader.FormatTag(), 2);
    // Asserted, not merely expected, because the next line reads 32 bytes through the pointer
    // whatever the count is.
    ASSERT_EQ(reader.ExtraCount(), 32);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reader.ExtraBytes()), 32), extra);
}

TEST_F(QavWaveFileTest, RefusesBrokenFiles) {
    const std::string fmt = Chunk("fmt ", PcmFormat(1, 8000, 16));
    // Eight bytes, an even length without padding, so the byte cut off below is sample data and
    // not just a pad byte.
    const std::string data = Chunk("data", Ramp16(4, 1));
    std::string tooLong = Riff(fmt + data);
    tooLong.resize(tooLong.size() - 1);  // the data chunk claims one byte more than the file holds
    // The huge sizes test for 32-bit wraparound. The data body starts at offset 44, and 44 +
    // 0xFFFFFFF0 wraps to 28, which would seem to lie inside the 52-byte file. Rounding 0xFFFFFFFF
    // up to even wraps to 0. The 16-byte format block is enough for PCM, but with tag 2 it lacks
    // the extra count.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty file", ""},
        {"header cut short", "RIFF\x10\x00\x00\x00WA"s},
        {"not RIFF", "RIFX" + U32(4 + fmt.size() + data.size()) + "WAVE" + fmt + data},
        {"not WAVE", "RIFF" + U32(4 + fmt.size() + data.size()) + "AVI " + fmt + data},
        {"no data chunk", Riff(fmt)},
        {"no format chunk", Riff(data)},
        {"format chunk of 14 bytes", Riff(Chunk("fmt ", PcmFormat(1, 8000, 16).substr(0, 14)) + data)},
        {"0 bytes per second", Riff(Chunk("fmt ", Format(1, 1, 8000, 0, 2, 16)) + data)},
        {"block align 0", Riff(Chunk("fmt ", Format(1, 1, 8000, 16000, 0, 16)) + data)},
        {"data past the end of the file", tooLong},
        {"data size near 4 GiB", Riff(fmt + "data" + U32(0xFFFFFFF0u) + Ramp16(4, 1))},
        {"extra count missing", Riff(Chunk("fmt ", Format(2, 1, 8000, 4096, 256, 4)) + data)},
        {"extra bytes past the format chunk",
         Riff(Chunk("fmt ", Format(2, 1, 8000, 4096, 256, 4) + U16(40)) + data)},
        {"chunk size overruns the form", Riff("fmt " + U32(0xFFFFFFFFu) + PcmFormat(1, 8000, 16) + data)},
    };
    for (const auto& c : cases) {
        QAV_WAVEFILE reader;
        EXPECT_FALSE(reader.Open(Write(c.file).c_str())) << c.name;
        EXPECT_FALSE(reader.HasFormat()) << c.name;
        char buffer[4];
        EXPECT_EQ(reader.Read(buffer, 4), 0u) << c.name;
    }
    // The same reader takes both calls, so a null path must also be refused after an earlier
    // failure.
    QAV_WAVEFILE reader;
    EXPECT_FALSE(reader.Open(PathOf("missing.wav").c_str()));
    EXPECT_FALSE(reader.Open(nullptr));
}
