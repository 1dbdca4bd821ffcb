#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PlaytestRunner.h"
#include "ShellTempDir.h"
#include "platform/MessageBox.h"
#include "shell/Settings.h"

// A working folder that holds the built game data as links to its files, so that a test can replace,
// damage or remove one of them; and a play-test runner that starts the game there.
class GameDataTest : public ShellTempDirTest {
protected:
    void SetUp() override {
        ShellTempDirTest::SetUp();
        const std::filesystem::path data = KARVEL_GAME_DIR;
        for (const char* part : {"resource", "sound", "music", "anim"}) {
            std::filesystem::create_directories(dir_ / part);
            for (const auto& entry : std::filesystem::directory_iterator(data / part))
                std::filesystem::create_symlink(entry.path(), dir_ / part / entry.path().filename());
        }
        platform::ClearShownMessages();
    }
    void TearDown() override {
        if (running_) runner_.Finish();
        ShellTempDirTest::TearDown();
    }

public:
    // A valid settings file with the defaults: the start-up videos then stay out.
    void WriteDefaultSettings() {
        SetDefaultSettings();
        SaveSettings();
    }

    // Starts the game; true when start-up got as far as the main loop.
    bool Start() {
        running_ = runner_.Start(7);
        return running_;
    }
    int Finish() {
        running_ = false;
        return runner_.Finish();
    }

    void Remove(const char* file) { std::filesystem::remove(dir_ / file); }

    std::vector<uint8_t> ReadData(const char* file) const {
        std::ifstream in(dir_ / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Replace(const char* file, const std::vector<uint8_t>& bytes) {
        std::filesystem::remove(dir_ / file);
        std::ofstream out(dir_ / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Gives picture `entry` of the archive a pixel depth no reader takes, so that loading it fails.
    void DamageArchiveEntry(uint32_t entry) {
        std::vector<uint8_t> archive = ReadData("resource/karvel.urr");
        const uint32_t count = U32(archive, 28);
        ASSERT_LT(entry, count);
        const size_t offset = U32(archive, archive.size() - 4 * size_t(count) + 4 * entry);
        archive[offset + 76] = 8;
        Replace("resource/karvel.urr", archive);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const platform::ShownMessage& m : platform::ShownMessages())
            texts.push_back(m.caption + ": " + m.text);
        return texts;
    }

    static uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
               uint32_t(b[at + 3]) << 24;
    }

    PlaytestRunner runner_;
    bool running_ = false;
};
