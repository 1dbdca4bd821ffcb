/*
 * Turns each of three recipe files into a folder of outputs, one group after another, and stops at
 * the first group that fails. For a group, the recipe is read and parsed, its section names become
 * output paths, and a stamp comparison decides whether there is work to do. If there is, one maker
 * function runs per section, on threads or in a loop. The new stamp is written last, after every
 * section has succeeded, so a group that failed or was broken off has no stamp and is made again
 * on the next run.
 */
#include "BuildAudioData.h"

#include <filesystem>
#include <functional>
#include <thread>

#include "AvEncoder.h"
#include "DataFiles.h"
#include "MusicTrack.h"
#include "Recipe.h"
#include "RecipeStamp.h"
#include "SoundEffect.h"
#include "SourceLines.h"
#include "VideoScenes.h"
#include "WaveFile.h"

namespace fs = std::filesystem;
using namespace audiodata;

namespace {

constexpr int kMusicBitRate = 32000;

struct Group {
    const char* recipe;     // under <sourceDir>/audio
    const char* folder;     // under <gameDir>
    const char* extension;  // of every output
    // Makes one output from its section; runs on a worker thread for the music and the videos.
    std::function<bool(const RecipeSection&, const std::string& source, const std::string& path, std::string&)> make;
    bool parallel;
};

// The && stops at a failed render, so no file is written from half-made samples and the render's
// message is kept.
bool MakeEffect(const RecipeSection& section, const std::string& source, const std::string& path,
                std::string& error) {
    Samples samples;
    return RenderSoundEffect(section, source, samples, error) && WriteWaveFile(path, samples, error);
}

bool MakeTrack(const RecipeSection& section, const std::string& source, const std::string& path,
               std::string& error) {
    Samples samples;
    return RenderMusicTrack(section, source, samples, error) && EncodeMp3(path, samples, kMusicBitRate, error);
}

bool MakeVideo(const RecipeSection& section, const std::string& source, const std::string& path,
               std::string& error) {
    SceneRecipe scene;
    // Several "set" lines add up: each value falls back to what scene already holds, so a later
    // line changes just the keys it names. Fractions are cut off by the int casts, so fps=29.97
    // gives 29.
    for (const RecipeLine& line : section.lines) {
        RecipeValues v(line, {"scene", "title", "width", "height", "fps", "seconds"});
        scene.kind = v.Word("scene", scene.kind);
        scene.title = v.Word("title", scene.title);
        scene.width = int(v.Number("width", scene.width));
        scene.height = int(v.Number("height", scene.height));
        scene.framesPerSecond = int(v.Number("fps", scene.framesPerSecond));
        scene.seconds = v.Number("seconds", scene.seconds);
        if (!v.Check(source, error)) return false;
        if (line.word != "set") {
            error = datafile::SourcePlace(source, line.lineNumber) + "a video section has only \"set\" lines";
            return false;
        }
    }
    // Checked after all lines are merged, since one line may give the width and another the
    // height. MPEG-4 codes blocks of 16 x 16 pixels, so 640 x 352 passes and 640 x 360 fails (360
    // % 16 is 8).
    if (scene.width < 64 || scene.width > 1920 || scene.height < 48 || scene.height > 1080 || scene.width % 16 ||
        scene.height % 16 || scene.framesPerSecond < 1 || scene.framesPerSecond > 60 || scene.seconds <= 0 ||
        scene.seconds > 60) {
        error = datafile::SourcePlace(source, section.lineNumber) + section.name +
                ": width and height must be multiples of 16 up to 1920 x 1080, fps 1..60, seconds up to 60";
        return false;
    }
    return EncodeScene(path, scene, error);
}

bool BuildGroup(const Group& group, const fs::path& sourceDir, const fs::path& gameDir, std::string& error) {
    const fs::path recipePath = sourceDir / "audio" / group.recipe;
    const std::string source = recipePath.string();
    std::string text;
    std::vector<RecipeSection> sections;
    if (!datafile::ReadTextFile(source, text, error) || !ParseRecipes(text, source, sections, error)) return false;

    const fs::path folder = gameDir / group.folder;
    std::vector<std::string> outputs;
    for (const RecipeSection& section : sections) {
        const fs::path name(section.name);
        // Keeps each output directly inside the group's folder and, by refusing a leading dot,
        // apart from the stamp file. The name has at least one character because ParseRecipes
        // refuses "[]", so front() is valid. The extension must match exactly: "hit.WAV" is
        // refused for ".wav".
        if (name.has_parent_path() || name.extension() != group.extension || section.name.front() == '.') {
            error = datafile::SourcePlace(source, section.lineNumber) + "\"" + section.name +
                    "\" is not a plain file name ending in " + group.extension;
            return false;
        }
        outputs.push_back((folder / name).string());
    }
    // The stamp covers the whole recipe text, so changing one section, or even a comment, makes
    // the entire group again.
    const std::string stamp = RecipeStamp(text);
    const std::string stampPath = (folder / ".recipe-stamp").string();
    if (IsUpToDate(stampPath, stamp, outputs)) return true;

    std::error_code ec;
    fs::create_directories(folder, ec);
    // The old stamp must go before the first output is touched. Otherwise a run that stops midway
    // could leave new and old files beside a stamp that still matches if the recipe is changed
    // back.
    fs::remove(stampPath, ec);
    std::vector<std::string> errors(sections.size());
    // char rather than bool: vector<bool> packs its elements into shared bits, and threads writing
    // neighbouring ones would race.
    std::vector<char> done(sections.size(), 0);
    // Captures by reference, which holds because the workers are joined before these locals go
    // away. Each call writes just the done and errors entries of its own index, so no lock is
    // needed.
    const auto makeOne = [&](size_t i) { done[i] = group.make(sections[i], source, outputs[i], errors[i]); };
    if (group.parallel) {
        std::vector<std::thread> workers;
        for (size_t i = 0; i < sections.size(); ++i) workers.emplace_back(makeOne, i);
        for (std::thread& worker : workers) worker.join();
    } else {
        for (size_t i = 0; i < sections.size(); ++i) makeOne(i);
    }
    // Reports the first failure in recipe order, whichever thread finished first; messages of
    // later sections are dropped.
    for (size_t i = 0; i < sections.size(); ++i) {
        if (!done[i]) {
            error = errors[i];
            return false;
        }
    }
    return WriteStamp(stampPath, stamp, error);
}

}  // namespace

bool BuildAudioData(const std::string& sourceDir, const std::string& gameDir, std::string& error) {
    const Group groups[] = {
        {"effects.txt", "sound", ".wav", MakeEffect, false},
        {"music.txt", "music", ".mp3", MakeTrack, true},
        {"videos.txt", "anim", ".avi", MakeVideo, true},
    };
    for (const Group& group : groups) {
        if (!BuildGroup(group, sourceDir, gameDir, error)) return false;
    }
    return true;
}
