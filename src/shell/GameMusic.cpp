#include "shell/GameMusic.h"

#include <cstdlib>

#include "engine/QavRandom.h"
#include "shell/Settings.h"

QAV_MUSIC MusicTracks[MUSIC_TRACK_COUNT];
uint32_t CurrentTrack = 0;
uint8_t MusicAvailable = 0;
MusicFadeRecord MusicFade;

namespace {

constexpr const char* kMusicFiles[MUSIC_TRACK_COUNT] = {
    "./music/track01.mp3", "./music/track02.mp3", "./music/track03.mp3",
    "./music/track04.mp3", "./music/track05.mp3",
};

// How long each track of the in-game rotation plays before the rotation moves on, in seconds; 0 for the
// tracks outside it.
constexpr int64_t kRotationSeconds[MUSIC_TRACK_COUNT] = {202, 322, 0, 268, 0};
// The rotation's draw of 1 to 3 as a track.
constexpr uint32_t kRotationTracks[3] = {0, 1, 3};
constexpr int64_t kWeekSummaryRewindSeconds = 56;
constexpr uint32_t kFadeResolutionMs = 2;
constexpr uint32_t kPeriodic = 1;

bool MusicPlays() { return MusicAvailable && SettingsBlock.MusicOn; }

// The music volume in sixteenths, 0 to 16.
int32_t MusicLevel() { return SettingsBlock.MusicVolume > 16 ? 16 : int32_t(SettingsBlock.MusicVolume); }

void SetLevel(uint32_t track, int32_t sixteenths) {
    const int32_t level = sixteenths < 0 ? 0 : (sixteenths > 16 ? 16 : sixteenths);
    MusicTracks[track].SetVolume(float(level) / 16.0f);
}

int64_t PositionSeconds(uint32_t track) { return MusicTracks[track].GetPosition() / QAV_MUSIC::kUnitsPerSecond; }

// Ends the crossfade where it should end: the outgoing track stopped, the incoming one at the music volume.
void SettleCrossfade() {
    MusicFade.timer.Stop();
    if (MusicFade.outTrack != MusicFade.inTrack) MusicTracks[MusicFade.outTrack].Stop();
    MusicFade.inLevel = MusicLevel();
    SetLevel(MusicFade.inTrack, MusicFade.inLevel);
}

// Runs at the program's exit before its objects are destroyed: a track destroyed after the timers it
// decodes on would kill its timer in a table already gone.
void ReleaseMusicAtExit() {
    MusicFade.timer.Stop();
    for (QAV_MUSIC& track : MusicTracks) track.Close();
}

}  // namespace

bool InitMusic() {
    static bool releasedAtExit = false;
    if (!releasedAtExit) releasedAtExit = std::atexit(ReleaseMusicAtExit) == 0;
    MusicAvailable = 0;
    for (QAV_MUSIC& track : MusicTracks)
        if (track.Open(kMusicFiles[&track - MusicTracks]) != QAV_OK) return false;
    MusicAvailable = 1;
    return true;
}

void CloseMusic() {
    MusicFade.timer.Stop();
    if (!MusicPlays()) return;
    for (uint32_t track : {0u, 1u, 3u, 2u, 4u}) MusicTracks[track].Stop();
}

void PlayMusic(uint32_t track) {
    if (!MusicPlays() || track >= MUSIC_TRACK_COUNT) return;
    if (!MusicTracks[track].IsPlaying()) {
        // Kept just audible at volume 0, as the options screen's music slider sets it.
        const float volume = float(MusicLevel()) / 16.0f;
        MusicTracks[track].SetVolume(volume < 0.02f ? 0.02f : volume);
    }
    MusicTracks[track].Play(0);
}

void MusicKeepAlive() {
    if (!MusicPlays() || CurrentTrack >= MUSIC_TRACK_COUNT) return;
    const int64_t length = kRotationSeconds[CurrentTrack];
    if (length == 0 || PositionSeconds(CurrentTrack) < length) return;
    const uint32_t next = kRotationTracks[GameRandom.RandomRange(1, 3) - 1];
    // The tracks run on past their rotation length: the old one must not go on under the new one.
    if (next != CurrentTrack) MusicTracks[CurrentTrack].Stop();
    CurrentTrack = next;
    MusicTracks[CurrentTrack].Restart();
}

void RestartTrack03() {
    if (!MusicPlays()) return;
    if (PositionSeconds(MUSIC_WEEK_SUMMARY) >= kWeekSummaryRewindSeconds) MusicTracks[MUSIC_WEEK_SUMMARY].Restart();
}

void MusicCrossfade(uint32_t from, uint32_t to) {
    if (!MusicPlays() || from >= MUSIC_TRACK_COUNT || to >= MUSIC_TRACK_COUNT) return;
    if (MusicFade.timer.IsRunning()) SettleCrossfade();
    MusicFade.outTrack = from;
    MusicFade.inTrack = to;
    MusicFade.outLevel = MusicLevel();
    MusicFade.inLevel = 0;
    MusicFade.timer.Start(MUSIC_FADE_TICK_MS, kFadeResolutionMs, 0, &MusicCrossfadeTick, kPeriodic);
    SetLevel(to, 0);
    MusicTracks[to].Play(0);
}

void MusicCrossfadeTick(uint32_t) {
    const int32_t target = MusicLevel();
    // The music volume may have been lowered under the incoming level meanwhile: that also ends it.
    if (MusicFade.outLevel <= 0 && MusicFade.inLevel >= target) {
        SettleCrossfade();
        return;
    }
    if (MusicFade.outLevel > 0) --MusicFade.outLevel;
    SetLevel(MusicFade.outTrack, MusicFade.outLevel);
    if (MusicFade.inLevel < target) ++MusicFade.inLevel;
    SetLevel(MusicFade.inTrack, MusicFade.inLevel);
}
