/*
 * Checks the sounds, music and videos in the game's data folder, and the recipe parser, effect
 * renderer and rebuild cache that serve them. CheckWave takes WAV files apart byte by byte, while
 * ProbeMedia asks libavformat about MP3 and AVI files; both give a duration that the tests hold
 * against bounds. The BuiltAudioData tests only read what is under KARVEL_GAME_DIR, so the data
 * build must have run before them. The cache test builds its own small set in a temporary folder,
 * and the recipe tests work in memory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "BuildAudioData.h"
#include "DataFileBytes.h"
#include "Recipe.h"
#include "SoundEffect.h"

namespace fs = std::filesystem;

namespace {

// The game's sound ids 1 to 32 and the files they play.
const char* const kSoundFiles[32] = {
    "menu_move.wav", "menu_launch.wav", "wrong.wav",   "btn_press.wav", "win.wav",     "lose.wav",
    "kirche02.wav",  "rat.wav",         "markt01.wav", "markt02.wav",   "markt03.wav", "markt04.wav",
    "markt05.wav",   "wrt01.wav",       "wrt02.wav",   "wrt03.wav",     "wrt04.wav",   "kneipe01.wav",
    "kneipe01.wav",  "city01.wav",      "city02.wav",  "city03.wav",    "city04.wav",  "map.wav",
    "historie.wav",  "Nachricht 02.wav", "kampf01.wav", "sturm01.wav",  "new_rang.wav", "msg.wav",
    "points.wav",    "money.wav",
};

using datatest::ReadBytes;
using datatest::U16;
using datatest::U32;

// Walks the RIFF chunks and checks the PCM format block and the data chunk; returns the duration in seconds,
// or a negative value with a failure recorded.
double CheckWave(const fs::path& path) {
    const std::vector<uint8_t> b = ReadBytes(path);
    EXPECT_GE(b.size(), 44u) << path;
    // EXPECT_GE records a failure but does not stop, so this return keeps the fixed offsets below
    // inside the data. The 44 bytes are the 12-byte RIFF header, a 24-byte format chunk and the
    // 8-byte header of the data chunk.
    if (b.size() < 44) return -1;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
    EXPECT_EQ(U32(b, 4), b.size() - 8) << path;
    uint32_t rate = 0, byteRate = 0, blockAlign = 0, dataSize = 0;
    bool fmt = false, data = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const uint32_t size = U32(b, at + 4);
        if (at + 8 + size > b.size()) {
            ADD_FAILURE() << path << ": chunk " << id << " runs past the end";
            return -1;
        }
        if (id == "fmt ") {
            // A format chunk under 16 bytes leaves fmt false, and the function then ends with -1.
            fmt = size >= 16;
            EXPECT_EQ(U16(b, at + 8), 1u) << path << ": not PCM";
            const uint32_t channels = U16(b, at + 10);
            rate = U32(b, at + 12);
            byteRate = U32(b, at + 16);
            blockAlign = U16(b, at + 20);
            EXPECT_TRUE(channels == 1 || channels == 2) << path;
            EXPECT_TRUE(rate == 22050 || rate == 44100) << path;
            EXPECT_EQ(U16(b, at + 22), 16u) << path;
            // A 16-bit sample takes two bytes, so a block is 2 bytes in mono and 4 in stereo; mono
            // at 22050 Hz needs a byte rate of 44100.
            EXPECT_EQ(blockAlign, channels * 2) << path;
            EXPECT_EQ(byteRate, rate * blockAlign) << path;
        } else if (id == "data") {
            data = true;
            dataSize = size;
        }
        // RIFF pads chunks of odd size with one byte that the size does not count: a 5-byte chunk
        // moves the walk on by 14. Without the padding step the next id would be read one byte
        // early.
        at += 8 + size + (size & 1);
    }
    EXPECT_TRUE(fmt && data) << path;
    if (!fmt || !data || byteRate == 0) return -1;
    EXPECT_EQ(dataSize % blockAlign, 0u) << path;
    // For 16-bit mono at 22050 Hz, 4410 data bytes over 44100 bytes per second give 0.1 seconds.
    return double(dataSize) / byteRate;
}

struct Probe {
    bool opened = false;
    double seconds = 0;
    int audioStreams = 0, videoStreams = 0, width = 0, height = 0;
    AVCodecID codec = AV_CODEC_ID_NONE;
};

Probe ProbeMedia(const fs::path& path) {
    Probe probe;
    AVFormatContext* format = nullptr;
    // A failed open frees the context itself, so there is nothing to close on this path, and the
    // probe goes back with opened still false.
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return probe;
    probe.opened = avformat_find_stream_info(format, nullptr) >= 0;
    // libavformat counts duration in units of 1 / AV_TIME_BASE seconds and marks an unknown one
    // with a negative value, which becomes 0 here.
    probe.seconds = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* p = format->streams[i]->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_AUDIO) ++probe.audioStreams;
        if (p->codec_type == AVMEDIA_TYPE_VIDEO) {
            ++probe.videoStreams;
            probe.width = p->width;
            probe.height = p->height;
        }
        // The last stream's codec stands. A music file with a cover picture stored after its audio
        // would therefore fail the MP3 check even though it has one audio stream.
        probe.codec = p->codec_id;
    }
    avformat_close_input(&format);
    return probe;
}

// The game's data folder the build makes.
class BuiltAudioData : public ::testing::Test {
protected:
    static inline const fs::path dir_ = fs::path(KARVEL_GAME_DIR);
};

TEST_F(BuiltAudioData, EverySoundIdHasAWaveFileWithSaneHeaders) {
    std::set<std::string> distinct;
    for (int id = 1; id <= 32; ++id) {
        const fs::path path = dir_ / "sound" / kSoundFiles[id - 1];
        ASSERT_TRUE(fs::exists(path)) << "sound " << id << ": " << path;
        const double seconds = CheckWave(path);
        EXPECT_GT(seconds, 0.02) << path;
        EXPECT_LT(seconds, 30.0) << path;
        distinct.insert(kSoundFiles[id - 1]);
    }
    // Ids 18 and 19 share kneipe01.wav, so 32 ids come to 31 names. The count catches a table edit
    // that doubles another file by mistake.
    EXPECT_EQ(distinct.size(), 31u);
}

TEST_F(BuiltAudioData, MusicTracksLastPastTheirRotationLimits) {
    // Seconds after which the game counts tracks 1, 2 and 4 as finished, and some length for 3 and 5.
    const struct {
        const char* file;
        double atLeast;
    } tracks[] = {{"track01.mp3", 202 + 20}, {"track02.mp3", 322 + 20}, {"track03.mp3", 56 + 20},
                  {"track04.mp3", 268 + 20}, {"track05.mp3", 60}};
    for (const auto& track : tracks) {
        const Probe probe = ProbeMedia(dir_ / "music" / track.file);
        ASSERT_TRUE(probe.opened) << track.file;
        EXPECT_EQ(probe.audioStreams, 1) << track.file;
        EXPECT_EQ(probe.codec, AV_CODEC_ID_MP3) << track.file;
        EXPECT_GE(probe.seconds, track.atLeast) << track.file;
        // The upper bound leaves a window of two minutes: track01 must last at least 222 seconds
        // and less than 342.
        EXPECT_LT(probe.seconds, track.atLeast + 120) << track.file;
    }
}

TEST_F(BuiltAudioData, StartUpVideosOpenWithAShortDuration) {
    for (const char* file : {"tarnewold.avi", "intro.avi"}) {
        const Probe probe = ProbeMedia(dir_ / "anim" / file);
        ASSERT_TRUE(probe.opened) << file;
        EXPECT_EQ(probe.videoStreams, 1) << file;
        EXPECT_EQ(probe.codec, AV_CODEC_ID_MPEG4) << file;
        EXPECT_EQ(probe.width, 640) << file;
        EXPECT_EQ(probe.height, 480) << file;
        // A video of unknown length probes as 0 seconds and fails here.
        EXPECT_GE(probe.seconds, 2.0) << file;
        EXPECT_LE(probe.seconds, 10.0) << file;
    }
}

// A small set of recipes in a folder of its own: made once, kept while unchanged, made again after a change.
TEST(AudioDataCache, UnchangedRecipesAreNotMadeAgain) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("karvel_audio_" + std::to_string(::getpid()));
    const fs::path source = root / "source", game = root / "game";
    fs::create_directories(source / "audio");
    const auto write = [&](const char* name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next build reads it. Opening it also empties the file, so a second write
        // replaces the recipe.
        std::ofstream(source / "audio" / name) << text;
    };
    write("effects.txt", "[a.wav]\nset length=0.1\ntone dur=0.1 freq=440\n");
    write("music.txt", "[m.mp3]\nset length=12 tempo=120 root=50 mode=dorian lead=pluck seed=1\n");
    write("videos.txt", "[v.avi]\nset scene=logo title=AB width=64 height=48 fps=5 seconds=1\n");
    std::string error;
    ASSERT_TRUE(BuildAudioData(source.string(), game.string(), error)) << error;
    EXPECT_NEAR(CheckWave(game / "sound" / "a.wav"), 0.1, 0.001);
    // MP3 stores whole frames and encoder padding, so its length cannot match to the millisecond
    // as the WAV file's does.
    EXPECT_NEAR(ProbeMedia(game / "music" / "m.mp3").seconds, 12.0, 0.3);
    EXPECT_NEAR(ProbeMedia(game / "anim" / "v.avi").seconds, 1.0, 0.3);

    const auto stampOf = [&](const char* file) { return fs::last_write_time(file); };
    const fs::path wave = game / "sound" / "a.wav", track = game / "music" / "m.mp3";
    // Both stamps come from the first build; equal stamps after the second one show that the files
    // were not written again.
    const auto waveTime = stampOf(wave.c_str()), trackTime = stampOf(track.c_str());
    ASSERT_TRUE(BuildAudioData(source.string(), game.string(), error)) << error;
    EXPECT_EQ(stampOf(wave.c_str()), waveTime);
    EXPECT_EQ(stampOf(track.c_str()), trackTime);

    // Only the section's length changes while the tone stays at 0.1 seconds, so the 0.2 seconds
    // measured below must come from the new length. The music recipe is untouched, and its track
    // must keep its old stamp.
    write("effects.txt", "[a.wav]\nset length=0.2\ntone dur=0.1 freq=440\n");
    ASSERT_TRUE(BuildAudioData(source.string(), game.string(), error)) << error;
    EXPECT_NEAR(CheckWave(wave), 0.2, 0.001);
    EXPECT_EQ(stampOf(track.c_str()), trackTime);

    fs::remove(wave);  // a missing output is made again too
    ASSERT_TRUE(BuildAudioData(source.string(), game.string(), error)) << error;
    EXPECT_TRUE(fs::exists(wave));
    fs::remove_all(root);
}

TEST(SoundRecipes, ErrorsNameTheLine) {
    const struct {
        const char* recipe;
        const char* message;
    } bad[] = {
        {"tone freq=1\n", "r:1: a recipe line before the first section"},
        {"[a.wav]\ntone freq\n", "r:2: expected key=value"},
        {"[a.wav]\ntone frq=440\n", "r:2: unknown key \"frq\""},
        {"[a.wav]\ntone freq=4x0\n", "r:2: \"freq\" is not a number"},
        {"[a.wav]\ntone wave=pulse\n", "r:2: unknown wave"},
        {"[a.wav]\nchime freq=440\n", "r:2: unknown layer"},
        {"[a.wav]\nset length=40\n", "r:1: a.wav: length must lie"},
        {"[a.wav]\nset length=1 loop=0.8\n", "r:1: a.wav: length must lie"},
    };
    for (const auto& b : bad) {
        std::vector<audiodata::RecipeSection> sections;
        std::string error;
        // An error may come from parsing or from rendering. The renderer runs only when parsing
        // succeeded, and the test accepts a refusal from either step.
        bool ok = audiodata::ParseRecipes(b.recipe, "r", sections, error);
        if (ok) {
            ASSERT_EQ(sections.size(), 1u) << b.recipe;
            audiodata::Samples samples;
            ok = audiodata::RenderSoundEffect(sections[0], "r", samples, error);
        }
        EXPECT_FALSE(ok) << b.recipe;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: the error may go on after the expected text but must begin with it.
        EXPECT_EQ(error.rfind(b.message, 0), 0u) << b.recipe << " gave: " << error;
    }
}

TEST(SoundRecipes, LoopingSoundsJoinWithoutASeam) {
    std::vector<audiodata::RecipeSection> sections;
    std::string error;
    // The tone's 1.5 seconds outlast length and loop together, which make 1.2.
    ASSERT_TRUE(audiodata::ParseRecipes("[l.wav]\nset length=1 loop=0.2\ntone dur=1.5 freq=50 release=0\n",
                                        "r", sections, error));
    audiodata::Samples samples;
    ASSERT_TRUE(audiodata::RenderSoundEffect(sections[0], "r", samples, error)) << error;
    // One second at 22050 samples: the loop time adds nothing to the result's length. Stopping
    // here on a wrong size also keeps front() and back() from being called on an empty result.
    ASSERT_EQ(samples.size(), 22050u);
    // A 50 Hz sine moves by at most 2 pi 50 / 22050 (0.014) of its peak per sample; the wrap from the last
    // sample to the first stays within such a step, where a plain cut would jump.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02f);
}

}  // namespace
