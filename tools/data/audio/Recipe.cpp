/*
 * Splits recipe text into sections of key=value lines and gives typed access to the values of one
 * line. ParseRecipes checks just the form of the text, since the words and keys that are allowed
 * differ between kinds of recipe. The code using a line builds a RecipeValues with its own key
 * list, reads the values with fallbacks, and calls Check afterwards, because a malformed number is
 * noticed only when it is read.
 */
#include "Recipe.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "SourceLines.h"

namespace audiodata {

bool ParseRecipes(const std::string& text, const std::string& sourceName, std::vector<RecipeSection>& sections,
                  std::string& error) {
    sections.clear();
    // Returning false from the callback ends the parse with error set. The line must hold
    // something besides spaces and tabs, or first would be npos and not a valid index.
    return datafile::ForEachSourceLine(text, [&](const std::string& line, int lineNumber) {
        const size_t first = line.find_first_not_of(" \t");
        const std::string where = datafile::SourcePlace(sourceName, lineNumber);
        if (line[first] == '[') {
            const size_t close = line.find(']', first);
            if (close == std::string::npos || close == first + 1) {
                error = where + "a section header is \"[file name]\"";
                return false;
            }
            sections.push_back({line.substr(first + 1, close - first - 1), {}, lineNumber});
            return true;
        }
        if (sections.empty()) {
            error = where + "a recipe line before the first section";
            return false;
        }
        std::istringstream tokens(line);
        RecipeLine parsed;
        parsed.lineNumber = lineNumber;
        tokens >> parsed.word;
        std::string token;
        while (tokens >> token) {
            // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c", while "=5" and
            // "gain=" fail. Tokens end at white space, so a value cannot contain spaces.
            const size_t eq = token.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == token.size()) {
                error = where + "expected key=value, found \"" + token + "\"";
                return false;
            }
            // A key repeated on one line keeps its last value.
            parsed.values[token.substr(0, eq)] = token.substr(eq + 1);
        }
        sections.back().lines.push_back(std::move(parsed));
        return true;
    });
}

// Keeps a reference to the line, which must outlive this object. Only the first problem is kept,
// and unknown keys are found here, so they win over malformed numbers.
RecipeValues::RecipeValues(const RecipeLine& line, std::vector<std::string> allowedKeys)
    : line_(line), allowed_(std::move(allowedKeys)) {
    for (const auto& [key, value] : line_.values) {
        if (std::find(allowed_.begin(), allowed_.end(), key) == allowed_.end() && problem_.empty()) {
            problem_ = "unknown key \"" + key + "\" for \"" + line_.word + "\"";
        }
    }
}

double RecipeValues::Number(const std::string& key, double fallback) {
    const auto it = line_.values.find(key);
    if (it == line_.values.end()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(it->second.c_str(), &end);
    // The whole value has to parse: "5s" stops at the "s" and is refused. The fallback is returned
    // so the caller can read on and test once with Check.
    if (end == it->second.c_str() || *end != '\0') {
        if (problem_.empty()) problem_ = "\"" + key + "\" is not a number: " + it->second;
        return fallback;
    }
    return value;
}

std::string RecipeValues::Word(const std::string& key, const std::string& fallback) {
    const auto it = line_.values.find(key);
    return it == line_.values.end() ? fallback : it->second;
}

bool RecipeValues::Check(const std::string& where, std::string& error) const {
    if (problem_.empty()) return true;
    error = datafile::SourcePlace(where, line_.lineNumber) + problem_;
    return false;
}

}  // namespace audiodata
