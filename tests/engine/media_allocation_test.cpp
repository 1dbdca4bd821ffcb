// FFmpeg's allocations are watched by standing in for posix_memalign, which its av_malloc calls: the
// largest block asked for while a hostile file is opened stays within the media layer's cap. (Built only
// without sanitizers, whose allocators stand in for the same function.)
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "HostileMediaFiles.h"
#include "platform/media/AudioDecoder.h"
#include "platform/media/MediaLimits.h"

namespace {
std::atomic<size_t> largestRequest{0};
}

extern "C" int posix_memalign(void** block, size_t alignment, size_t size) {
    using Real = int (*)(void**, size_t, size_t);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "posix_memalign"));
    size_t seen = largestRequest.load();
    while (size > seen && !largestRequest.compare_exchange_weak(seen, size)) {
    }
    return real(block, alignment, size);
}

TEST(MediaAllocationTest, ATagThatClaimsGigabytesIsNotGivenThem) {
    const std::vector<uint8_t> bytes = HostileMedia("mp3-tag-claims-2gb.mp3");
    ASSERT_FALSE(bytes.empty());
    platform::media::AudioDecoder decoder;
    largestRequest = 0;
    EXPECT_FALSE(decoder.Open(
        platform::media::MediaBytes{bytes.data(), bytes.size(), platform::media::MediaKind::Mp3}));
    EXPECT_GT(largestRequest.load(), 0u) << "FFmpeg's allocations are seen";
    EXPECT_LE(largestRequest.load(), platform::media::kMaxAllocation);
}
