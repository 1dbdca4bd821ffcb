#pragma once
#include <string>

#include "AvEncoder.h"

// The two start-up videos, drawn frame by frame: the maker's logo (an emblem and its name) and the intro
// (a ship sailing into the sunset under the game's title).
namespace audiodata {

struct SceneRecipe {
    std::string kind;   // "logo" or "intro"
    std::string title;  // the words shown, in capitals
    int width = 640, height = 480, framesPerSecond = 25;
    double seconds = 4;
};

// False with a message when no font can be loaded for the title.
bool EncodeScene(const std::string& path, const SceneRecipe& scene, std::string& error);

}  // namespace audiodata
