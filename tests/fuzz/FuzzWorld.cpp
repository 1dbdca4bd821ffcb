/*
 * Brings a fuzz target's process to the point where it can take inputs, ending it at the first
 * step that fails. OpenFuzzDisplay comes first in BootFuzzGame, since the pictures are loaded into
 * images of that display. The archive, the pictures and the world set-up follow in that order,
 * with the data folder as working folder in between. What they open and load stays in the
 * program's global objects, which the targets then use.
 */
#include "FuzzWorld.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/MessageBox.h"
#include "platform/Video.h"
#include "worldview/GamePictures.h"
#include "worldview/WorldSetup.h"

namespace {

// The pictures the boot's set-up draws with.
constexpr int kBootPictures[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 42, 43, 184, 185, 186, 187};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz set-up failed: %s\n", what.c_str());
    std::abort();
}

}  // namespace

std::filesystem::path FuzzGameFolder() {
    if (const char* folder = std::getenv("KARVEL_FUZZ_GAME")) return folder;
    // The targets lie in build/bin, the data set in build/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
}

void OpenFuzzDisplay() {
    // Once the video is open, a further call returns here and leaves the display as it is.
    if (platform::video::IsOpen()) return;
    platform::SetMessageBoxesHeadless(true);
    if (!platform::video::Open(platform::video::Backend::Headless, "fuzz", 1024, 768)) Fail("no headless window");
    if (Display.Open(0) != QAV_OK || Display.SetMode(1024, 768, 16, 0, QAV_2D_FULLSCREEN) != QAV_OK)
        Fail("no display");
}

std::vector<uint8_t> ReadGameFile(const char* name) {
    // An absolute name would replace the folder, as the path operator works.
    std::ifstream in(FuzzGameFolder() / name, std::ios::binary);
    if (!in) Fail(std::string("cannot read ") + (FuzzGameFolder() / name).string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BootFuzzGame() {
    OpenFuzzDisplay();
    // The set-up reads its files relative to the data folder; libFuzzer's own paths stay relative to where
    // it was started.
    const std::filesystem::path started = std::filesystem::current_path();
    std::error_code error;
    // With an error code the call does not throw, so a missing folder ends in Fail's message.
    std::filesystem::current_path(FuzzGameFolder(), error);
    if (error) Fail("no data folder at " + FuzzGameFolder().string());
    if (ResourceArchive.Open("./resource/karvel.urr") != QAV_OK) Fail("the game's archive");
    for (int n : kBootPictures)
        if (ResourceArchive.LoadImage(Display, ImageTable[n], n) != QAV_OK) Fail("picture " + std::to_string(n));
    if (RunBootSetup() != BootSetupStep::Done) Fail("the boot's world set-up");
    std::filesystem::current_path(started);
}
