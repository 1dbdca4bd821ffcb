/*
 * Runs the CD player against a fake drive that succeeds or fails as a test tells it and logs the
 * calls it gets, so that tests can compare the order of drive commands as well as the result
 * codes. Opening the player opens the drive, sets the time format and then searches the mixers for
 * a CD volume control. Playing, stopping and closing depend on the device id and the current track
 * that the player keeps. The last two tests do without the fake: one asks the real system for a
 * drive, the other checks how the input object is created.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/QavCdAudio.h"
#include "engine/QavInput.h"
#include "platform/media/CdAudioDevice.h"
#include "platform/media/InputSystem.h"

namespace {

using platform::cdaudio::MixerControl;

// The line is given apart from the mixer's own line, so a test can place a control that belongs to
// another line. strncpy stops one character short of the array and leaves its last byte alone.
MixerControl Control(uint32_t line, const char* name, int32_t minimum, int32_t maximum) {
    MixerControl c;
    c.lineId = line;
    std::strncpy(c.shortName, name, sizeof(c.shortName) - 1);
    c.minimum = minimum;
    c.maximum = maximum;
    return c;
}

// Kept an aggregate so that test tables can list readable, hasLine, lineId and controls in this
// order. A control's id is its index in controls.
struct FakeMixer {
    bool readable = true;
    bool hasLine = true;
    uint32_t lineId = 0;
    std::vector<MixerControl> controls;
};

// A drive and mixers that do what they are told and log every call.
class FakeCdDevice final : public platform::cdaudio::Device {
public:
    // By default every step succeeds; a test clears one flag to make that step fail.
    bool opens = true, takesTimeFormat = true, plays = true, closes = true;
    uint32_t tracks = 10;
    std::vector<FakeMixer> mixers;
    std::vector<std::string> log;

    // Logged before the outcome is decided, so a refused open still shows. The other calls accept
    // only the id 5 handed out here, which exposes a player that uses a stale or unset id.
    bool Open(uint32_t& id) override {
        log.push_back("open");
        if (!opens) return false;
        id = 5;
        return true;
    }
    // Not logged, so the expected logs have no entry between "open" and the mixer calls.
    bool SetTrackTimeFormat(uint32_t id) override { return id == 5 && takesTimeFormat; }
    bool TrackCount(uint32_t id, uint32_t& count) override {
        count = tracks;
        return id == 5;
    }
    // Track numbers arrive as bytes, so the log shows what is left after narrowing: 259 is logged
    // as 3 and -1 as 255.
    bool Play(uint32_t id, uint8_t from, bool hasTo, uint8_t to) override {
        log.push_back("play " + std::to_string(from) + (hasTo ? " to " + std::to_string(to) : " to end"));
        return id == 5 && plays;
    }
    bool Stop(uint32_t id) override {
        log.push_back("stop");
        return id == 5;
    }
    bool Close(uint32_t id) override {
        log.push_back("close");
        return id == 5 && closes;
    }
    uint32_t MixerCount() override { return static_cast<uint32_t>(mixers.size()); }
    bool MixerReadable(uint32_t m) override { return mixers[m].readable; }
    // Line and count are filled in even when the result is false, so the player has to go by the
    // result.
    bool CompactDiscLine(uint32_t m, uint32_t& line, uint32_t& count) override {
        log.push_back("line " + std::to_string(m));
        line = mixers[m].lineId;
        count = static_cast<uint32_t>(mixers[m].controls.size());
        return mixers[m].hasLine;
    }
    bool ControlById(uint32_t m, uint32_t id, MixerControl& control) override {
        if (id >= mixers[m].controls.size()) return false;
        control = mixers[m].controls[id];
        return true;
    }
    // The log entry names mixer and control, which is how a test sees the control that was chosen.
    bool ReadControlValue(uint32_t m, uint32_t id, uint32_t& value) override {
        log.push_back("value " + std::to_string(m) + ":" + std::to_string(id));
        value = 0;
        return true;
    }
};

class QavCdAudioTest : public ::testing::Test {
protected:
    // The platform layer keeps a pointer to a member of this fixture, so TearDown has to take it
    // out before the fixture is destroyed.
    void SetUp() override { platform::cdaudio::Install(&device_); }
    void TearDown() override { platform::cdaudio::Install(nullptr); }
    FakeCdDevice device_;
};

}  // namespace

TEST_F(QavCdAudioTest, FieldsStartZeroedAndAPlayerWithoutDriveRefuses) {
    QAV_CDAUDIO cd;
    EXPECT_EQ(cd.DeviceId(), 0u);
    EXPECT_EQ(cd.MixerLineId(), 0u);
    EXPECT_EQ(cd.CurrentTrack(), 0u);
    EXPECT_EQ(cd.TrackCount(), 0u);
    device_.opens = false;
    EXPECT_EQ(cd.Open(), QAV_ERR_DEVICE);
    EXPECT_EQ(cd.PlayTrack(1), QAV_ERR_CD_PLAY);
    EXPECT_EQ(cd.Stop(), QAV_ERR_DEVICE);
    EXPECT_EQ(cd.Close(), QAV_OK);
    // Only the open attempt reached the drive: with the id still 0, playing, stopping and closing
    // send no command.
    EXPECT_EQ(device_.log, std::vector<std::string>{"open"});
}

TEST_F(QavCdAudioTest, RefusedTimeFormatClosesTheDevice) {
    device_.takesTimeFormat = false;
    QAV_CDAUDIO cd;
    EXPECT_EQ(cd.Open(), QAV_ERR_DEVICE);
    // After a refused time format the id is kNone, not the 0 of a player that never got a drive.
    EXPECT_EQ(cd.DeviceId(), QAV_CDAUDIO::kNone);
    EXPECT_EQ(cd.PlayTrack(1), QAV_ERR_CD_PLAY) << "the device is gone";
}

TEST_F(QavCdAudioTest, PlayTrackPlaysOneTrackOrToTheEndOfTheDisc) {
    // A track plays up to the start of the next one if there is a next one, otherwise to the end
    // of the disc. The comparison uses the full number: 259 becomes byte 3 but is beyond 10
    // tracks, so it plays "3 to end" and not "3 to 4".
    const struct {
        uint32_t tracks;
        int32_t track;
        const char* play;
    } cases[] = {{10, 3, "play 3 to 4"},     {3, 3, "play 3 to end"},    {10, 9, "play 9 to 10"},
                 {10, 259, "play 3 to end"}, {10, -1, "play 255 to end"}, {0, 1, "play 1 to end"}};
    for (const auto& c : cases) {
        device_.tracks = c.tracks;
        device_.log.clear();
        QAV_CDAUDIO cd;
        ASSERT_EQ(cd.Open(), QAV_OK);
        cd.Stop();  // the zeroed current track counts as playing once
        device_.log.clear();
        EXPECT_EQ(cd.PlayTrack(c.track), QAV_OK) << c.track;
        // The current track keeps the number as asked for, 259 and not 3.
        EXPECT_EQ(cd.CurrentTrack(), static_cast<uint32_t>(c.track));
        EXPECT_EQ(device_.log, std::vector<std::string>{c.play}) << c.track;
    }
}

TEST_F(QavCdAudioTest, StopCloseAndRefusedPlays) {
    QAV_CDAUDIO cd;
    ASSERT_EQ(cd.Open(), QAV_OK);
    EXPECT_EQ(cd.PlayTrack(2), QAV_OK);
    // A track is playing, so a stop goes out before the new play command.
    EXPECT_EQ(cd.PlayTrack(4), QAV_OK);
    EXPECT_EQ(cd.Stop(), QAV_OK);
    EXPECT_EQ(cd.CurrentTrack(), QAV_CDAUDIO::kNone);
    EXPECT_EQ(cd.Stop(), QAV_OK) << "nothing plays: no command";
    device_.plays = false;
    // The refused play leaves no current track, which is why no stop precedes "play 6 to 7" in the
    // log.
    EXPECT_EQ(cd.PlayTrack(5), QAV_ERR_CD_PLAY);
    EXPECT_EQ(cd.CurrentTrack(), QAV_CDAUDIO::kNone);
    device_.plays = true;
    EXPECT_EQ(cd.PlayTrack(6), QAV_OK);
    // Closing during play stops the track first, then closes the drive.
    EXPECT_EQ(cd.Close(), QAV_OK);
    EXPECT_EQ(cd.DeviceId(), QAV_CDAUDIO::kNone);
    EXPECT_EQ(cd.PlayTrack(1), QAV_ERR_CD_PLAY) << "a closed player cannot play";
    // The last entry shows that a closed player still sends its play command; it fails because the
    // id is no longer 5.
    const std::vector<std::string> expected = {"open", "stop", "play 2 to 3", "stop", "play 4 to 5", "stop",
                                               "play 5 to 6", "play 6 to 7", "stop", "close", "play 1 to 2"};
    EXPECT_EQ(device_.log, expected);
}

TEST_F(QavCdAudioTest, MixerLookUpTakesTheFirstCdVolumeControl) {
    const struct {
        const char* what;
        std::vector<FakeMixer> mixers;
        QavErrorCode result;
        uint32_t line;
        std::vector<std::string> calls;  // mixer calls after "open"
    } cases[] = {
        {"no mixer", {}, QAV_OK, QAV_CDAUDIO::kNone, {}},
        {"second mixer",
         {{false, true, 1, {Control(1, "CD Volume", 0, 100)}},
          {true, true, 7, {Control(6, "CD Volume", 0, 9), Control(7, "Master", 0, 9), Control(7, "CD Volume", 0, 65535)}},
          {true, true, 8, {Control(8, "CD Volume", 0, 100)}}},
         QAV_OK,
         7,
         {"line 1", "value 1:2"}},
        {"line without controls or match",
         {{true, true, 3, {}}, {true, false, 4, {Control(4, "CD Volume", 0, 1)}}, {true, true, 5, {Control(5, "Wave", 0, 1)}}},
         QAV_OK,
         0,
         {"line 0", "line 1", "line 2"}},
        {"empty range", {{true, true, 2, {Control(2, "CD Volume", 0, 0)}}}, QAV_ERR_DEVICE, 2, {"line 0", "value 0:0"}},
        {"reversed range", {{true, true, 2, {Control(2, "CD Volume", 9, 9)}}}, QAV_ERR_DEVICE, 2, {"line 0", "value 0:0"}},
    };
    for (const auto& c : cases) {
        device_.mixers = c.mixers;
        device_.log.clear();
        QAV_CDAUDIO cd;
        EXPECT_EQ(cd.Open(), c.result) << c.what;
        EXPECT_EQ(cd.MixerLineId(), c.line) << c.what;
        // The drive stays open even when the mixer search ends in an error.
        EXPECT_EQ(cd.DeviceId(), 5u) << c.what;
        std::vector<std::string> calls = c.calls;
        calls.insert(calls.begin(), "open");
        EXPECT_EQ(device_.log, calls) << c.what;
    }
}

// Uses no fixture, so the platform's own device answers; a machine with a drive would give another
// result and skips the test.
TEST(QavCdAudioSystemTest, NoDriveHereReportsNoDevice) {
    if (std::filesystem::exists("/dev/cdrom")) GTEST_SKIP() << "this machine has a CD drive";
    QAV_CDAUDIO cd;
    EXPECT_EQ(cd.Open(), QAV_ERR_DEVICE);
    EXPECT_EQ(cd.DeviceId(), 0u);
}

TEST(QavInputTest, CreateHoldsTheSystemInputOrReports46) {
    QAV_INPUT input;
    EXPECT_EQ(input.Object(), nullptr);
    EXPECT_EQ(input.Create(nullptr), QAV_OK);
    EXPECT_EQ(input.Object(), &platform::input::Current());
    // A creator that returns null stands for a system without input. Create must then also drop
    // the object it held from the earlier success.
    platform::inputsystem::InstallCreator([](void*) -> const platform::input::State* { return nullptr; });
    EXPECT_EQ(input.Create(nullptr), QAV_ERR_DIRECTINPUT);
    EXPECT_EQ(input.Object(), nullptr);
    // The creator is global, so it is taken out again for later tests.
    platform::inputsystem::InstallCreator(nullptr);
    EXPECT_EQ(input.StubZero(), QAV_OK);
    EXPECT_FALSE(input.StubFalse());
}
