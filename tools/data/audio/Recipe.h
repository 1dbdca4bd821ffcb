#pragma once
#include <map>
#include <string>
#include <vector>

// Readable recipe files of data/audio: sections "[output file name]", each followed by lines
// "<word> key=value key=value ...". '#' starts a comment line.
namespace audiodata {

struct RecipeLine {
    std::string word;
    std::map<std::string, std::string> values;
    int lineNumber = 0;
};

struct RecipeSection {
    std::string name;  // the output file name, as written between the brackets
    std::vector<RecipeLine> lines;
    int lineNumber = 0;
};

bool ParseRecipes(const std::string& text, const std::string& sourceName, std::vector<RecipeSection>& sections,
                  std::string& error);

// Reads the values of one line and reports unknown keys and malformed numbers, so typos in a recipe fail
// the build instead of being ignored.
class RecipeValues {
public:
    RecipeValues(const RecipeLine& line, std::vector<std::string> allowedKeys);
    double Number(const std::string& key, double fallback);
    std::string Word(const std::string& key, const std::string& fallback);
    // False with a message naming the line when a key is unknown or a number does not parse.
    bool Check(const std::string& where, std::string& error) const;

private:
    const RecipeLine& line_;
    std::vector<std::string> allowed_;
    std::string problem_;
};

}  // namespace audiodata
