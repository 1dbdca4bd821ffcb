#pragma once
#include <string>

#include "Recipe.h"
#include "Synth.h"

// Renders one sound-effect recipe section: a "set" line (length, peak, loop, seed) and layers
// ("tone", "noise", "pluck", "bell"); times are in seconds, frequencies in Hz.
namespace audiodata {

bool RenderSoundEffect(const RecipeSection& section, const std::string& sourceName, Samples& samples,
                       std::string& error);

}  // namespace audiodata
