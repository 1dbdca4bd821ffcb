#pragma once
#include <string>

// Writes "<gameDir>/resource/karvel.str" and "<gameDir>/resource/tooltips.str" from the sources
// "<sourceDir>/texts/game.txt" and "<sourceDir>/texts/tooltips.txt". False with a message on any error.
bool BuildTextArchives(const std::string& sourceDir, const std::string& gameDir, std::string& error);
