#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "WorldDataSource.h"

// Writes the world data file ("./resource/karvel.gkf") from the world's readable sources.
namespace worlddata {

// The file's bytes, laid out as the game's loader reads them (world/WorldDataLayout.h).
std::vector<uint8_t> Encode(const Source& source);

// Reads the sources in sourceDir and writes outPath through a temporary file, so a failed build leaves the
// previous file whole.
bool BuildWorldData(const std::string& sourceDir, const std::string& outPath, std::string& error);

}  // namespace worlddata
