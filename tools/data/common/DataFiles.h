#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reading the sources and writing the outputs of the data builder.
namespace datafile {

// The whole file as bytes; false with "cannot read <path>" when it cannot be opened or read.
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

// Writes bytes through a temporary file beside path, creating the folder first, so a failed write leaves an
// earlier file whole.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace datafile
