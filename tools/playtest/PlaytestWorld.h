#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The world values a play-test script reads (expect) and the fixtures it sets (set), by name; the names
// are listed in PlaytestScript.h.

// How many numbers follow the name: for reading its indices, for setting the indices and the values.
// -1 for a name the table does not hold.
int ReadableValueArguments(std::string_view name);
int SettableValueArguments(std::string_view name);

// Reads the value; false, with the problem named and nothing read, for an unknown name, a wrong number of
// indices or an index out of range.
bool ReadWorldValue(std::string_view name, std::span<const int32_t> args, int64_t& value,
                    std::string& problem);
// Sets the value through the world's operations; false, with the problem named, as above or when the
// operation refuses it.
bool SetWorldValue(std::string_view name, std::span<const int32_t> args, std::string& problem);
