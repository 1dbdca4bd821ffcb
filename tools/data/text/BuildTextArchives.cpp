/*
 * Turns two text sources into archives, one after the other: each is parsed into a table, laid out
 * in memory and then written.
 */
#include "BuildTextArchives.h"

#include <filesystem>

#include "DataFiles.h"
#include "TextArchiveWriter.h"
#include "TextSource.h"

namespace {

// The && order means a source that fails to read or parse leaves its archive unwritten, and error
// keeps that first reason.
bool BuildOne(const std::filesystem::path& sourcePath, const std::filesystem::path& archivePath, std::string& error) {
    textdata::TextTable table;
    return textdata::ReadTextSourceFile(sourcePath.string(), table, error) &&
           datafile::WriteFileAtomically(archivePath.string(), textdata::LayOutTextArchive(table.texts), error);
}

}  // namespace

bool BuildTextArchives(const std::string& sourceDir, const std::string& gameDir, std::string& error) {
    const std::filesystem::path texts = std::filesystem::path(sourceDir) / "texts";
    const std::filesystem::path resource = std::filesystem::path(gameDir) / "resource";
    return BuildOne(texts / "game.txt", resource / "karvel.str", error) &&
           BuildOne(texts / "tooltips.txt", resource / "tooltips.str", error);
}
