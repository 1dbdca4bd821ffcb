// The wording a count takes: the singular for one, the plural for every other count, as the text source
// words them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "shell/CountedTexts.h"

namespace {

// The game texts by number, as the source lists them (marks left as written).
std::map<int32_t, std::string> GameTexts() {
    std::map<int32_t, std::string> texts;
    std::ifstream in(std::string(KARVEL_SOURCE_DATA_DIR) + "/texts/game.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int32_t number = 0;
        std::string rest;
        if (!(fields >> number)) continue;
        std::getline(fields >> std::ws, rest);
        texts[number] = rest;
    }
    return texts;
}

}  // namespace

TEST(CountedTexts, OneTakesTheSingularEveryOtherCountThePlural) {
    const std::map<int32_t, std::string> texts = GameTexts();
    const struct {
        int32_t text;
        int64_t count;
        const char* drawn;
    } cases[] = {
        {113, 0, "{sp}Wochen"}, {113, 1, "{sp}Woche"}, {113, 2, "{sp}Wochen"}, {113, 23, "{sp}Wochen"},
        {112, 1, "{sp}Jahr"},   {112, 2, "{sp}Jahre"}, {112, 10, "{sp}Jahre"},
        {104, 1, "{sp}Punkt"},  {104, 0, "{sp}Punkte"}, {106, 1, "{sp}Punkt"}, {106, 9999999, "{sp}Punkte"},
        {113, -1, "{sp}Wochen"}, {113, 11, "{sp}Wochen"}, {113, 101, "{sp}Wochen"},
        // units that read right with every count
        {100, 1, "{sp}Gulden"}, {103, 1, "{sp}Arbeiter"}, {105, 1, "{sp}Stück"}, {102, 1, "{sp}Pkt."},
        // messages that name weeks or points after their number
        {76, 1, "Sie sind verschuldet! Noch {n} Woche,{br}dann ist Ihr Handelshaus bankrott."},
        {76, 2, "Sie sind verschuldet! Noch {n} Wochen,{br}dann ist Ihr Handelshaus bankrott."},
        {78, 1, "Die Kirche bietet Ihnen einen Auftrag an,{br}noch {n} Woche lang."},
        {79, 1, "Der Wirt bietet Ihnen einen Auftrag an,{br}noch {n} Woche lang."},
        {80, 1, "Der Rat bietet Ihnen einen Auftrag an,{br}noch {n} Woche lang."},
        {80, 3, "Der Rat bietet Ihnen einen Auftrag an,{br}noch {n} Wochen lang."},
        {84, 1, "Auftrag der Kirche verfehlt! Strafe:{br}{n} Gulden und {n} Punkt."},
        {85, 1, "Auftrag des Rats verfehlt! Strafe:{br}{n} Gulden und {n} Punkt."},
        {86, 1, "Auftrag des Wirts verfehlt! Strafe:{br}{n} Gulden und {n} Punkt."},
        {86, 0, "Auftrag des Wirts verfehlt! Strafe:{br}{n} Gulden und {n} Punkte."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text " + std::to_string(c.text) + ", count " + std::to_string(c.count));
        const auto text = texts.find(TextForCount(c.text, c.count));
        ASSERT_NE(text, texts.end());
        EXPECT_EQ(text->second, c.drawn);
    }
}
