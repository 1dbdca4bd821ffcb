/*
 * Starts the whole program on a folder of game data and checks how far it gets, which message
 * boxes it shows, what status it ends with and what settings file it leaves. Start() tells whether
 * the main loop was reached, runner_ then drives that loop, and Finish() shuts down and gives the
 * exit status. Failures are rows of one table: each row does its damage before Start(), and a
 * single test body runs them. The picture table and the settings block are globals that outlast a
 * test, so the fixture puts both in order first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GameDataFolder.h"
#include "engine/QavImage.h"
#include "engine/QavMouse.h"
#include "platform/media/InputSystem.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ProgramState.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "world/Calendar.h"
#include "world/GainEvents.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"
#include "world/records/PlayerRecord.h"

namespace {

class Startup : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Pictures of an earlier run must not stand in for pictures this run fails to load.
        for (cQavImage& image : ImageTable) image.Release();
        // A valid settings file makes start-up skip its videos, so most tests run without that
        // wait. A test that wants a first start removes the file again.
        WriteDefaultSettings();
    }
};

TEST_F(Startup, FirstStartReachesTheTitleMenuAndWritesTheSettingsFile) {
    Remove(SETTINGS_FILE_NAME);
    ASSERT_TRUE(Start());
    // Both start-up videos (at least 2 s each) played to their end before the engine started.
    EXPECT_GE(runner_.ElapsedMs(), 4000u) << runner_.ElapsedMs();
    // Right after the game initialisation: the boot screen, the title track, the version text in white.
    EXPECT_EQ(CurrentState, uint32_t(STATE_BOOT));
    EXPECT_EQ(ScreenNeedsInit, 1);
    EXPECT_TRUE(MusicTracks[TITLE_TRACK].IsPlaying());
    uint32_t pixel = 0;
    bool white = false;
    // The version text is drawn into picture 21 itself, so this 6 by 8 patch is read from the
    // picture and not from the screen. One pixel with all 16 bits set is enough.
    for (int32_t y = 736; y < 744; ++y)
        for (int32_t x = 956; x < 962; ++x)
            if (ImageTable[21].GetPixel(x, y, pixel) == QAV_OK && pixel == 0xFFFF) white = true;
    EXPECT_TRUE(white);

    ASSERT_TRUE(runner_.RunUntilState(STATE_MAIN_MENU, 20000));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(DateBlock.CurrentWeek, 3u);
    EXPECT_EQ(DateBlock.CurrentYear, 1180u);
    EXPECT_EQ(Houses[0].homeCity, 48);  // the default houses of a new game
    EXPECT_EQ(Houses[1].control, 1u);
    EXPECT_TRUE(AddMoney(0, 10));  // a gain sounds
    EXPECT_TRUE(SoundSlots[SOUND_MONEY_GAIN].sample.PlayingFlag());
    EXPECT_NE(ImageTable[209].surface, nullptr);  // resident
    EXPECT_NE(ImageTable[29].surface, nullptr);   // title
    EXPECT_EQ(ImageTable[237].surface, nullptr);  // in-game, not loaded yet
    EXPECT_EQ(SettingsBlock.PanelOnLeft, 1);
    EXPECT_EQ(SettingsBlock.MusicVolume, 8u);
    EXPECT_EQ(SettingsBlock.Gamma, 16u);

    // Must stand before Finish(): the file removed at the top is still absent while the game runs,
    // and the shut-down writes it.
    EXPECT_FALSE(std::filesystem::exists(SETTINGS_FILE_NAME));
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(std::filesystem::file_size(SETTINGS_FILE_NAME), 116u);
    // The right length alone would not prove a usable file, so it is also read back through the
    // loader.
    SetDefaultSettings();
    EXPECT_TRUE(LoadSettings());
}

TEST_F(Startup, TheSettingsFileIsInForceBeforeTheFirstScreen) {
    SettingsBlock.PanelOnLeft = 0;
    SettingsBlock.Gamma = 20;
    SaveSettings();
    // Wipes 0 and 20 from memory, back to 1 and 16. Finding them again after Start() therefore
    // shows that they came from the file.
    SetDefaultSettings();
    ASSERT_TRUE(Start());
    EXPECT_LT(runner_.ElapsedMs(), 1000u) << runner_.ElapsedMs();  // no start-up video with a valid settings file
    EXPECT_EQ(SettingsBlock.PanelOnLeft, 0);
    EXPECT_EQ(SettingsBlock.Gamma, 20u);
}

// The boot screen reads no keys and draws the title picture alone: no quit dialog for a held Escape and no
// cursor sprite over the picture shown. The main menu then answers the Escape still held.
TEST_F(Startup, TheBootScreenTakesNoInputAndDrawsNoCursor) {
    ASSERT_TRUE(Start());
    platform::input::Event escape;
    escape.type = platform::input::EventType::KeyDown;
    escape.scanCode = 0x01;
    // No key-up event follows, so Escape stays held through the boot screen and into the main
    // menu.
    platform::input::Push(escape);
    int frames = 0;
    while (CurrentState == STATE_BOOT && runner_.ElapsedMs() < 20000) {
        runner_.RunFor(5);
        EXPECT_EQ(QuitDialogOpen, 0);
        // The state can change inside the 5 ms step. The menu may then be on display, so the
        // comparison with the title picture no longer applies.
        if (CurrentState != STATE_BOOT) break;
        ++frames;
        ASSERT_NE(Display.PrimaryImage().surface, nullptr);
        uint32_t shown = 0, title = 0;
        // Samples the 32 by 32 area from the pointer's position at every fourth pixel, 64 points
        // in all. A cursor sprite drawn there would differ from the title picture at the same
        // coordinates.
        for (int32_t dy = 0; dy < 32; dy += 4)
            for (int32_t dx = 0; dx < 32; dx += 4) {
                const int32_t x = MouseState.MouseX + dx, y = MouseState.MouseY + dy;
                shown = Display.PrimaryImage().surface->PixelAt(x, y);
                ASSERT_EQ(ImageTable[21].GetPixel(x, y, title), QAV_OK);
                ASSERT_EQ(shown, title) << x << ", " << y;
            }
    }
    // Without this the test would pass with nothing compared if the boot screen had already gone.
    EXPECT_GT(frames, 0);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
    runner_.RunFor(50);
    EXPECT_EQ(QuitDialogOpen, 1);
}

// Each failure of start-up with its message boxes; every one ends the program with status 1.
struct FailureCase {
    const char* name;
    // Runs after SetUp() and before Start(), so it acts on a complete data folder.
    std::function<void(GameDataTest&)> damage;
    std::vector<std::string> messages;
    // True when Start() succeeds and the failure comes later, in the running loop but before the
    // main menu.
    bool reachesMainLoop;
};

class StartupFailure : public Startup, public ::testing::WithParamInterface<FailureCase> {
protected:
    void TearDown() override {
        // The creator set by the NoInput row is not part of the fixture and would carry over into
        // later tests.
        platform::inputsystem::InstallCreator(nullptr);
        Startup::TearDown();
    }
};

TEST_P(StartupFailure, ShowsItsMessageAndEnds) {
    const FailureCase& c = GetParam();
    c.damage(*this);
    EXPECT_EQ(Start(), c.reachesMainLoop);
    if (c.reachesMainLoop) {
        EXPECT_FALSE(runner_.RunUntilState(STATE_MAIN_MENU, 20000));
    }
    // Compared after the loop has run, because some rows show their message only there. The order
    // and number of messages must match too.
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Finish(), 1);
}

void DamagePicture(GameDataTest& t, uint32_t picture) { t.DamageArchiveEntry(picture); }

const FailureCase kFailures[] = {
    {"NoInput",
     [](GameDataTest&) {
         platform::inputsystem::InstallCreator(
             [](void*) -> const platform::input::State* { return nullptr; });
     },
     {"Error: Direct Input failed test !\nPlease reinstall DX8.", "Error: DX8 required !"},
     false},
    {"NoArchive",
     [](GameDataTest& t) { t.Remove("resource/karvel.urr"); },
     {"Error: QAV_RESOURCE::Open(./resource/karvel.urr) failed !"},
     false},
    {"TitlePicture",
     [](GameDataTest& t) { DamagePicture(t, 21); },
     {"Error: Titlescreen invalid (engine internal error) !"},
     false},
    {"FontPicture",
     [](GameDataTest& t) { DamagePicture(t, 10); },
     {"Error: Invalid font (cQavImage) -> engine internal error !"},
     false},
    {"SeaMapQuarter",
     [](GameDataTest& t) { DamagePicture(t, 186); },
     {"Error: Module initialisation failed (engine internal error 3) !"},
     false},
    {"LoadingBar",
     [](GameDataTest& t) { DamagePicture(t, 28); },
     {"Error: Module initialisation failed (engine internal error 9) !"},
     false},
    {"ResidentPicture",
     [](GameDataTest& t) { DamagePicture(t, 209); },
     {"Error: Image group loading failed (./resource/karvel.urr) !"},
     true},
    {"NoTexts",
     [](GameDataTest& t) { t.Remove("resource/karvel.str"); },
     {"Error: LoadStringTable(./resource/karvel.str) failed !"},
     true},
    {"ShortTooltips",
     [](GameDataTest& t) {
         std::vector<uint8_t> bytes = t.ReadData("resource/tooltips.str");
         // The file still exists and opens but ends halfway, unlike the NoTexts row, where it is
         // gone.
         bytes.resize(bytes.size() / 2);
         t.Replace("resource/tooltips.str", bytes);
     },
     {"Error: LoadTooltipTable(./resource/tooltips.str) failed !"},
     true},
    {"WorldDataMagic",
     [](GameDataTest& t) {
         std::vector<uint8_t> bytes = t.ReadData("resource/karvel.gkf");
         // Flipping all eight bits changes the byte whatever its value, for example 0x0F to 0xF0,
         // and keeps the file's length.
         bytes[12] ^= 0xFF;
         t.Replace("resource/karvel.gkf", bytes);
     },
     {"Error: LoadWorldData(./resource/karvel.gkf) failed !"},
     true},
};

// The row's name becomes the end of the test's name, so names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, StartupFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, AFailedGameInitialisationStillWritesTheSettingsFile) {
    Remove(SETTINGS_FILE_NAME);
    DamageArchiveEntry(187);
    EXPECT_FALSE(Start());
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Error: Module initialisation failed (engine internal error 4) !"});
    EXPECT_EQ(ImageTable[42].surface, nullptr);  // the pictures after the failing one are not tried
    // Finish() is not called here: the failing Start() has written the file itself.
    EXPECT_EQ(std::filesystem::file_size(SETTINGS_FILE_NAME), 116u);
}

TEST_F(Startup, WithoutMusicTheGameStartsSilent) {
    // A missing track is not fatal: one message appears, the menu is still reached and the exit
    // status is 0.
    Remove("music/track04.mp3");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Music init failed\nRunning without music !"});
    EXPECT_EQ(MusicAvailable, 0);
    EXPECT_FALSE(MusicTracks[TITLE_TRACK].IsPlaying());
    ASSERT_TRUE(runner_.RunUntilState(STATE_MAIN_MENU, 20000));
    EXPECT_EQ(Finish(), 0);
}

}  // namespace
