#pragma once
#include <string>
#include <vector>

// Remembers, in a small file beside the outputs, which recipe a folder of generated files was made from.
namespace audiodata {

// Raise when the synthesis or encoding changes, so existing outputs are made again.
constexpr int kGeneratorVersion = 1;

std::string RecipeStamp(const std::string& recipeText);

// True when stampPath holds stamp and every output exists.
bool IsUpToDate(const std::string& stampPath, const std::string& stamp, const std::vector<std::string>& outputs);

bool WriteStamp(const std::string& stampPath, const std::string& stamp, std::string& error);

}  // namespace audiodata
