#pragma once
#include <cstdint>

#include "engine/QavMmTimer.h"
#include "engine/QavMusic.h"

// The game's five music tracks (0 to 4, ./music/track01.mp3 to track05.mp3): the title track, the in-game
// rotation of tracks 0, 1 and 3, the week-summary track and the sea-encounter track, with a crossfade
// between two of them. No operation here does anything when music did not open at start-up or the
// player's music switch is off.
inline constexpr uint32_t MUSIC_TRACK_COUNT = 5;
inline constexpr uint32_t TITLE_TRACK = 3;
inline constexpr uint32_t MUSIC_FADE_TICK_MS = 80;

// Music tracks with a role of their own.
enum : uint32_t {
    MUSIC_WEEK_SUMMARY = 2,
    MUSIC_SEA_ENCOUNTER = 4,
};

// A running crossfade: the track fading out, the track fading in, their levels in sixteenths of full
// volume, and the timer that steps them.
struct MusicFadeRecord {
    uint32_t outTrack = 0;
    uint32_t inTrack = 0;
    int32_t outLevel = 0;
    int32_t inLevel = 0;
    QAV_MMTIMER timer;
};

extern QAV_MUSIC MusicTracks[MUSIC_TRACK_COUNT];
extern uint32_t CurrentTrack;  // the title track or the in-game rotation's track: 3, 0 or 1
// 1 when all five tracks opened at start-up.
extern uint8_t MusicAvailable;
extern MusicFadeRecord MusicFade;

// Opens the five tracks in order; true only when all five opened.
bool InitMusic();
// Ends a running crossfade and stops the tracks.
void CloseMusic();
// Starts a track (from where it stands) at the music volume.
void PlayMusic(uint32_t track);
// Moves the in-game rotation on to a track drawn at random among 0, 1 and 3, from its beginning, once the
// current one has played its length; the old track is stopped.
void MusicKeepAlive();
// Rewinds the week-summary track when it has played 56 seconds or more; otherwise it goes on from there.
void RestartTrack03();
// Fades `from` out and `to` in, one sixteenth every 80 ms, then stops `from`. A crossfade still running is
// settled first: its outgoing track stopped, its incoming track at the music volume.
void MusicCrossfade(uint32_t from, uint32_t to);
// One step of the crossfade; the crossfade timer calls it.
void MusicCrossfadeTick(uint32_t argument);
