#include "BuildTextArchives.h"

#include <filesystem>
#include <fstream>

#include "TextArchiveWriter.h"
#include "TextSource.h"

namespace {

bool BuildOne(const std::string& sourcePath, const std::filesystem::path& archivePath, std::string& error) {
    textdata::TextTable table;
    if (!textdata::ReadTextSourceFile(sourcePath, table, error)) return false;
    const std::vector<uint8_t> bytes = textdata::LayOutTextArchive(table.texts);
    std::ofstream file(archivePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) {
        error = "cannot write " + archivePath.string();
        return false;
    }
    return true;
}

}  // namespace

bool BuildTextArchives(const std::string& sourceDir, const std::string& gameDir, std::string& error) {
    const std::filesystem::path resource = std::filesystem::path(gameDir) / "resource";
    std::error_code ec;
    std::filesystem::create_directories(resource, ec);
    if (ec) {
        error = "cannot create " + resource.string() + ": " + ec.message();
        return false;
    }
    const std::filesystem::path texts = std::filesystem::path(sourceDir) / "texts";
    return BuildOne((texts / "game.txt").string(), resource / "karvel.str", error) &&
           BuildOne((texts / "tooltips.txt").string(), resource / "tooltips.str", error);
}
