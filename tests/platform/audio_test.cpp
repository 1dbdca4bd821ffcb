/*
 * Checks the audio mixer sample by sample, with no sound device. Most tests create a voice from a
 * few samples, play it and pull frames through Mix, so the expected output can be worked out by
 * hand. One lets the fake clock move the voices instead. The fixture opens the null output before
 * each test and closes it afterwards, so no test hears another's voices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace {
using namespace platform::audio;

// Samples are interleaved: with two channels, six values make three frames.
std::shared_ptr<const PcmBuffer> Pcm(int channels, int rate, std::vector<int16_t> samples) {
    auto p = std::make_shared<PcmBuffer>();
    p->channels = channels;
    p->sampleRate = rate;
    p->samples = std::move(samples);
    return p;
}

std::vector<int16_t> Mix(size_t frames) {
    // The filler is not silence, so a frame the mixer leaves unwritten shows up in the comparison.
    std::vector<int16_t> out(frames * 2, 12345);
    MixInto(out.data(), frames);
    return out;
}

// Left channel of a mix (the voices below are centred, so both channels agree unless a test pans).
std::vector<int16_t> Left(const std::vector<int16_t>& stereo) {
    std::vector<int16_t> left;
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is faked before the output opens and stands still until a test advances it, so
        // elsewhere only Mix moves the voices.
        platform::clock::UseFake(5000);
        ASSERT_TRUE(Open(Backend::Null));
    }
    void TearDown() override {
        Close();
        platform::clock::UseReal();
    }
};

TEST_F(AudioTest, OneShotPlaysEachFrameOnceThenStandsAtStart) {
    VoiceId v = CreateVoice(Pcm(1, kOutputRate, {100, -200, 300}));
    ASSERT_NE(v, 0u);
    EXPECT_EQ(Mix(2), (std::vector<int16_t>{0, 0, 0, 0}));  // not playing yet: silence overwrites out
    ASSERT_TRUE(Play(v, false));
    EXPECT_EQ(Mix(5), (std::vector<int16_t>{100, 100, -200, -200, 300, 300, 0, 0, 0, 0}));
    EXPECT_FALSE(IsPlaying(v));
    EXPECT_EQ(GetPosition(v), 0u);
}

TEST_F(AudioTest, LoopWrapsAndStopKeepsPosition) {
    VoiceId v = CreateVoice(Pcm(2, kOutputRate, {1, -1, 2, -2, 3, -3}));
    ASSERT_TRUE(Play(v, true));
    EXPECT_EQ(Mix(4), (std::vector<int16_t>{1, -1, 2, -2, 3, -3, 1, -1}));
    ASSERT_TRUE(Stop(v));
    // Four frames from a loop of three end at frame 1, where the next Play goes on: 2, 3, 1.
    EXPECT_EQ(GetPosition(v), 1u);
    EXPECT_EQ(Left(Mix(2)), (std::vector<int16_t>{0, 0}));
    ASSERT_TRUE(Play(v, true));
    EXPECT_EQ(Left(Mix(3)), (std::vector<int16_t>{2, 3, 1}));
    // Position 3, just past the last frame, is accepted; 4 is refused and leaves the position
    // alone.
    EXPECT_TRUE(SetPosition(v, 3));
    EXPECT_FALSE(SetPosition(v, 4));
    EXPECT_EQ(GetPosition(v), 3u);
}

TEST_F(AudioTest, GainAndPanScaleEachChannel) {
    // Pan weakens only the channel it moves away from: gain 0.5 with pan -0.5 gives 500 left and
    // 250 right. Pan 3 acts as 1, a negative gain as 0, but a gain of 2 does amplify.
    const struct {
        float gain, pan;
        int16_t left, right;
    } cases[] = {
        {1.0f, 0.0f, 1000, 1000}, {0.5f, 0.0f, 500, 500}, {1.0f, 0.5f, 500, 1000}, {1.0f, -1.0f, 1000, 0},
        {0.5f, -0.5f, 500, 250},  {0.0f, 0.0f, 0, 0},     {2.0f, 3.0f, 0, 2000},   {-1.0f, 0.0f, 0, 0},
    };
    for (const auto& c : cases) {
        VoiceId v = CreateVoice(Pcm(1, kOutputRate, {1000}));
        ASSERT_TRUE(SetGain(v, c.gain));
        ASSERT_TRUE(SetPan(v, c.pan));
        Play(v, false);
        auto out = Mix(1);
        EXPECT_EQ(out[0], c.left) << c.gain << " " << c.pan;
        EXPECT_EQ(out[1], c.right) << c.gain << " " << c.pan;
        DestroyVoice(v);
    }
}

TEST_F(AudioTest, RateResamplesWithInterpolation) {
    VoiceId slow = CreateVoice(Pcm(1, kOutputRate / 2, {0, 1000}));
    Play(slow, false);
    // At half rate the voice stands at 0, 0.5, 1 and 1.5: the second value is halfway between its
    // neighbours, and the fourth holds the last sample, which has no successor. The voice has then
    // ended, so it adds nothing to the mix below.
    EXPECT_EQ(Left(Mix(5)), (std::vector<int16_t>{0, 500, 1000, 1000, 0}));

    VoiceId fast = CreateVoice(Pcm(1, kOutputRate, {10, 20, 30, 40, 50}));
    ASSERT_TRUE(SetRate(fast, 2 * kOutputRate));
    EXPECT_FALSE(SetRate(fast, 0));
    Play(fast, false);
    // Double rate takes frames 0, 2 and 4, then silence.
    EXPECT_EQ(Left(Mix(4)), (std::vector<int16_t>{10, 30, 50, 0}));
}

TEST_F(AudioTest, SumSaturatesAtSixteenBits) {
    for (int16_t s : {30000, 30000, -20000})
        Play(CreateVoice(Pcm(2, kOutputRate, {s, static_cast<int16_t>(-s)})), false);
    // The left sum is 40000 and the right -40000, clamped only once all voices are added. Clamping
    // after each voice would give 12767 on the left.
    EXPECT_EQ(Mix(1), (std::vector<int16_t>{32767, -32768}));
}

TEST_F(AudioTest, StreamRingFillsWrapsAndRunsDry) {
    VoiceId s = CreateStream(1, kOutputRate, 4);
    ASSERT_NE(s, 0u);
    const int16_t first[] = {1, 2, 3, 4, 5, 6};
    // The ring holds four frames, so two of the six are turned away.
    EXPECT_EQ(WriteStream(s, first, 6), 4u);
    Play(s, false);
    EXPECT_EQ(Left(Mix(3)), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(StreamQueued(s), 1u);
    const int16_t second[] = {7, 8, 9, 10};
    EXPECT_EQ(WriteStream(s, second, 4), 3u);  // wraps round the ring
    EXPECT_EQ(Left(Mix(6)), (std::vector<int16_t>{4, 7, 8, 9, 0, 0}));
    // A dry stream keeps playing silence, which its position does not count: 3 + 4 = 7 frames. A
    // later write is therefore heard without another Play.
    EXPECT_TRUE(IsPlaying(s));
    EXPECT_EQ(GetPosition(s), 7u);
    EXPECT_FALSE(SetPosition(s, 0));
    EXPECT_EQ(WriteStream(s, second, 1), 1u);
    EXPECT_EQ(Left(Mix(1)), (std::vector<int16_t>{7}));
}

TEST_F(AudioTest, NullBackendPlaysAlongWithTheClock) {
    VoiceId once = CreateVoice(Pcm(1, kOutputRate, std::vector<int16_t>(kOutputRate, 1)));
    VoiceId looped = CreateVoice(Pcm(1, kOutputRate, std::vector<int16_t>(kOutputRate, 1)));
    VoiceId stream = CreateStream(2, kOutputRate, kOutputRate);
    std::vector<int16_t> second(2 * kOutputRate, 7);
    WriteStream(stream, second.data(), kOutputRate);
    Play(once, false);
    Play(looped, true);
    Play(stream, false);
    platform::clock::AdvanceFake(500);
    // Each voice holds one second, so half a second is 22050 frames. After 1.5 seconds the
    // one-shot has ended and gone back to 0, the loop is halfway through its second round, and the
    // stream stopped counting when its data ran out.
    EXPECT_EQ(GetPosition(once), 22050u);
    EXPECT_EQ(StreamQueued(stream), 22050u);
    platform::clock::AdvanceFake(1000);
    EXPECT_FALSE(IsPlaying(once));
    EXPECT_EQ(GetPosition(once), 0u);
    EXPECT_EQ(GetPosition(looped), 22050u);
    EXPECT_EQ(GetPosition(stream), size_t{kOutputRate});
}

TEST_F(AudioTest, VoicesNeedAnOpenOutputAndAValidFormat) {
    EXPECT_EQ(CreateVoice(Pcm(3, kOutputRate, {1, 2, 3})), 0u);
    EXPECT_EQ(CreateVoice(Pcm(1, 0, {1})), 0u);
    EXPECT_EQ(CreateVoice(nullptr), 0u);
    EXPECT_EQ(CreateStream(2, kOutputRate, 0), 0u);
    VoiceId v = CreateVoice(Pcm(1, kOutputRate, {1}));
    ASSERT_NE(v, 0u);
    EXPECT_FALSE(Open(Backend::Null));
    Close();
    EXPECT_FALSE(Play(v, false));
    EXPECT_EQ(CreateVoice(Pcm(1, kOutputRate, {1})), 0u);
    ASSERT_TRUE(Open(Backend::Null));
    // An id from before Close stays dead after the output is opened again.
    EXPECT_FALSE(IsPlaying(v));
    EXPECT_FALSE(Play(v, false));
}
}  // namespace
