// karvel-world --data DIR --seed N --weeks W: runs the world headless for W weeks from seed N with four
// computer houses and prints a summary, ending with the hash of the packed houses and cities. Exits 1
// naming the week and the invariant when one breaks or the house that got stuck, 2 on a usage or set-up
// fault.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "WorldRunner.h"

namespace {

bool ParseNumber(const char* text, uint64_t max, uint64_t& out) {
    if (text == nullptr || *text < '0' || *text > '9') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || v > max) return false;
    out = v;
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: karvel-world --data DIR --seed N --weeks W\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* data = nullptr;
    uint64_t seed = 0, weeks = 0;
    bool haveSeed = false, haveWeeks = false;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return Usage();
        const char* value = argv[i + 1];
        if (std::strcmp(argv[i], "--data") == 0) {
            data = value;
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            if (!ParseNumber(value, UINT32_MAX, seed)) return Usage();
            haveSeed = true;
        } else if (std::strcmp(argv[i], "--weeks") == 0) {
            if (!ParseNumber(value, 1000000, weeks)) return Usage();
            haveWeeks = true;
        } else {
            return Usage();
        }
    }
    if (data == nullptr || !haveSeed || !haveWeeks) return Usage();

    const worldrunner::RunResult result = worldrunner::RunWorld(data, uint32_t(seed), int32_t(weeks));
    if (!result.setUp) {
        std::fprintf(stderr, "karvel-world: %s\n", result.error.c_str());
        return 2;
    }
    std::printf("seed %" PRIu64 ", %d of %" PRIu64 " weeks run\n", seed, result.weeksRun, weeks);
    std::fputs(worldrunner::Summary().c_str(), stdout);
    std::fputs(result.watch.Table().c_str(), stdout);
    if (!result.error.empty()) std::printf("invariant broken in %s\n", result.error.c_str());
    if (!result.stuck.empty()) std::printf("stuck: %s\n", result.stuck.c_str());
    std::printf("hash: %016" PRIx64 "\n", result.hash);
    const std::string& failure = result.error.empty() ? result.stuck : result.error;
    if (!failure.empty()) {
        std::fprintf(stderr, "karvel-world: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
