#pragma once
// The engine objects of the game for set-up tests: a headless 1024 x 768 display in the game's mode, a
// resource archive written for the test and opened as the game's, and a folder for the test's files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/QavArchiveWriter.h"
#include "platform/MessageBox.h"
#include "platform/Video.h"
#include "world/GamePictures.h"
#include "world/MapDrawing.h"
#include "world/TextArchive.h"

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageBoxesHeadless(true);
        ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "test", 1024, 768));
        ASSERT_EQ(Display.Open(0), QAV_OK);
        ASSERT_EQ(Display.SetMode(1024, 768, 16, 0, QAV_2D_FULLSCREEN), QAV_OK);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("karvel_setup_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        for (cQavImage& image : ImageTable) image.Release();
        ReleaseMapSurface();
        ResourceArchive.Close();
        FreeStringTable();
        FreeTooltipTable();
        Display.Close();
        platform::video::Close();
        std::filesystem::remove_all(dir_);
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // Writes the entries as the game's archive, opens it and loads the listed entries into the image table.
    void OpenArchive(const std::vector<QavArchiveEntry>& entries, const std::vector<int>& load) {
        QavArchiveWriter writer;
        for (const QavArchiveEntry& entry : entries) writer.Add(entry);
        const std::string path = PathOf("karvel.urr");
        ASSERT_TRUE(writer.Write(path));
        ASSERT_EQ(ResourceArchive.Open(path.c_str()), QAV_OK);
        for (int n : load) ASSERT_EQ(ResourceArchive.LoadImage(Display, ImageTable[n], n), QAV_OK) << n;
    }

    // A 1 x 1 entry of one colour.
    static QavArchiveEntry Plain(uint16_t colour) {
        QavArchiveEntry entry;
        entry.width = entry.height = 1;
        entry.pixels = {colour};
        return entry;
    }

    std::filesystem::path dir_;
};
