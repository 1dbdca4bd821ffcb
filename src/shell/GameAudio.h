#pragma once
#include <cstdint>

#include "engine/QavSample.h"
#include "engine/QavSound.h"
#include "platform/Audio.h"
#include "shell/GameMusic.h"

// The game's sound effects by sound id (1 to 32, each a WAVE file under ./sound/, loaded on its first
// play), and the output they and the music tracks (shell/GameMusic.h) play through.
inline constexpr uint32_t SOUND_ID_COUNT = 32;
inline constexpr uint32_t SOUND_SLOT_COUNT = 64;

// The sound ids the screens play.
enum : uint32_t {
    SOUND_MENU_MOVE = 1,
    SOUND_MENU_LAUNCH = 2,
    SOUND_WRONG = 3,
    SOUND_BUTTON_PRESS = 4,
    SOUND_WIN = 5,
    SOUND_LOSE = 6,
    SOUND_CHURCH = 7,
    SOUND_COUNCIL = 8,
    SOUND_MARKET_FIRST = 9,  // 9 to 13, at random in the market hub
    SOUND_WORKSHOP_FIRST = 14,  // 14 to 17, at random in the enterprises hub
    SOUND_TAVERN_LOOP = 18,
    SOUND_CITY_LOOP = 20,
    SOUND_CITY_AMBIENT_FIRST = 21,  // 21 to 23, at random in the town
    SOUND_MAP_LOOP = 24,
    SOUND_CHRONICLE = 25,
    SOUND_ENCOUNTER = 26,
    SOUND_FIGHT = 27,
    SOUND_STORM_LOOP = 28,
    SOUND_PROMOTION = 29,
    SOUND_NEWS = 30,
    SOUND_POINTS_GAIN = 31,
    SOUND_MONEY_GAIN = 32,
};

struct SoundSlotRecord {
    uint8_t volumePending = 0;  // the effect volume is applied again at the next play
    QAV_SAMPLE sample;
    const char* fileName = nullptr;
};

extern QAV_SOUND SoundDevice;
extern SoundSlotRecord SoundSlots[SOUND_SLOT_COUNT];

// The output the sound device opens: the machine's device, or the null device (no output, positions still
// advance) for headless runs. When the device cannot be opened the null device is taken and the game runs
// silent.
void SetSoundBackend(platform::audio::Backend backend);
// Opens the platform's audio output on the chosen backend, falling back to the null device; false only
// when no output at all can be opened.
bool OpenAudioOutput();

// Opens the sound device, or takes over the output the start-up check left open, and enters the 32 files;
// shows "QAV Sound init failure !" and returns false when the device cannot be opened.
bool InitSounds();
// Releases every effect and closes the sound device.
void FreeSounds();
// True when the effect plays; a file that cannot be loaded is skipped (and tried again at the next play).
bool PlaySound(uint32_t soundId, uint8_t loop);
// Stops a loaded effect; false when it was never loaded or the stop failed.
bool StopSound(uint32_t soundId);
// True while the effect's sample plays (false for an effect never loaded).
bool SoundPlaying(uint32_t soundId);
