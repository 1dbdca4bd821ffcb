#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace {
using namespace platform::audio;

// Waits until the device has mixed another block: the looping probe voice has moved on. The limit only
// ends a test whose device has stopped.
void WaitForTheDevice(VoiceId probe) {
    const size_t before = GetPosition(probe);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (GetPosition(probe) == before && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_NE(GetPosition(probe), before) << "the device mixes no more";
}

// The dummy device mixes on its own thread while the main thread uses each voice operation, with a mix of
// the device between any two of them: under the thread sanitizer an operation that skips the mixer's lock
// is reported, whichever side touches the voice first.
TEST(AudioThreadTest, EveryVoiceOperationIsSafeWhileTheDeviceMixes) {
    platform::clock::UseReal();
    ASSERT_TRUE(Open(Backend::Device));
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->samples.assign(2 * kOutputRate / 10, 1000);
    const VoiceId probe = CreateVoice(pcm);
    ASSERT_TRUE(Play(probe, true));
    const std::vector<int16_t> block(2 * 2205, 500);
    VoiceId voice = 0, stream = 0;

    const std::function<void()> operations[] = {
        [&] { ASSERT_NE(voice = CreateVoice(pcm), 0u); },
        [&] { ASSERT_NE(stream = CreateStream(2, 22050, 8820), 0u); },
        [&] { EXPECT_TRUE(Play(voice, true)); },
        [&] { EXPECT_TRUE(Play(stream, false)); },
        [&] { EXPECT_EQ(WriteStream(stream, block.data(), 2205), 2205u); },
        [&] { EXPECT_TRUE(SetGain(voice, 0.5f)); },
        [&] { EXPECT_TRUE(SetPan(voice, -0.5f)); },
        [&] { EXPECT_TRUE(SetRate(voice, 22050)); },
        [&] { EXPECT_TRUE(SetPosition(voice, 10)); },
        [&] { EXPECT_TRUE(IsPlaying(voice)); },  // a looping voice plays on
        [&] { EXPECT_GT(GetPosition(voice), 0u); },
        [&] { EXPECT_LT(StreamQueued(stream), 2205u); },
        [&] { EXPECT_GT(GetPosition(stream), 0u); },
        [&] { EXPECT_TRUE(Stop(voice)); },
        [&] { DestroyVoice(voice); },
        [&] { DestroyVoice(stream); },
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& operation : operations) {
            operation();
            WaitForTheDevice(probe);
        }
    DestroyVoice(probe);
    Close();
    EXPECT_FALSE(IsOpen());
}

// SDL shows its message box on X from a forked child, while the device thread goes on mixing. The child
// must not start with the output's lock held by a thread it lacks: its exit handlers stop the music.
TEST(AudioThreadTest, AChildForkedWhileAnotherThreadMixesCanStillUseTheOutput) {
    ASSERT_TRUE(Open(Backend::Null));
    const VoiceId stream = CreateStream(2, kOutputRate, 4096);
    ASSERT_NE(stream, 0u);
    std::atomic<bool> stop{false};
    std::thread mixing([&] {
        std::vector<int16_t> out(2 * 256);
        while (!stop) MixInto(out.data(), 256);
    });
    int stuck = 0;
    for (int i = 0; i < 100 && stuck == 0; ++i) {
        const pid_t child = fork();
        if (child == 0) _exit(SetGain(stream, 0.5f) ? 0 : 2);
        ASSERT_GT(child, 0);
        int status = -1;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= limit) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                ++stuck;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (stuck == 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << i;
        }
    }
    stop = true;
    mixing.join();
    EXPECT_EQ(stuck, 0) << "a forked child waited for ever on the output's lock";
    Close();
}

}  // namespace
