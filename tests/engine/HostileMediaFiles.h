#pragma once
// The minimised hostile media files the fuzz targets found, read from tests/fuzz/regressions/media.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string HostileMediaPath(const std::string& name) {
    return std::string(KARVEL_MEDIA_REGRESSIONS) + "/" + name;
}

inline std::vector<uint8_t> HostileMedia(const std::string& name) {
    std::ifstream in(HostileMediaPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
