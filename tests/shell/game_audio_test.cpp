/*
 * Tests sound effects, the music rotation and crossfades by running the game to its title menu,
 * calling the audio functions directly and letting time pass through the runner. Results are read
 * from shared game state: the sound slots, the music tracks, the current track and the fade timer.
 * Loudness of effects is measured in the mixer's output, while music is judged by its position and
 * volume. Most waits are set half a step away from a tick or a full second, so that a check does
 * not fall on the boundary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "GameDataFolder.h"
#include "engine/QavRandom.h"
#include "engine/QavVolume.h"
#include "platform/Audio.h"
#include "shell/GameAudio.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/StateNumbers.h"

namespace {

// The game at its title menu on the null sound device and the fake clock.
class GameAudio : public GameDataTest {
protected:
    // The settings are saved before the start because start-up reads them from the file. A failed
    // assertion here leaves only this helper; the calling test goes on.
    void StartAtTitle(uint8_t musicOn) {
        SetDefaultSettings();
        SettingsBlock.MusicOn = musicOn;
        SaveSettings();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(runner_.RunUntilState(STATE_MAIN_MENU, 20000));
    }

    // Puts back the link that Remove took away. The name must be free, as create_symlink throws
    // when it already exists.
    void RestoreFile(const char* file) {
        std::filesystem::create_symlink(std::filesystem::path(KARVEL_GAME_DIR) / file, dir_ / file);
    }

    // Whole seconds, cut off and not rounded: a track at 201.5 s gives 201.
    static int64_t Seconds(uint32_t track) { return MusicTracks[track].GetPosition() / QAV_MUSIC::kUnitsPerSecond; }
    static int32_t Attenuation(float volume) { return qav_volume::ToHundredthsDb(volume); }

    // The loudest sample of what the mixer plays next, enough for the button click whole.
    static int32_t MixPeak() {
        // Two samples, left and right, for each of the 4096 frames.
        std::vector<int16_t> out(2 * 4096);
        platform::audio::MixInto(out.data(), 4096);
        int32_t peak = 0;
        for (int16_t s : out) peak = std::max(peak, std::abs(int32_t(s)));
        return peak;
    }

    // Plays `track` alone from its beginning as the current rotation track.
    static void PlayAlone(uint32_t track) {
        // All tracks are stopped, so that a fade or the title music cannot mix into what the test
        // then observes.
        for (QAV_MUSIC& t : MusicTracks) t.Stop();
        CurrentTrack = track;
        MusicTracks[track].Restart();
    }

    // The rotation's next track as GameRandom will draw it from `seed`, GameRandom seeded again after.
    static uint32_t DrawnTrack(uint32_t seed) {
        GameRandom.Seed(seed);
        const uint32_t tracks[3] = {0, 1, 3};
        // RandomRange gives 1 to 3 and the list is indexed from 0, so a draw of 3 picks tracks[2],
        // which is track 3. Track 2 is not in the list.
        const uint32_t drawn = tracks[GameRandom.RandomRange(1, 3) - 1];
        // Seeding again rewinds the generator, so the game's next draw repeats this one, provided
        // nothing else draws in between.
        GameRandom.Seed(seed);
        return drawn;
    }
};

// The start-up check opens the output and leaves it open; the sound engine takes it over instead of opening
// a second one, and closes it at the end.
TEST(SoundEngineOutput, InitSoundsTakesOverAnOpenOutputOrOpensOneAndFreeSoundsClosesIt) {
    SetSoundBackend(platform::audio::Backend::Null);
    // The second round starts with the output closed, which the check at the end of the first
    // round has shown, so InitSounds has to open it itself.
    for (const bool checkedFirst : {true, false}) {
        if (checkedFirst) {
            ASSERT_TRUE(OpenAudioOutput());
        }
        ASSERT_TRUE(InitSounds()) << checkedFirst;
        EXPECT_TRUE(SoundDevice.IsOpen()) << checkedFirst;
        FreeSounds();
        EXPECT_FALSE(platform::audio::IsOpen()) << checkedFirst;
    }
}

TEST_F(GameAudio, AnEffectLoadsOnItsFirstPlayAndTakesANewVolumeOnlyWhenOneIsPending) {
    StartAtTitle(0);  // no music: the mixer holds the click alone
    SoundSlotRecord& click = SoundSlots[SOUND_BUTTON_PRESS];
    EXPECT_FALSE(click.sample.HasBuffer());
    // A fresh slot already has its volume pending, which is why the first play below applies the
    // setting without the test raising the flag.
    EXPECT_EQ(click.volumePending, 1);

    SettingsBlock.SoundVolume = 16;
    EXPECT_TRUE(PlaySound(SOUND_BUTTON_PRESS, 0));
    EXPECT_TRUE(click.sample.HasBuffer());
    EXPECT_EQ(click.volumePending, 0);
    // The peak at full volume is the yardstick for all later comparisons.
    const int32_t full = MixPeak();
    // A click this loud keeps the scaled peaks far enough apart for a tolerance of one sample step
    // to mean something.
    ASSERT_GT(full, 10000);

    // The second play needs no file and leaves the volume as it was.
    Remove("sound/btn_press.wav");
    SettingsBlock.SoundVolume = 1;
    EXPECT_TRUE(PlaySound(SOUND_BUTTON_PRESS, 0));
    // The setting is now 1, yet the peak is unchanged: without the pending flag the setting alone
    // does not reach the sample.
    EXPECT_EQ(MixPeak(), full);

    // A pending volume (the options screen sets the flag) reaches the effect at its next play.
    struct Case {
        uint32_t soundVolume;
        float level;
    };
    // The level is the setting divided by 16, so 8 gives 0.5 and 1 gives 0.0625. Zero is the
    // exception: it maps to 0.02, not to silence.
    for (const Case c : {Case{16, 1.0f}, Case{1, 0.0625f}, Case{0, 0.02f}, Case{8, 0.5f}}) {
        SCOPED_TRACE(c.soundVolume);
        SettingsBlock.SoundVolume = c.soundVolume;
        click.volumePending = 1;
        EXPECT_TRUE(PlaySound(SOUND_BUTTON_PRESS, 0));
        EXPECT_EQ(click.volumePending, 0);
        // The level goes through hundredths of a decibel and back, so that the expected value
        // carries the same rounding as the volume the sample was given.
        const float expected = float(full) * qav_volume::HundredthsDbToGain(Attenuation(c.level));
        EXPECT_NEAR(float(MixPeak()), expected, 1.0f);
    }
}

TEST_F(GameAudio, AnEffectThatCannotLoadIsSkippedAndTriedAgainAtItsNextPlay) {
    StartAtTitle(0);
    Remove("sound/wrong.wav");
    EXPECT_FALSE(PlaySound(SOUND_WRONG, 0));
    EXPECT_FALSE(SoundSlots[SOUND_WRONG].sample.HasBuffer());
    // With no buffer loaded there is nothing to stop or to ask about, and both calls report false.
    EXPECT_FALSE(StopSound(SOUND_WRONG));
    EXPECT_FALSE(SoundPlaying(SOUND_WRONG));
    RestoreFile("sound/wrong.wav");
    // The earlier failure is not remembered: the same call succeeds once the file is back.
    EXPECT_TRUE(PlaySound(SOUND_WRONG, 0));
    EXPECT_TRUE(SoundPlaying(SOUND_WRONG));
    // The ids just outside both ends of the range; they must be refused before they are used as an
    // index.
    for (uint32_t outside : {0u, SOUND_ID_COUNT + 1}) {
        EXPECT_FALSE(PlaySound(outside, 0));
        EXPECT_FALSE(StopSound(outside));
        EXPECT_FALSE(SoundPlaying(outside));
    }
}

TEST_F(GameAudio, ALoopingEffectPlaysUntilStoppedAndAOneShotEndsByItself) {
    StartAtTitle(0);
    EXPECT_FALSE(StopSound(SOUND_CITY_LOOP));  // never loaded
    ASSERT_TRUE(PlaySound(SOUND_CITY_LOOP, 1));
    ASSERT_TRUE(PlaySound(SOUND_BUTTON_PRESS, 0));
    runner_.RunFor(10000);  // longer than either file
    EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));
    EXPECT_FALSE(SoundPlaying(SOUND_BUTTON_PRESS));
    EXPECT_TRUE(StopSound(SOUND_CITY_LOOP));
    EXPECT_FALSE(SoundPlaying(SOUND_CITY_LOOP));
}

TEST_F(GameAudio, TheRotationMovesOnOnlyOnceTheCurrentTrackHasPlayedItsLength) {
    StartAtTitle(1);
    PlayAlone(0);
    // 201.5 s is still short of the track's length, and a second more is enough. The two waits
    // thus enclose the point where the rotation moves on.
    runner_.RunFor(201500);
    ASSERT_EQ(Seconds(0), 201);
    MusicKeepAlive();
    EXPECT_EQ(CurrentTrack, 0u);
    EXPECT_EQ(Seconds(0), 201);  // not restarted

    runner_.RunFor(1000);
    ASSERT_EQ(Seconds(0), 202);
    // With the music switched off, nothing moves.
    SettingsBlock.MusicOn = 0;
    // The track has now played long enough, so only the switched-off music can hold the rotation
    // back.
    MusicKeepAlive();
    EXPECT_EQ(CurrentTrack, 0u);
    EXPECT_EQ(Seconds(0), 202);

    // A seed that draws another track: the old one stops, the new one starts from its beginning.
    SettingsBlock.MusicOn = 1;
    uint32_t seed = 1;
    while (DrawnTrack(seed) == 0) ++seed;
    // Besides naming the expected track, this call leaves GameRandom seeded for the draw
    // MusicKeepAlive makes next.
    const uint32_t next = DrawnTrack(seed);
    MusicKeepAlive();
    EXPECT_EQ(CurrentTrack, next);
    EXPECT_FALSE(MusicTracks[0].IsPlaying());
    EXPECT_TRUE(MusicTracks[next].IsPlaying());
    runner_.RunFor(500);
    // Half a second after the change the position still reads 0, which shows a start from the
    // beginning.
    EXPECT_EQ(Seconds(next), 0);
}

TEST_F(GameAudio, TheRotationCanDrawTheSameTrackAgainFromItsBeginning) {
    StartAtTitle(1);
    PlayAlone(TITLE_TRACK);
    runner_.RunFor(268500);
    uint32_t seed = 1;
    while (DrawnTrack(seed) != TITLE_TRACK) ++seed;
    // Called for its side effect, the seeding; the result is already known from the loop.
    DrawnTrack(seed);
    MusicKeepAlive();
    EXPECT_EQ(CurrentTrack, TITLE_TRACK);
    EXPECT_TRUE(MusicTracks[TITLE_TRACK].IsPlaying());
    // The track was past 268 s, so 0 shows a real restart and not a track that merely kept
    // playing.
    EXPECT_EQ(Seconds(TITLE_TRACK), 0);
}

TEST_F(GameAudio, TheWeekSummaryTrackResumesUnlessItHadPlayed56Seconds) {
    StartAtTitle(1);
    CurrentTrack = TITLE_TRACK;
    // The week summary opens, plays 40 s of its track and closes; it opens again.
    MusicCrossfade(CurrentTrack, MUSIC_WEEK_SUMMARY);
    RestartTrack03();
    runner_.RunFor(40000);
    MusicCrossfade(MUSIC_WEEK_SUMMARY, CurrentTrack);
    // A fade takes one tick more than the music volume, and a second holds 12 ticks of 80 ms. This
    // wait therefore covers volumes up to 11.
    runner_.RunFor(1000);
    ASSERT_FALSE(MusicTracks[MUSIC_WEEK_SUMMARY].IsPlaying());
    MusicCrossfade(CurrentTrack, MUSIC_WEEK_SUMMARY);
    RestartTrack03();
    // 40 s is below the limit, so the track goes on where it was. The fade-out added less than a
    // second, which the whole seconds hide.
    EXPECT_EQ(Seconds(MUSIC_WEEK_SUMMARY), 40);

    runner_.RunFor(20000);
    ASSERT_EQ(Seconds(MUSIC_WEEK_SUMMARY), 60);
    SettingsBlock.MusicOn = 0;
    // At 60 s the track is past the limit, but with the music off the call leaves its position
    // alone.
    RestartTrack03();
    EXPECT_EQ(Seconds(MUSIC_WEEK_SUMMARY), 60);
    SettingsBlock.MusicOn = 1;
    RestartTrack03();
    EXPECT_TRUE(MusicTracks[MUSIC_WEEK_SUMMARY].IsPlaying());
    EXPECT_EQ(Seconds(MUSIC_WEEK_SUMMARY), 0);
}

TEST_F(GameAudio, ACrossfadeStepsBothTracksEvery80MsAndStopsTheOldOneAfterwards) {
    StartAtTitle(1);
    ASSERT_TRUE(MusicTracks[TITLE_TRACK].IsPlaying());
    SettingsBlock.MusicVolume = 8;
    MusicCrossfade(TITLE_TRACK, MUSIC_WEEK_SUMMARY);
    EXPECT_TRUE(MusicTracks[MUSIC_WEEK_SUMMARY].IsPlaying());
    EXPECT_EQ(MusicTracks[MUSIC_WEEK_SUMMARY].Volume(), Attenuation(0.0f));

    // Four ticks and half of a fifth. From volume 8 the old track has fallen to 8 - 4 = 4
    // sixteenths while the new one has risen from 0 to 4.
    runner_.RunFor(4 * 80 + 40);
    EXPECT_EQ(MusicTracks[TITLE_TRACK].Volume(), Attenuation(4 / 16.0f));
    EXPECT_EQ(MusicTracks[MUSIC_WEEK_SUMMARY].Volume(), Attenuation(4 / 16.0f));
    runner_.RunFor(4 * 80);  // 8 ticks: crossed, the old track still running silent
    EXPECT_TRUE(MusicTracks[TITLE_TRACK].IsPlaying());
    EXPECT_EQ(MusicTracks[TITLE_TRACK].Volume(), Attenuation(0.0f));
    EXPECT_EQ(MusicTracks[MUSIC_WEEK_SUMMARY].Volume(), Attenuation(8 / 16.0f));
    runner_.RunFor(80);  // the ninth
    EXPECT_FALSE(MusicTracks[TITLE_TRACK].IsPlaying());
    EXPECT_FALSE(MusicFade.timer.IsRunning());
    EXPECT_TRUE(MusicTracks[MUSIC_WEEK_SUMMARY].IsPlaying());
    EXPECT_EQ(MusicTracks[MUSIC_WEEK_SUMMARY].Volume(), Attenuation(8 / 16.0f));
}

// The tick count is the volume, capped at 16, plus one closing tick that stops the old track: 16
// and 40 both take 17, and 1 takes 2.
TEST_F(GameAudio, ACrossfadeTakesOneTickPerSixteenthOfTheClampedMusicVolume) {
    StartAtTitle(1);
    struct Case {
        uint32_t musicVolume;
        int32_t ticks;  // until the old track stops
        float finalLevel;
    };
    uint32_t from = TITLE_TRACK, to = MUSIC_WEEK_SUMMARY;
    for (const Case c : {Case{16, 17, 1.0f}, Case{40, 17, 1.0f}, Case{1, 2, 1 / 16.0f}}) {
        SCOPED_TRACE(c.musicVolume);
        SettingsBlock.MusicVolume = c.musicVolume;
        MusicCrossfade(from, to);
        // Ends half a tick before the closing one. For 17 ticks that is 16 * 80 + 40 = 1320 ms,
        // when the old track must still be running.
        runner_.RunFor(uint32_t(c.ticks - 1) * 80 + 40);
        EXPECT_TRUE(MusicTracks[from].IsPlaying());
        runner_.RunFor(80);
        EXPECT_FALSE(MusicTracks[from].IsPlaying());
        EXPECT_FALSE(MusicFade.timer.IsRunning());
        EXPECT_EQ(MusicTracks[to].Volume(), Attenuation(c.finalLevel));
        // The track just faded in is the one playing, so it becomes the outgoing track of the next
        // case.
        std::swap(from, to);
    }
}

TEST_F(GameAudio, ACrossfadeStartedDuringAnotherSettlesItFirst) {
    StartAtTitle(1);
    SettingsBlock.MusicVolume = 8;
    MusicCrossfade(TITLE_TRACK, MUSIC_WEEK_SUMMARY);
    // Two ticks in, the title track stands at 6 sixteenths and the week summary at 2.
    runner_.RunFor(2 * 80 + 40);
    // The sea encounter begins during the week summary's fade-in.
    MusicCrossfade(MUSIC_WEEK_SUMMARY, MUSIC_SEA_ENCOUNTER);
    EXPECT_FALSE(MusicTracks[TITLE_TRACK].IsPlaying());
    // Settling jumps the interrupted fade to its end: the week summary goes from 2 straight to 8
    // sixteenths, and the new fade starts from there.
    EXPECT_EQ(MusicTracks[MUSIC_WEEK_SUMMARY].Volume(), Attenuation(8 / 16.0f));
    EXPECT_TRUE(MusicTracks[MUSIC_SEA_ENCOUNTER].IsPlaying());
    EXPECT_EQ(MusicTracks[MUSIC_SEA_ENCOUNTER].Volume(), Attenuation(0.0f));

    // One timer steps the new crossfade: one sixteenth per tick.
    runner_.RunFor(4 * 80 + 40);
    // 8 - 4 = 4 after four ticks. Had the earlier fade's timer gone on as well, the levels would
    // have moved further.
    EXPECT_EQ(MusicTracks[MUSIC_WEEK_SUMMARY].Volume(), Attenuation(4 / 16.0f));
    EXPECT_EQ(MusicTracks[MUSIC_SEA_ENCOUNTER].Volume(), Attenuation(4 / 16.0f));
    runner_.RunFor(5 * 80);
    EXPECT_FALSE(MusicTracks[MUSIC_WEEK_SUMMARY].IsPlaying());
    EXPECT_TRUE(MusicTracks[MUSIC_SEA_ENCOUNTER].IsPlaying());
    EXPECT_EQ(MusicTracks[MUSIC_SEA_ENCOUNTER].Volume(), Attenuation(8 / 16.0f));
}

TEST_F(GameAudio, ACrossfadeEndsWhenTheMusicVolumeIsLoweredUnderItsIncomingLevel) {
    StartAtTitle(1);
    SettingsBlock.MusicVolume = 8;
    MusicCrossfade(TITLE_TRACK, MUSIC_WEEK_SUMMARY);
    runner_.RunFor(6 * 80 + 40);  // out 2, in 6
    SettingsBlock.MusicVolume = 3;
    // The outgoing track needs two ticks from 2 to 0, and the third ends the fade. The incoming
    // level of 6 is already above the new volume of 3, so the end cannot depend on the two
    // becoming equal; the track is set down to 3 sixteenths.
    runner_.RunFor(3 * 80);  // out 0, then the end
    EXPECT_FALSE(MusicFade.timer.IsRunning());
    EXPECT_FALSE(MusicTracks[TITLE_TRACK].IsPlaying());
    EXPECT_EQ(MusicTracks[MUSIC_WEEK_SUMMARY].Volume(), Attenuation(3 / 16.0f));
}

// One way for the music to be silent: switched off in the settings, or switched on with a track
// file missing.
struct SilentCase {
    const char* name;
    uint8_t musicOn;
    const char* removedFile;  // nullptr: every track opens
};

class SilentMusic : public GameAudio, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentMusic, NoTrackPlaysFadesOrMovesOn) {
    // Has to come before the start, so that start-up already finds the file missing. One absent
    // track silences them all.
    if (GetParam().removedFile) Remove(GetParam().removedFile);
    StartAtTitle(GetParam().musicOn);
    runner_.RunFor(1000);
    for (const QAV_MUSIC& track : MusicTracks) EXPECT_FALSE(track.IsPlaying());
    // From here each music call is made in turn, and none may start a track, run the fade timer or
    // change the current track.
    PlayMusic(0);
    MusicCrossfade(TITLE_TRACK, MUSIC_WEEK_SUMMARY);
    RestartTrack03();
    MusicKeepAlive();
    EXPECT_EQ(CurrentTrack, TITLE_TRACK);
    EXPECT_FALSE(MusicFade.timer.IsRunning());
    runner_.RunFor(1000);
    for (const QAV_MUSIC& track : MusicTracks) EXPECT_FALSE(track.IsPlaying());
}

// The suite has an empty prefix, so the names from the lambda tell the cases apart; gtest accepts
// only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(, SilentMusic,
                         ::testing::Values(SilentCase{"SwitchedOff", 0, nullptr},
                                           SilentCase{"Unavailable", 1, "music/track05.mp3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameAudio, ACrossfadeWithTheMusicSwitchedOffLeavesThePlayingTrackAlone) {
    StartAtTitle(1);
    SettingsBlock.MusicOn = 0;
    const int32_t before = MusicTracks[TITLE_TRACK].Volume();
    MusicCrossfade(TITLE_TRACK, MUSIC_WEEK_SUMMARY);
    // Longer than the longest fade, 17 ticks or 1360 ms, so a crossfade begun by mistake would
    // have stopped the title track by now.
    runner_.RunFor(2000);
    EXPECT_TRUE(MusicTracks[TITLE_TRACK].IsPlaying());
    EXPECT_EQ(MusicTracks[TITLE_TRACK].Volume(), before);
    EXPECT_FALSE(MusicTracks[MUSIC_WEEK_SUMMARY].IsPlaying());
}

}  // namespace
