/*
 * Checks how the settings travel between the global SettingsBlock and the settings file: the byte
 * layout, the files that are refused, the clamping of values, the replacing on save, and the
 * defaults. The tests mostly save a good file, change its bytes through ReadFile, U32At and
 * WriteFile, and load it again. A changed file needs Reseal before it is written, or the check
 * value alone makes LoadSettings refuse it. Since the block is global, the fixture resets it
 * before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "ShellTempDir.h"
#include "engine/QavLittleEndian.h"
#include "shell/Settings.h"

namespace {

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening the stream truncates, so nothing of a longer former file stays behind the new bytes.
void WriteFile(const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Lowest byte first: 116, 0, 0, 0 gives 116. Each byte is widened before its shift, so that a top
// byte of 0x80 or more does not overflow a signed int.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// Recomputes the check value of a file image after a change.
void Reseal(std::vector<uint8_t>& bytes) {
    // Takes exactly SETTINGS_FILE_SIZE bytes, so the vector must hold at least that many; bytes
    // behind them do not enter the check value. The copy still has the former check value at
    // offset 24 when the new one is computed.
    uint8_t image[SETTINGS_FILE_SIZE];
    std::memcpy(image, bytes.data(), SETTINGS_FILE_SIZE);
    QavWriteU32(&bytes[24], SettingsCheckValue(image));
}

class SettingsFile : public ShellTempDirTest {
protected:
    // The block is zeroed before the defaults go in, so nothing a former test stored is left in
    // it.
    void SetUp() override {
        ShellTempDirTest::SetUp();
        SettingsBlock = SettingsBlockRecord{};
        SetDefaultSettings();
    }
};

TEST_F(SettingsFile, WritesTheLayoutAndReadsItBack) {
    // All five values differ from the defaults (1, 1, 8, 8 and 16), so finding them after the
    // reload shows that they came from the file.
    SettingsBlock.PanelOnLeft = 0;
    SettingsBlock.MusicOn = 0;
    SettingsBlock.SoundVolume = 3;
    SettingsBlock.MusicVolume = 0;
    SettingsBlock.Gamma = 21;
    ASSERT_TRUE(SaveSettings());

    const std::vector<uint8_t> bytes = ReadFile(SETTINGS_FILE_NAME);
    ASSERT_EQ(bytes.size(), 116u);
    // The string is read up to the first zero byte, so this also needs the zero padding from byte
    // 13 on.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "KARVEL.- ZELK");
    for (size_t i = 13; i < 16; ++i) EXPECT_EQ(bytes[i], 0);
    EXPECT_EQ(U32At(bytes, 16), 9u);
    EXPECT_EQ(U32At(bytes, 20), 0u);
    EXPECT_EQ(U32At(bytes, 28), 116u);
    for (size_t i = 32; i < 64; ++i) EXPECT_EQ(bytes[i], 0);
    // Five flag bytes, the first and last cleared above, then three zero bytes.
    const std::vector<uint8_t> flags(bytes.begin() + 64, bytes.begin() + 72);
    EXPECT_EQ(flags, (std::vector<uint8_t>{0, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(U32At(bytes, 72), 3u);
    EXPECT_EQ(U32At(bytes, 76), 0u);
    EXPECT_EQ(U32At(bytes, 80), 21u);
    for (size_t i = 84; i < 116; ++i) EXPECT_EQ(bytes[i], 0);

    SetDefaultSettings();
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(SettingsBlock.PanelOnLeft, 0);
    EXPECT_EQ(SettingsBlock.MusicOn, 0);
    EXPECT_EQ(SettingsBlock.SoundVolume, 3u);
    EXPECT_EQ(SettingsBlock.MusicVolume, 0u);
    EXPECT_EQ(SettingsBlock.Gamma, 21u);
    EXPECT_EQ(SettingsHeader.version, 9u);
    EXPECT_EQ(SettingsHeader.fileSize, 116u);
}

TEST_F(SettingsFile, RefusesMissingShortAndDamagedFilesAndKeepsTheSettings) {
    EXPECT_FALSE(LoadSettings());
    ASSERT_TRUE(SaveSettings());
    const std::vector<uint8_t> good = ReadFile(SETTINGS_FILE_NAME);

    // Each case breaks one thing. Gamma goes from 16 to 17, still within its range, so only the
    // check value can give it away; the size field is resealed, so only the size can. The last
    // case is an empty file.
    std::vector<std::vector<uint8_t>> broken;
    broken.emplace_back(good.begin(), good.end() - 1);  // 115 bytes
    broken.push_back(good);
    broken.back()[80] ^= 1;  // gamma changed, check value not
    broken.push_back(good);
    QavWriteU32(&broken.back()[28], 117);  // size field, resealed
    Reseal(broken.back());
    broken.push_back(good);
    QavWriteU32(&broken.back()[24], U32At(good, 24) + 1);
    broken.emplace_back();

    for (size_t i = 0; i < broken.size(); ++i) {
        WriteFile(SETTINGS_FILE_NAME, broken[i]);
        SetDefaultSettings();
        // 7 is neither the default nor a value in any of the files, so a refused load that stored
        // or reset anything here would show.
        SettingsBlock.Gamma = 7;
        EXPECT_FALSE(LoadSettings()) << "case " << i;
        EXPECT_EQ(SettingsBlock.Gamma, 7u) << "case " << i;
    }
}

TEST_F(SettingsFile, AcceptsAnyTagAndVersionAndIgnoresBytesAfterTheFile) {
    SettingsBlock.Gamma = 30;
    ASSERT_TRUE(SaveSettings());
    std::vector<uint8_t> bytes = ReadFile(SETTINGS_FILE_NAME);
    bytes[0] = 'X';
    QavWriteU32(&bytes[16], 4);
    Reseal(bytes);
    // Added after resealing: the file is now 117 bytes long while its size field still says 116.
    bytes.push_back(0xAB);
    WriteFile(SETTINGS_FILE_NAME, bytes);
    SettingsBlock.Gamma = 16;
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(SettingsBlock.Gamma, 30u);
    EXPECT_EQ(SettingsHeader.tag[0], 'X');
    EXPECT_EQ(SettingsHeader.version, 4u);
}

TEST_F(SettingsFile, ValuesOutOfTheirRangesAreBroughtIntoThem) {
    ASSERT_TRUE(SaveSettings());
    const std::vector<uint8_t> good = ReadFile(SETTINGS_FILE_NAME);
    // Exactly one of word and flag is set; it tells both how the value is written, as four bytes
    // or one, and which member is compared.
    struct Case {
        size_t at;
        uint32_t written;
        uint32_t SettingsBlockRecord::*word;
        uint8_t SettingsBlockRecord::*flag;
        uint32_t read;
    };
    // Flags other than 0 become 1, volumes stop at 16 and gamma stays within 4 to 32. For example,
    // 33 written at offset 80 loads as 32. The volume 0xFFFFFFFF must give 16, which a signed
    // comparison would miss by taking it for -1.
    const Case cases[] = {
        {64, 7, nullptr, &SettingsBlockRecord::PanelOnLeft, 1},
        {65, 255, nullptr, &SettingsBlockRecord::TooltipsOn, 1},
        {68, 2, nullptr, &SettingsBlockRecord::MusicOn, 1},
        {72, 16, &SettingsBlockRecord::SoundVolume, nullptr, 16},
        {72, 17, &SettingsBlockRecord::SoundVolume, nullptr, 16},
        {76, 0, &SettingsBlockRecord::MusicVolume, nullptr, 0},
        {76, 0xFFFFFFFFu, &SettingsBlockRecord::MusicVolume, nullptr, 16},
        {80, 0, &SettingsBlockRecord::Gamma, nullptr, 4},
        {80, 3, &SettingsBlockRecord::Gamma, nullptr, 4},
        {80, 4, &SettingsBlockRecord::Gamma, nullptr, 4},
        {80, 32, &SettingsBlockRecord::Gamma, nullptr, 32},
        {80, 33, &SettingsBlockRecord::Gamma, nullptr, 32},
        {80, 20, &SettingsBlockRecord::Gamma, nullptr, 20},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        if (c.flag != nullptr)
            bytes[c.at] = uint8_t(c.written);
        else
            QavWriteU32(&bytes[c.at], c.written);
        Reseal(bytes);
        WriteFile(SETTINGS_FILE_NAME, bytes);
        ASSERT_TRUE(LoadSettings()) << c.at;
        EXPECT_EQ(c.flag != nullptr ? uint32_t(SettingsBlock.*c.flag) : SettingsBlock.*c.word, c.read)
            << c.at << " holding " << c.written;
    }
}

TEST_F(SettingsFile, SavingReplacesTheFileWholeOrLeavesTheFormerOne) {
    SettingsBlock.Gamma = 10;
    ASSERT_TRUE(SaveSettings());
    EXPECT_FALSE(std::filesystem::exists("karvel.cfg.tmp"));
    const std::vector<uint8_t> former = ReadFile(SETTINGS_FILE_NAME);
    // The temporary name taken by a folder: the write fails and the former file stays.
    std::filesystem::create_directory("karvel.cfg.tmp");
    // Three different values tell the sources apart: 10 is in the file, 30 is the failed save and
    // 16 is set just before loading, so reading 10 proves the former file is still whole and
    // loadable.
    SettingsBlock.Gamma = 30;
    EXPECT_FALSE(SaveSettings());
    EXPECT_EQ(ReadFile(SETTINGS_FILE_NAME), former);
    SettingsBlock.Gamma = 16;
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(SettingsBlock.Gamma, 10u);
}

TEST_F(SettingsFile, DefaultsOfAFirstStart) {
    // Clears what SetUp filled in, so that the ones and volumes below must come from this call of
    // SetDefaultSettings.
    SettingsBlock = SettingsBlockRecord{};
    SetDefaultSettings();
    EXPECT_EQ(SettingsBlock.PanelOnLeft, 1);
    EXPECT_EQ(SettingsBlock.TooltipsOn, 1);
    EXPECT_EQ(SettingsBlock.FastScroll, 1);
    EXPECT_EQ(SettingsBlock.SoundOn, 1);
    EXPECT_EQ(SettingsBlock.MusicOn, 1);
    EXPECT_EQ(SettingsBlock.SoundVolume, 8u);
    EXPECT_EQ(SettingsBlock.MusicVolume, 8u);
    EXPECT_EQ(SettingsBlock.Gamma, 16u);
}

}  // namespace
