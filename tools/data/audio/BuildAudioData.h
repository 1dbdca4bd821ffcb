#pragma once
#include <string>

// Writes the sound effects ("<gameDir>/sound/"), the music tracks ("<gameDir>/music/") and the start-up
// videos ("<gameDir>/anim/") from the recipes "<sourceDir>/audio/effects.txt", "music.txt" and "videos.txt".
// Each of the three folders keeps a stamp of the recipe it was made from and is not made again while the
// recipe and the generator are unchanged and its files exist. False with a message on any error.
bool BuildAudioData(const std::string& sourceDir, const std::string& gameDir, std::string& error);
