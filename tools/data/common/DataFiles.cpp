/*
 * Reads whole files into strings and writes whole buffers to disk. Both WriteFileAtomically
 * overloads pass their bytes to WriteBytes, which fills a ".tmp" file and then renames it over the
 * target.
 */
#include "DataFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace datafile {

namespace {

bool WriteBytes(const std::string& path, const void* bytes, size_t size, std::string& error) {
    std::error_code ec;
    const std::filesystem::path target(path);
    // A bare file name has no parent, and there is then no folder to create.
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec) {
            error = "cannot create " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        error = "cannot write " + temp;
        return false;
    }
    bool ok = std::fwrite(bytes, 1, size, f) == size;
    // Buffered bytes may fail to reach the disk only at closing, so its result counts too. fclose
    // stands first so that it runs even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        error = "cannot write " + temp;
        return false;
    }
    // The target is touched only here, once the new content is complete.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::remove(temp.c_str());
        error = "cannot rename " + temp + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    return WriteBytes(path, bytes.data(), bytes.size(), error);
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
    return WriteBytes(path, text.data(), text.size(), error);
}

}  // namespace datafile
