#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "ShellTempDir.h"
#include "platform/MessageBox.h"
#include "platform/SafeWrite.h"
#include "screens/ScreenSaveVars.h"
#include "shell/HighScores.h"
#include "shell/SaveSlots.h"
#include "shell/Settings.h"
#include "shell/SyncedFile.h"
#include "world/GameState.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;
using platform::InjectWriteFault;
using platform::WriteFault;
using platform::WriteStep;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary files a write leaves in the folder (none, when it cleaned up).
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().string().find(".tmp") != std::string::npos) names.push_back(entry.path().string());
    return names;
}

struct Fault {
    const char* name;
    WriteStep step;
    int error;
};
// A full disk shows at creation, at a write or at the flush; a read-only folder at creation or the rename.
constexpr Fault kFaults[] = {
    {"create on a full disk", WriteStep::Create, ENOSPC},
    {"create in a read-only folder", WriteStep::Create, EROFS},
    {"write on a full disk", WriteStep::Write, ENOSPC},
    {"flush that fails", WriteStep::Flush, EIO},
    {"rename in a read-only folder", WriteStep::Rename, EACCES},
};

// A file the player keeps: its path, how the game saves and loads it and how a test changes what it would
// save.
struct KeptFile {
    const char* name;
    const char* path;
    bool (*save)();
    bool (*load)();
    void (*change)();
};
const KeptFile kKeptFiles[] = {
    {"settings", SETTINGS_FILE_NAME, SaveSettings, LoadSettings,
     [] { SettingsBlock.Gamma = SettingsBlock.Gamma == 20 ? 24 : 20; }},
    {"high scores", HIGH_SCORE_FILE_NAME, SaveHighScores, LoadHighScores, [] { HighScoreTable[0].score += 1000; }},
};

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class FailingWrites : public ShellTempDirTest {
protected:
    void SetUp() override {
        ShellTempDirTest::SetUp();
        platform::SetMessageBoxesHeadless(true);
        SetDefaultSettings();
        HighScoreTable = BuiltInHighScores();
        // A first good write of each file, which also ends any failure an earlier test left told.
        for (const KeptFile& file : kKeptFiles) ASSERT_TRUE(file.save()) << file.name;
        platform::ClearShownMessages();
    }
    void TearDown() override {
        InjectWriteFault(std::nullopt);
        fs::permissions(dir_, fs::perms::owner_all);
        platform::ClearShownMessages();
        platform::SetMessageBoxesHeadless(false);
        ShellTempDirTest::TearDown();
    }
    static size_t Told() { return platform::ShownMessages().size(); }
};

TEST_F(FailingWrites, EveryFailedStepKeepsTheFormerFileWholeAndLeavesNoTemporary) {
    for (const KeptFile& file : kKeptFiles) {
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(std::string(file.name) + ", " + fault.name);
            const Bytes former = ReadBytes(file.path);
            file.change();
            InjectWriteFault(WriteFault{fault.step, fault.error});
            EXPECT_FALSE(file.save());
            InjectWriteFault(std::nullopt);
            EXPECT_EQ(ReadBytes(file.path), former);
            EXPECT_TRUE(Leftovers(".").empty());
            EXPECT_TRUE(Leftovers("save").empty());
            // The next good write takes the change and ends the failure.
            ASSERT_TRUE(file.save());
            EXPECT_NE(ReadBytes(file.path), former);
        }
    }
    EXPECT_TRUE(LoadSettings());
    EXPECT_TRUE(LoadHighScores());
}

TEST_F(FailingWrites, AFailureIsToldOnceUntilAWriteOfThatFileSucceeds) {
    InjectWriteFault(WriteFault{WriteStep::Write, ENOSPC});
    EXPECT_FALSE(SaveSettings());
    ASSERT_EQ(Told(), 1u);
    const platform::ShownMessage& told = platform::ShownMessages()[0];
    EXPECT_EQ(told.caption, "Warning");
    EXPECT_NE(told.text.find(SETTINGS_FILE_NAME), std::string::npos) << told.text;
    EXPECT_NE(told.text.find(std::strerror(ENOSPC)), std::string::npos) << told.text;
    // The options' OK and the engine stop write again: nothing more is shown for the same file.
    EXPECT_FALSE(SaveSettings());
    EXPECT_FALSE(SaveSettings());
    EXPECT_EQ(Told(), 1u);
    // Another file has its own failure to tell.
    EXPECT_FALSE(SaveHighScores());
    EXPECT_FALSE(SaveHighScores());
    ASSERT_EQ(Told(), 2u);
    EXPECT_NE(platform::ShownMessages()[1].text.find(HIGH_SCORE_FILE_NAME), std::string::npos);

    // Once a write succeeds, a later failure is news again.
    InjectWriteFault(std::nullopt);
    EXPECT_TRUE(SaveSettings());
    InjectWriteFault(WriteFault{WriteStep::Flush, EIO});
    EXPECT_FALSE(SaveSettings());
    EXPECT_FALSE(SaveHighScores());
    EXPECT_EQ(Told(), 3u);
}

// A file the game refuses is the player's all the same: it is moved aside and told once, and the next
// write does not take it away. A temporary file that an ended write left is removed when the file is read.
TEST_F(FailingWrites, ARefusedFileIsKeptAsideAndToldOnceAndALeftoverTemporaryGoesWhenTheFileIsRead) {
    const Bytes damaged(50, 7);
    for (const KeptFile& file : kKeptFiles) {
        SCOPED_TRACE(file.name);
        const std::string temporary = std::string(file.path) + ".tmp", aside = std::string(file.path) + ".refused";
        WriteBytes(file.path, damaged);
        WriteBytes(temporary, Bytes(30, 1));
        platform::ClearShownMessages();
        EXPECT_FALSE(file.load());
        EXPECT_FALSE(fs::exists(temporary));
        EXPECT_FALSE(fs::exists(file.path));
        EXPECT_EQ(ReadBytes(aside), damaged);
        ASSERT_EQ(Told(), 1u);
        EXPECT_NE(platform::ShownMessages()[0].text.find(aside), std::string::npos);
        EXPECT_FALSE(file.load());  // as start-up reads the settings a second time: nothing more is told
        EXPECT_EQ(Told(), 1u);
        ASSERT_TRUE(file.save());
        EXPECT_EQ(ReadBytes(aside), damaged);
        EXPECT_TRUE(file.load());
    }
}

TEST_F(FailingWrites, AReadOnlyFolderKeepsTheFormerFiles) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    std::vector<Bytes> former;
    for (const KeptFile& file : kKeptFiles) former.push_back(ReadBytes(file.path));
    fs::permissions("save", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    for (size_t i = 0; i < std::size(kKeptFiles); ++i) {
        SCOPED_TRACE(kKeptFiles[i].name);
        kKeptFiles[i].change();
        EXPECT_FALSE(kKeptFiles[i].save());
        EXPECT_EQ(ReadBytes(kKeptFiles[i].path), former[i]);
    }
    EXPECT_EQ(Told(), std::size(kKeptFiles));
    fs::permissions("save", fs::perms::owner_all);
}

// A save into a slot that cannot be written: the screen shows its notice (the slot screens' tests); here
// the slot's former pair stays whole.
class FailingSave : public TitleMenuTest {
protected:
    // A game at the title set up as a running one, which a save file can hold.
    void SetUp() override {
        TitleMenuTest::SetUp();
        WeeksPlayed = 3;
        CurrentPlayer = 0;
    }
};

TEST_F(FailingSave, ASaveThatCannotBeWrittenKeepsTheSlotsFormerPair) {
    ASSERT_TRUE(SaveGameToSlot(0, GameScreenSaveVars()));
    const Bytes save = ReadData("save/save01.sav"), thumb = ReadData("save/save01.tga");
    const int32_t weeks = WeeksPlayed;
    WeeksPlayed = weeks + 5;
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        InjectWriteFault(WriteFault{fault.step, fault.error});
        EXPECT_FALSE(SaveGameToSlot(0, GameScreenSaveVars()));
        InjectWriteFault(std::nullopt);
        EXPECT_EQ(ReadData("save/save01.sav"), save);
        EXPECT_EQ(ReadData("save/save01.tga"), thumb);
        EXPECT_TRUE(Leftovers(dir_ / "save").empty());
    }
    if (::geteuid() != 0) {
        fs::permissions(dir_ / "save", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SaveGameToSlot(0, GameScreenSaveVars()));
        fs::permissions(dir_ / "save", fs::perms::owner_all);
        EXPECT_EQ(ReadData("save/save01.sav"), save);
    }
    ASSERT_EQ(LoadGameFromSlot(0, GameScreenSaveVars()), LoadResult::Loaded);
    EXPECT_EQ(WeeksPlayed, weeks);
}

}  // namespace
