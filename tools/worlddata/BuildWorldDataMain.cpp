// karvel-worlddata SOURCE_DIR OUT_FILE: writes the world data file from the stand-in world's sources.
#include <cstdio>
#include <string>

#include "WorldDataWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: karvel-worlddata SOURCE_DIR OUT_FILE\n");
        return 2;
    }
    std::string error;
    if (!worlddata::BuildWorldData(argv[1], argv[2], error)) {
        std::fprintf(stderr, "karvel-worlddata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
