// Writes the readers' fuzz seeds into FOLDER/<target without "fuzz_">: small files of each kind the game
// reads, the picture archive's cut from the data set's archive (GAME, the built data folder: by default
// KARVEL_FUZZ_GAME, else the game folder beside the program's bin folder).
//   make_reader_seeds FOLDER [GAME]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../engine/jpeg_writer.h"
#include "../engine/wave_writer.h"
#include "engine/JpegFile.h"
#include "engine/QavLittleEndian.h"
#include "shell/HighScores.h"
#include "shell/Settings.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

void Write(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Archives of the data set's small entries: one of each alone, and one of them all.
void ArchiveSeeds(const fs::path& out, const fs::path& game) {
    constexpr size_t kHeader = 80, kEntryHeader = 180, kMostStored = 6000;
    constexpr size_t kMostEntries = 8;
    const Bytes archive = Read(game / "resource" / "karvel.urr");
    if (archive.size() < kHeader) return;
    const uint32_t count = QavReadU32(archive.data() + 28);
    if (count == 0 || archive.size() < kHeader + 4 * size_t(count)) return;
    const size_t directory = archive.size() - 4 * size_t(count);
    std::vector<Bytes> entries;
    for (uint32_t i = 0; i < count && entries.size() < kMostEntries; ++i) {
        const size_t start = QavReadU32(archive.data() + directory + 4 * i);
        const size_t end = i + 1 < count ? QavReadU32(archive.data() + directory + 4 * (i + 1)) : directory;
        if (end < start + kEntryHeader || end > directory || end - start > kEntryHeader + kMostStored) continue;
        entries.emplace_back(archive.begin() + long(start), archive.begin() + long(end));
    }
    auto build = [&](size_t first, size_t n) {
        Bytes bytes(archive.begin(), archive.begin() + kHeader);
        QavWriteU32(&bytes[28], uint32_t(n));
        std::vector<uint32_t> offsets;
        for (size_t i = first; i < first + n; ++i) {
            offsets.push_back(uint32_t(bytes.size()));
            bytes.insert(bytes.end(), entries[i].begin(), entries[i].end());
        }
        for (uint32_t offset : offsets) {
            bytes.resize(bytes.size() + 4);
            QavWriteU32(&bytes[bytes.size() - 4], offset);
        }
        return bytes;
    };
    for (size_t i = 0; i < entries.size(); ++i) Write(out / ("entry" + std::to_string(i) + ".urr"), build(i, 1));
    if (!entries.empty()) Write(out / "entries.urr", build(0, entries.size()));
}

Bytes TargaHeader(uint8_t type, uint16_t width, uint16_t height, uint8_t idLength) {
    Bytes bytes(18, 0);
    bytes[0] = idLength;
    bytes[2] = type;
    bytes[12] = uint8_t(width), bytes[13] = uint8_t(width >> 8);
    bytes[14] = uint8_t(height), bytes[15] = uint8_t(height >> 8);
    bytes[16] = 16;
    bytes.insert(bytes.end(), idLength, 'k');
    return bytes;
}

void TargaSeeds(const fs::path& out) {
    Bytes raw = TargaHeader(2, 4, 3, 0);
    for (int i = 0; i < 12; ++i) raw.insert(raw.end(), {uint8_t(i * 20), uint8_t(i)});
    Write(out / "raw.tga", raw);
    // Run-length: a run of five, literal pixels, a run to the end of the picture.
    Bytes packed = TargaHeader(10, 4, 3, 3);
    packed.insert(packed.end(), {0x84, 0x1F, 0x7C, 0x02, 0x00, 0x03, 0xE0, 0x03, 0x1F, 0x00, 0x83, 0xFF, 0x7F});
    packed.resize(packed.size() + 8);  // the reader wants more than a header's worth of packets
    Write(out / "packed.tga", packed);
}

void JpegSeeds(const fs::path& out) {
    constexpr int kWidth = 16, kHeight = 8;
    Bytes rgb;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) rgb.insert(rgb.end(), {uint8_t(x * 16), uint8_t(y * 32), uint8_t(x * y)});
    fs::create_directories(out);
    JpegSave((out / "colour.jpg").c_str(), rgb.data(), kWidth, kHeight, 1, 75);
    JpegSave((out / "grey.jpg").c_str(), rgb.data(), kWidth, kHeight, 0, 50);
    using jpeg_writer::Scans;
    Write(out / "progressive.jpg", jpeg_writer::Compress(rgb.data(), kWidth, kHeight, Scans::Progressive));
}

Bytes AsBytes(const std::string& text) { return {text.begin(), text.end()}; }

void WaveSeeds(const fs::path& out) {
    using namespace wave_writer;
    Write(out / "mono8.wav", AsBytes(PcmWave(1, 11025, 8, std::string(40, '\x80'))));
    Write(out / "stereo16.wav", AsBytes(PcmWave(2, 22050, 16, Ramp16(16, 2), true)));
    // Not PCM: the format chunk carries extra bytes; a list chunk lies between the chunks.
    const std::string adpcm = Format(2, 1, 22050, 11100, 512, 4) + U16(4) + std::string("\x01\x02\x03\x04", 4);
    Write(out / "extra.wav",
          AsBytes(Riff(Chunk("fmt ", adpcm) + Chunk("LIST", "INFOabc") + Chunk("data", std::string(33, '\x11')))));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_reader_seeds FOLDER [GAME]\n");
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    const char* gameFolder = argc == 3 ? argv[2] : std::getenv("KARVEL_FUZZ_GAME");
    const fs::path game = gameFolder != nullptr ? fs::path(gameFolder)
                                                : fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
    ArchiveSeeds(out / "picture_archive", game);
    TargaSeeds(out / "targa");
    JpegSeeds(out / "jpeg");
    WaveSeeds(out / "wave");
    const auto scores = PackHighScores(BuiltInHighScores());
    Write(out / "high_scores" / "hiscore.dat", Bytes(scores.begin(), scores.end()));
    // The settings as the game writes them, in its working folder.
    fs::create_directories(out / "settings");
    if (::chdir((out / "settings").c_str()) != 0) return 1;
    SetDefaultSettings();
    SaveSettings();
    // The save target's input edits its base image; an empty input loads that image as it is.
    Write(out / "save_game" / "unchanged", {});
    return 0;
}
