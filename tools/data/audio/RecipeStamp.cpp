/*
 * Builds a one-line stamp from the generator version and a hash of the recipe text, and compares
 * it with the stamp stored beside the outputs.
 */
#include "RecipeStamp.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "DataFiles.h"

namespace audiodata {

std::string RecipeStamp(const std::string& recipeText) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    // The unsigned char matters: a signed one would sign-extend bytes above 127 and give another
    // hash.
    for (unsigned char c : recipeText) hash = (hash ^ c) * 1099511628211ull;
    char text[64];
    std::snprintf(text, sizeof text, "generator %d recipe %016" PRIx64, kGeneratorVersion, hash);
    return text;
}

bool IsUpToDate(const std::string& stampPath, const std::string& stamp, const std::vector<std::string>& outputs) {
    std::string content, unread;
    // A stamp that cannot be read means the outputs are out of date, not an error, so its message
    // is dropped.
    if (!datafile::ReadTextFile(stampPath, content, unread) || content != stamp) return false;
    for (const std::string& output : outputs) {
        if (!std::filesystem::exists(output)) return false;
    }
    return true;
}

bool WriteStamp(const std::string& stampPath, const std::string& stamp, std::string& error) {
    return datafile::WriteFileAtomically(stampPath, stamp, error);
}

}  // namespace audiodata
