/*
 * Decodes short MP3 and AVI clips and checks their samples, pictures, times and refusals. Each
 * case first writes its own clip into a temporary folder, then opens a decoder on the path or on
 * the bytes. Sound comes out as interleaved 16-bit stereo, so a vector holds twice as many samples
 * as frames. Reading uses the stream up in order: sound is drained until nothing is left, and must
 * be rewound to be heard again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "MediaFixture.h"
#include "platform/media/AudioDecoder.h"
#include "platform/media/VideoDecoder.h"

using platform::media::AudioDecoder;
using platform::media::MediaBytes;
using platform::media::MediaKind;
using platform::media::VideoDecoder;

namespace {

// Read counts in frames, so each round appends got * 2 samples, and a result of 0 ends the loop.
// The decoder is left at its end; without a Rewind a second call would return nothing.
std::vector<int16_t> DecodeAll(AudioDecoder& decoder) {
    std::vector<int16_t> all;
    int16_t chunk[1000 * 2];
    for (size_t got; (got = decoder.Read(chunk, 1000)) > 0;) all.insert(all.end(), chunk, chunk + got * 2);
    return all;
}

// Rising zero crossings of the left channel in [from, to) frames.
int RisingCrossings(const std::vector<int16_t>& stereo, size_t from, size_t to) {
    int count = 0;
    // Starting one frame after from keeps the earlier sample of each pair inside the range. Even
    // indexes are the left channel.
    for (size_t i = from + 1; i < to; ++i)
        if (stereo[(i - 1) * 2] < 0 && stereo[i * 2] >= 0) ++count;
    return count;
}

// Pixels are 5-6-5 bits. Shifting back leaves the low bits zero, so full red reads 31 << 3 = 248
// and full green 63 << 2 = 252 rather than 255; comparisons need a tolerance for that.
int Red(uint16_t p) { return (p >> 11) << 3; }
int Green(uint16_t p) { return ((p >> 5) & 63) << 2; }
int Blue(uint16_t p) { return (p & 31) << 3; }

}  // namespace

TEST(MediaDecodeTest, Mp3DecodesToItsToneAndLengthAndRewinds) {
    TempMediaFolder folder;
    const std::string path = folder.File("tone.mp3");
    ASSERT_TRUE(platform::media::WriteMp3(path.c_str(), SineTone(441.0, 1000)));

    AudioDecoder decoder;
    ASSERT_TRUE(decoder.Open(path.c_str()));
    const std::vector<int16_t> first = DecodeAll(decoder);
    EXPECT_TRUE(decoder.AtEnd());
    const size_t frames = first.size() / 2;
    // One second at 44,100 Hz is the least that must come back; up to two MP3 frames of 1152
    // samples may be added.
    EXPECT_GE(frames, 44100u);
    EXPECT_LE(frames, 44100u + 2 * 1152u);  // the encoder pads its last frame
    // A tenth of a second is left out at both ends, where padding and the codec's start-up would
    // disturb the count. The 0.8 s between them hold 441 x 8 / 10 = 352 cycles.
    EXPECT_NEAR(RisingCrossings(first, 4410, 44100 - 4410), 441 * 8 / 10, 3);
    // Holds the loudest sample of the right channel. The limit is above zero because lossy coding
    // can leave faint noise in a silent channel.
    int16_t right = 0;
    for (size_t i = 0; i < frames; ++i) right = std::max<int16_t>(right, std::abs(first[i * 2 + 1]));
    EXPECT_LT(right, 200) << "the right channel stays silent";

    ASSERT_TRUE(decoder.Rewind());
    EXPECT_FALSE(decoder.AtEnd());
    const std::vector<int16_t> second = DecodeAll(decoder);
    ASSERT_EQ(second.size(), first.size());
    // The second pass must match sample for sample, so no decoder state from the first pass may
    // survive the rewind.
    EXPECT_EQ(second, first);
}

TEST(MediaDecodeTest, BytesInMemoryDecodeAsTheirFileDoes) {
    TempMediaFolder folder;
    const std::string path = folder.File("tone.mp3");
    ASSERT_TRUE(platform::media::WriteMp3(path.c_str(), SineTone(441.0, 300)));
    std::ifstream in(path, std::ios::binary);
    // Declared before the decoders, so this memory stays in place for as long as they exist,
    // including through the rewind below.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    AudioDecoder fromFile;
    ASSERT_TRUE(fromFile.Open(path.c_str()));
    const std::vector<int16_t> expected = DecodeAll(fromFile);
    AudioDecoder fromBytes;
    ASSERT_TRUE(fromBytes.Open(MediaBytes{bytes.data(), bytes.size(), MediaKind::Mp3}));
    EXPECT_EQ(DecodeAll(fromBytes), expected);
    ASSERT_TRUE(fromBytes.Rewind());
    EXPECT_EQ(DecodeAll(fromBytes), expected);

    // The kind is what the bytes are taken for: an MP3 is no AVI, and no bytes are no file.
    VideoDecoder video;
    EXPECT_FALSE(video.Open(MediaBytes{bytes.data(), bytes.size(), MediaKind::Avi}));
    EXPECT_FALSE(fromBytes.Open(MediaBytes{nullptr, 0, MediaKind::Mp3}));
}

TEST(MediaDecodeTest, RefusesWhatIsNotALocalFileOfItsKind) {
    TempMediaFolder folder;
    const std::string mp3 = folder.File("tone.mp3");
    ASSERT_TRUE(platform::media::WriteMp3(mp3.c_str(), SineTone(441.0, 200)));
    const std::string renamed = folder.File("tone.wav");
    std::filesystem::copy_file(mp3, renamed);
    const std::string asVideo = folder.File("tone.avi");
    std::filesystem::copy_file(mp3, asVideo);
    // Content is never probed: a list of other files named like an MP3 is decoded as MP3 and fails.
    const std::string playlist = folder.File("list.mp3");
    // The entry in the list is a playable file, so a decoder that followed it would open
    // successfully and fail the test.
    std::ofstream(playlist) << "ffconcat version 1.0\nfile " << mp3 << "\n";
    const std::string folderNamedMp3 = folder.File("folder.mp3");
    std::filesystem::create_directory(folderNamedMp3);

    // The renamed copies, the folder and the url all lead to something that exists, so their
    // refusal can't be put down to a missing path.
    const struct {
        const char* what;
        std::string path;
    } cases[] = {{"missing", folder.File("missing.mp3")},
                 {"other extension", renamed},
                 {"mp3 named avi", asVideo},
                 {"playlist", playlist},
                 {"folder", folderNamedMp3},
                 {"url", "file:" + mp3}};
    for (const auto& c : cases) {
        AudioDecoder decoder;
        EXPECT_FALSE(decoder.Open(c.path.c_str())) << c.what;
        int16_t sample[2];
        // After a refused Open, reading gives no frames.
        EXPECT_EQ(decoder.Read(sample, 1), 0u) << c.what;
    }
    AudioDecoder decoder;
    EXPECT_FALSE(decoder.Open(nullptr));
    VideoDecoder video;
    EXPECT_FALSE(video.Open(mp3.c_str()));
    EXPECT_FALSE(video.Open(asVideo.c_str()));
}

TEST(MediaDecodeTest, AviPicturesScaleWithTheirTimesAndSound) {
    TempMediaFolder folder;
    const std::string path = folder.File("clip.avi");
    const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000};
    std::vector<std::vector<uint8_t>> pictures;
    for (uint32_t c : colours) pictures.push_back(SolidPicture(64, 48, c));
    ASSERT_TRUE(platform::media::WriteAvi(path.c_str(), 64, 48, 10, pictures, SineTone(441.0, 500)));

    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(path.c_str()));
    EXPECT_EQ(decoder.Width(), 64);
    EXPECT_EQ(decoder.Height(), 48);
    EXPECT_TRUE(decoder.HasAudio());
    // The target is wider but lower than the 64 x 48 source, so the picture is stretched one way
    // and shrunk the other.
    std::vector<uint16_t> pixels(100 * 30);
    size_t audioFrames = 0;
    std::vector<int16_t> audio;
    for (size_t i = 0; i < std::size(colours); ++i) {
        // Starts at -1 so that a time left unset would fail even for the first picture, which is
        // due at 0. At 10 pictures a second, picture 3 is due at 300 ms.
        int64_t timeMs = -1;
        ASSERT_TRUE(decoder.NextFrame(pixels.data(), 100, 30, timeMs)) << i;
        EXPECT_EQ(timeMs, static_cast<int64_t>(i) * 100) << i;
        // Samples the top left corner, the pixel at column 50 of row 15, and the bottom right
        // corner, to catch a picture that fills only part of the target.
        for (uint16_t p : {pixels[0], pixels[50 + 15 * 100], pixels.back()}) {
            EXPECT_NEAR(Red(p), static_cast<int>(colours[i] >> 16), 16) << i;
            EXPECT_NEAR(Green(p), static_cast<int>((colours[i] >> 8) & 255), 16) << i;
            EXPECT_NEAR(Blue(p), static_cast<int>(colours[i] & 255), 16) << i;
        }
        // The sum works because each call replaces what the vector held; if sound were appended,
        // earlier frames would be counted again.
        decoder.TakeAudio(audio);
        audioFrames += audio.size() / 2;
    }
    int64_t timeMs = 0;
    EXPECT_FALSE(decoder.NextFrame(pixels.data(), 100, 30, timeMs));
    // Collects sound still waiting after the last picture. In total, 500 ms must give 22,050
    // frames.
    decoder.TakeAudio(audio);
    audioFrames += audio.size() / 2;
    EXPECT_EQ(audioFrames, 44100u / 2);
}
