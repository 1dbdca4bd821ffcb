/*
 * Checks the order of calls that a MIDI song makes on the synthesiser, using a fake device that
 * writes each call to a log. The fixture installs the fake before a song is opened, and the tests
 * compare the whole log, so an extra, missing or misplaced call fails them. Handles are fixed
 * numbers: 1 for the performance, 2 for the loader, 3 for the segment and 4 for a segment that
 * plays. A handle of 0 means that the step was refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/QavMidi.h"
#include "platform/Clock.h"
#include "platform/media/MidiDevice.h"

namespace {

using platform::midi::Handle;

// A synthesiser that makes what it is asked for, refuses one step when told to, and logs every call.
class FakeMidiDevice final : public platform::midi::Device {
public:
    std::string refuse;  // the call to refuse
    bool loads = true;
    std::vector<std::string> log;

    Handle CreatePerformance() override { return Make("performance", 1); }
    bool InitPerformance(Handle p, bool onSound) override {
        return Make(std::string("init ") + std::to_string(p) + (onSound ? " on sound" : " own output"), 1) != 0;
    }
    bool AddDefaultPort(Handle p) override { return Make("port " + std::to_string(p), 1) != 0; }
    Handle CreateLoader() override { return Make("loader", 2); }
    Handle LoadSegment(Handle loader, const char* path) override {
        log.push_back("load " + std::to_string(loader) + " " + path);
        // Loading has its own switch, because a song that cannot be loaded is not an error of the
        // device and Open treats it differently.
        return loads ? 3 : 0;
    }
    void SetStandardMidiFile(Handle s, Handle p) override { Log("smf", s, p); }
    void Download(Handle s, Handle p) override { Log("download", s, p); }
    void SetRepeats(Handle s, uint32_t repeats) override { Log("repeats", s, repeats); }
    Handle PlaySegment(Handle p, Handle s) override {
        Log("play", p, s);
        return 4;
    }
    void StopSegment(Handle p, Handle s) override { Log("stop", p, s); }
    void SetMasterVolume(Handle p, int32_t volume) override { Log("volume", p, static_cast<uint32_t>(volume)); }
    void Release(Handle object) override { log.push_back("release " + std::to_string(object)); }

private:
    // The call is logged before it is refused, so the refused step is the last one in the log. The
    // match is by prefix: "init" also refuses "init 1 own output". An empty string is a prefix of
    // everything, hence the extra test that lets it refuse nothing.
    Handle Make(const std::string& call, Handle handle) {
        log.push_back(call);
        return call.rfind(refuse, 0) == 0 && !refuse.empty() ? 0 : handle;
    }
    void Log(const char* call, uint32_t a, uint32_t b) {
        // The cast back to signed makes a volume of -100 appear as "-100" and not as a large
        // positive number.
        log.push_back(std::string(call) + " " + std::to_string(a) + " " + std::to_string(static_cast<int32_t>(b)));
    }
};

class QavMidiTest : public ::testing::Test {
protected:
    void SetUp() override { platform::midi::Install(&device_); }
    // Songs are locals of the test body, so they are closed before the device is taken away.
    void TearDown() override { platform::midi::Install(nullptr); }
    FakeMidiDevice device_;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(QavMidiTest, OpenReportsTheFirstStepThatFailsAndCloseReleasesWhatWasMade) {
    const struct {
        const char* refuse;
        Log open;
    } cases[] = {{"performance", {"performance"}},
                 {"init", {"performance", "init 1 own output"}},
                 {"port", {"performance", "init 1 own output", "port 1"}},
                 {"loader", {"performance", "init 1 own output", "port 1", "loader"}}};
    for (const auto& c : cases) {
        device_.refuse = c.refuse;
        device_.log.clear();
        QAV_MIDI midi;
        EXPECT_EQ(midi.Open("song.mid", nullptr), QAV_ERR_DEVICE) << c.refuse;
        EXPECT_EQ(device_.log, c.open) << c.refuse;
        // Clearing the log here leaves only the calls of Close to compare.
        device_.log.clear();
        midi.Close();
        // When the performance itself is refused there is nothing to release; in the other three
        // cases it is the one object made so far.
        const Log released = std::string(c.refuse) == "performance" ? Log{} : Log{"release 1"};
        EXPECT_EQ(device_.log, released) << c.refuse;
    }
}

TEST_F(QavMidiTest, PlaysTheLoadedSegmentWithFiveRepeatsAndItsVolume) {
    platform::clock::UseFake(0);
    // With an open sound object the performance is set up on it, which the log shows as "on sound"
    // instead of "own output".
    QAV_SOUND sound;
    ASSERT_EQ(sound.Open(platform::audio::Backend::Null), QAV_OK);
    {
        QAV_MIDI midi;
        EXPECT_EQ(midi.Open("song.mid", &sound), QAV_OK);
        EXPECT_TRUE(midi.HasSegment());
        midi.Play(0);
        midi.SetVolume(0.5f);
        // Above full volume the value is held at 0, while 0.5 before it gives -100.
        midi.SetVolume(2.0f);
        midi.Stop();
    }  // the destructor closes
    // Release runs in the reverse order of creation: segment, loader, performance. The handle 4
    // that Play received is not released.
    const Log expected = {"performance", "init 1 on sound", "port 1", "loader", "load 2 song.mid", "smf 3 1",
                          "download 3 1", "repeats 3 5", "play 1 3", "volume 1 -100", "volume 1 0", "stop 1 3",
                          "release 3", "release 2", "release 1"};
    EXPECT_EQ(device_.log, expected);
    sound.Close();
    platform::clock::UseReal();
}

TEST_F(QavMidiTest, WithoutASegmentPlayStopAndVolumeDoNothing) {
    device_.loads = false;
    QAV_MIDI midi;
    // A song that fails to load still opens with QAV_OK, so HasSegment is the way to tell.
    EXPECT_EQ(midi.Open("broken.mid", nullptr), QAV_OK);
    EXPECT_FALSE(midi.HasSegment());
    device_.log.clear();
    midi.Play(1);
    midi.Stop();
    midi.SetVolume(0.5f);
    EXPECT_TRUE(device_.log.empty());
}

// Runs without the fixture, so no fake device is installed.
TEST(QavMidiSystemTest, NoSynthesiserHereReportsNoDevice) {
    QAV_MIDI midi;
    EXPECT_EQ(midi.Open("song.mid", nullptr), QAV_ERR_DEVICE);
    EXPECT_FALSE(midi.HasSegment());
    midi.Play(0);
    midi.Close();
}
