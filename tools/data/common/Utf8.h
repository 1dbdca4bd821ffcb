#pragma once
#include <cstddef>
#include <string_view>

namespace datafile {

// Decodes the UTF-8 character at pos and moves pos past it; false for a malformed sequence, pos unchanged.
bool DecodeUtf8At(std::string_view text, size_t& pos, char32_t& ch);

}  // namespace datafile
