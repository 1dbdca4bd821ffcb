#pragma once
#include <string>

#include "Recipe.h"
#include "Synth.h"

// Composes and renders one music track from its recipe section: a "set" line with the length in seconds,
// the tempo, the root note (MIDI number), the mode, the lead instrument (pluck, flute or reed), the bass,
// drone and drum switches and a seed. The tune is made of eight-bar sections of two-bar motifs (A A B A),
// each over a chord progression of the mode, and changes every two sections.
namespace audiodata {

bool RenderMusicTrack(const RecipeSection& section, const std::string& sourceName, Samples& samples,
                      std::string& error);

}  // namespace audiodata
