/*
 * Tests the file object on real files in a temporary folder: reads and writes at given offsets,
 * the open modes, calls on a closed object and the longest path. Tests usually write in mode 2,
 * close, and reopen in another mode, because mode 2 empties the file and mode 1 cannot write.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/QavFile.h"
#include "platform/File.h"

namespace fs = std::filesystem;

class QavFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time in separate folders.
        dir_ = fs::temp_directory_path() / ("qavfile_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string PathOf(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(QavFileTest, WritesAndReadsAtFixedPositions) {
    const std::string path = PathOf("a.bin");
    QAV_FILE file;
    ASSERT_TRUE(file.Open(path.c_str(), 2));
    EXPECT_STREQ(file.Path(), path.c_str());
    EXPECT_TRUE(file.WriteAt(0, 4, "ABCD"));
    // Leaves bytes 4 to 7 unwritten; they read back as zeros, and the size is 8 + 2 = 10.
    EXPECT_TRUE(file.WriteAt(8, 2, "XY"));
    EXPECT_EQ(file.GetSize(), 10u);
    file.Close();
    EXPECT_STREQ(file.Path(), "");

    ASSERT_TRUE(file.Open(path.c_str(), 1));
    char buffer[10] = {};
    EXPECT_TRUE(file.ReadAt(8, 2, buffer));
    EXPECT_EQ(std::string(buffer, 2), "XY");
    EXPECT_TRUE(file.ReadAt(0, 10, buffer));
    // Compared with memcmp, since a string comparison would stop at the first zero byte.
    EXPECT_EQ(std::memcmp(buffer, "ABCD\0\0\0\0XY", 10), 0);
    EXPECT_FALSE(file.WriteAt(0, 1, "Z")) << "mode 1 is read only";
}

TEST_F(QavFileTest, ShortReadFailsButKeepsBytesRead) {
    const std::string path = PathOf("short.bin");
    QAV_FILE file;
    ASSERT_TRUE(file.Open(path.c_str(), 2));
    ASSERT_TRUE(file.WriteAt(0, 10, "0123456789"));
    file.Close();
    ASSERT_TRUE(file.Open(path.c_str(), 1));
    char buffer[18] = {};
    // Asks for 18 bytes of a 10-byte file: the call fails, yet the ten bytes that exist are in the
    // buffer.
    EXPECT_FALSE(file.ReadAt(0, 18, buffer));
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    EXPECT_FALSE(file.ReadAt(-1, 1, buffer));
}

TEST_F(QavFileTest, OpenModesAndClosedObject) {
    const std::string path = PathOf("m.bin");
    QAV_FILE file;
    EXPECT_FALSE(file.Open(path.c_str(), 1)) << "mode 1 needs an existing file";
    EXPECT_FALSE(file.Open(path.c_str(), 3)) << "mode 3 needs an existing file";
    EXPECT_FALSE(file.Open(path.c_str(), 4));
    EXPECT_FALSE(file.IsOpen());

    char untouched[4] = {'k', 'e', 'e', 'p'};
    // A read on a closed object must not touch the caller's buffer.
    EXPECT_FALSE(file.ReadAt(0, 4, untouched));
    EXPECT_EQ(std::string(untouched, 4), "keep");
    EXPECT_FALSE(file.WriteAt(0, 4, untouched));
    EXPECT_EQ(file.GetSize(), 0u);
    EXPECT_FALSE(file.Delete());

    ASSERT_TRUE(file.Open(path.c_str(), 2));
    EXPECT_EQ(file.GetSize(), 0u) << "mode 2 creates the file empty";
    file.WriteAt(0, 4, "data");
    file.Close();
    ASSERT_TRUE(file.Open(path.c_str(), 2));
    EXPECT_EQ(file.GetSize(), 0u) << "mode 2 empties an existing file";
    file.Close();

    ASSERT_TRUE(file.Open(path.c_str(), 3));
    EXPECT_TRUE(file.WriteAt(0, 2, "rw"));
    char back[2];
    EXPECT_TRUE(file.ReadAt(0, 2, back));
    // Delete needs an open file, and it closes the object as well as removing the file.
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_STREQ(file.Path(), "");
    EXPECT_FALSE(platform::FileExists(path.c_str()));
}

TEST_F(QavFileTest, PathLimitIs259Characters) {
    // Build a 259-character name from folders, since one component may not exceed 255 characters.
    std::string full = dir_.string() + "/";
    // Adds folders of 100 characters, slash included, until at most 200 characters remain for the
    // file name, which keeps that name under the 255 limit.
    while (259 - full.size() > 200) {
        full += std::string(99, 'd') + "/";
        ASSERT_TRUE(platform::CreateFolder(full.c_str()));
    }
    full += std::string(259 - full.size(), 'n');
    ASSERT_EQ(full.size(), 259u);
    QAV_FILE file;
    ASSERT_TRUE(file.Open(full.c_str(), 2));
    EXPECT_EQ(std::string(file.Path()), full);
    file.Close();
    // One character more, 260 in all, is refused and the object stays closed.
    EXPECT_FALSE(file.Open((full + "x").c_str(), 2));
    EXPECT_FALSE(file.IsOpen());
}
