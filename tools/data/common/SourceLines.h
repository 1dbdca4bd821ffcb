#pragma once
#include <functional>
#include <string>
#include <string_view>

// The line-based sources under data/: one record a line, '#' comment lines and blank lines skipped.
namespace datafile {

// Calls visit(line, number) for every line that holds more than blanks and is no comment (its first character
// other than a space, tab or carriage return is '#'), with a trailing carriage return dropped; number counts
// every line from 1. Stops and returns false as soon as visit does.
bool ForEachSourceLine(std::string_view text, const std::function<bool(const std::string& line, int number)>& visit);

// "source:number: ", the start of a message about a line of a source.
std::string SourcePlace(const std::string& source, int number);

}  // namespace datafile
