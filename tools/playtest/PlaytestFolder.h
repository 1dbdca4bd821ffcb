#pragma once
#include <filesystem>

// The folders the driver runs the game in: the game's data folders linked in, the settings and save games
// the folder's own.

// Links to the data folders of the game's folder, for those the work folder lacks.
bool LinkData(const std::filesystem::path& data, const std::filesystem::path& work);
// A fresh folder under the temporary folder, named after the prefix and the process, with links to the
// data folders of the game's folder.
bool MakeWorkFolder(const std::filesystem::path& data, const char* prefix, std::filesystem::path& work);
// A kept folder: made when missing, given the links it lacks (none without data).
bool PrepareKeptFolder(const char* data, const std::filesystem::path& work);
