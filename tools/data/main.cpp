// karvel-data: writes the game's data folder from the sources under data/.
//   karvel-data SOURCE_DIR GAME_DIR [STEP...]
// Without steps every build step runs; each step writes its own files below GAME_DIR.
#include <cstdio>
#include <cstring>
#include <string>

#include "BuildAudioData.h"
#include "BuildTextArchives.h"
#include "PictureArchive.h"
#include "WorldDataWriter.h"

#ifndef KARVEL_FONT_DIR
// A build can define the macro to take the fonts from another folder.
#define KARVEL_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

struct StepContext {
    std::string sourceDir;
    std::string gameDir;
};

bool BuildPictures(const StepContext& c, std::string& error) {
    return art::BuildPictureArchive({c.sourceDir + "/pictures", KARVEL_FONT_DIR}, c.gameDir, error);
}

bool BuildTexts(const StepContext& c, std::string& error) { return BuildTextArchives(c.sourceDir, c.gameDir, error); }

bool BuildAudio(const StepContext& c, std::string& error) { return BuildAudioData(c.sourceDir, c.gameDir, error); }

bool BuildWorld(const StepContext& c, std::string& error) {
    return worlddata::BuildWorldData(c.sourceDir + "/world", c.gameDir + "/resource/karvel.gkf", error);
}

// A step returns false with its reason in error, and main puts the program and step name in front
// of it.
struct BuildStep {
    const char* name;
    bool (*run)(const StepContext&, std::string&);
};

// Steps run in table order, whatever order the command line names them in.
const BuildStep kSteps[] = {
    {"pictures", BuildPictures},
    {"texts", BuildTexts},
    {"audio", BuildAudio},
    {"world", BuildWorld},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: karvel-data SOURCE_DIR GAME_DIR [STEP...]\n");
        return 2;
    }
    StepContext context{argv[1], argv[2]};
    bool any = false;
    for (const BuildStep& step : kSteps) {
        // With argc at 3 no step was named and each one is wanted; otherwise a step runs once if
        // its name appears, even when repeated.
        bool wanted = argc == 3;
        for (int i = 3; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], step.name) == 0;
        if (!wanted) continue;
        any = true;
        std::string error;
        // The first failure ends the run with status 1, so later steps don't start, while the
        // output of earlier steps stays in place.
        if (!step.run(context, error)) {
            std::fprintf(stderr, "karvel-data: %s: %s\n", step.name, error.c_str());
            return 1;
        }
    }
    // Reached without a match only when steps were named and none is in the table; status 2 marks
    // this as a usage error.
    if (!any) {
        std::fprintf(stderr, "karvel-data: no such step\n");
        return 2;
    }
    return 0;
}
