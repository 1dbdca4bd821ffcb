// The save-game file. The input is either a whole file image, or edits to the save of a game started to its
// title menu: repeated (u32 offset, u8 length, length bytes), each written over the image at the offset
// (modulo its size). An accepted image is loaded into the running game.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "PlaytestRunner.h"
#include "screens/ScreenSaveVars.h"
#include "shell/SaveGame.h"
#include "shell/Settings.h"
#include "shell/StateNumbers.h"
#include "shell/TurnFlow.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> BaseImage;
fs::path WorkFolder;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz set-up failed: %s\n", what);
    std::abort();
}

// The game runs in a folder of its own that links the data set's files, so that what it writes (its
// settings) stays out of the data set.
void StartGame() {
    WorkFolder = fs::temp_directory_path() / ("karvel_fuzz_save_" + std::to_string(::getpid()));
    for (const char* part : {"resource", "sound", "music", "anim"}) {
        fs::create_directories(WorkFolder / part);
        for (const auto& entry : fs::directory_iterator(FuzzGameFolder() / part))
            fs::create_symlink(entry.path(), WorkFolder / part / entry.path().filename());
    }
    std::atexit([] { fs::remove_all(WorkFolder); });
    const fs::path started = fs::current_path();
    fs::current_path(WorkFolder);
    SetDefaultSettings();
    SaveSettings();
    static PlaytestRunner runner;
    if (!runner.Start(7) || !runner.RunUntilState(STATE_MAIN_MENU, 20000)) Fail("the game's start");
    runner.RunFor(50);
    // The game ends the way it does for its tests, before the program's own objects go.
    std::atexit([] { runner.Finish(); });
    fs::current_path(started);
}

void ApplyEdits(const uint8_t* data, size_t size, std::vector<uint8_t>& image) {
    size_t at = 0;
    while (size - at >= 5) {
        const uint32_t offset = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
                                uint32_t(data[at + 3]) << 24;
        const size_t length = std::min<size_t>(data[at + 4], size - at - 5);
        at += 5;
        for (size_t i = 0; i < length; ++i) image[(size_t(offset) + i) % image.size()] = data[at + i];
        at += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartGame();
    // A running game, as a save finds it: some weeks played, the first house's turn.
    WeeksPlayed = 3;
    CurrentPlayer = 0;
    BaseImage.resize(SAVE_FILE_SIZE);
    auto staged = std::make_unique<StagedSave>();
    if (!BuildSaveImage(0, GameScreenSaveVars(), BaseImage) || !ParseSaveImage(BaseImage, *staged))
        Fail("the game's own save");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> image;
    if (size == SAVE_FILE_SIZE) {
        image.assign(data, data + size);
    } else {
        image = BaseImage;
        ApplyEdits(data, size, image);
    }
    auto staged = std::make_unique<StagedSave>();
    if (ParseSaveImage(image, *staged)) ApplySave(*staged, GameScreenSaveVars());
    return 0;
}
