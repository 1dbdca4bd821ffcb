/*
 * Plays the sound effects from a table of slots indexed by sound id, and looks after the output
 * they share with the music. InitSounds only enters file names; PlaySound loads a sample when it
 * is first wanted, so the device has to be open by then. The chosen backend is one shared value
 * that a failed device open switches to the null device.
 */
#include "shell/GameAudio.h"

#include <cstdio>

#include "shell/FrameTrace.h"
#include "shell/Settings.h"
#include "shell/StartupFailure.h"

QAV_SOUND SoundDevice;
SoundSlotRecord SoundSlots[SOUND_SLOT_COUNT];

namespace {

platform::audio::Backend soundBackend = platform::audio::Backend::Device;

// Entry 0 belongs to sound id 1. The ids are fixed by position, so an insertion in the middle
// would shift every later sound.
constexpr const char* kSoundFiles[SOUND_ID_COUNT] = {
    "./sound/menu_move.wav", "./sound/menu_launch.wav",  "./sound/wrong.wav",    "./sound/btn_press.wav",
    "./sound/win.wav",       "./sound/lose.wav",         "./sound/kirche02.wav", "./sound/rat.wav",
    "./sound/markt01.wav",   "./sound/markt02.wav",      "./sound/markt03.wav",  "./sound/markt04.wav",
    "./sound/markt05.wav",   "./sound/wrt01.wav",        "./sound/wrt02.wav",    "./sound/wrt03.wav",
    "./sound/wrt04.wav",     "./sound/kneipe01.wav",     "./sound/kneipe01.wav", "./sound/city01.wav",
    "./sound/city02.wav",    "./sound/city03.wav",       "./sound/city04.wav",   "./sound/map.wav",
    "./sound/historie.wav",  "./sound/Nachricht 02.wav", "./sound/kampf01.wav",  "./sound/sturm01.wav",
    "./sound/new_rang.wav",  "./sound/msg.wav",          "./sound/points.wav",   "./sound/money.wav",
};

// A volume in sixteenths as the players take it, kept audible at 0.02 and at most full.
float Sixteenths(uint32_t volume) {
    // For example 8 gives 0.5, 0 is raised to 0.02 and 20, which would be 1.25, is cut to 1.0.
    const float v = float(volume) / 16.0f;
    return v < 0.02f ? 0.02f : (v > 1.0f ? 1.0f : v);
}

// Opens on the chosen backend; when the machine's device fails, once more on the null device.
template <typename OpenOn>
bool OpenWithFallback(OpenOn open) {
    if (open(soundBackend)) return true;
    if (soundBackend != platform::audio::Backend::Device) return false;
    std::fprintf(stderr, "No sound device could be opened: the game runs silent.\n");
    // The change is kept, so later opens go straight to the null device instead of trying the
    // machine's device again.
    soundBackend = platform::audio::Backend::Null;
    return open(soundBackend);
}

}  // namespace

void SetSoundBackend(platform::audio::Backend backend) { soundBackend = backend; }

bool OpenAudioOutput() {
    return OpenWithFallback([](platform::audio::Backend backend) { return platform::audio::Open(backend); });
}

bool InitSounds() {
    const auto open = [](platform::audio::Backend backend) { return SoundDevice.Open(backend) == QAV_OK; };
    // Adopt is tried first; a new output is opened only when there is none to take over.
    if (SoundDevice.Adopt() != QAV_OK && !OpenWithFallback(open)) {
        return FailStartup("QAV Sound init failure !");
    }
    // Slot 0 stays without a file name, as ids start at 1.
    for (uint32_t id = 1; id <= SOUND_ID_COUNT; ++id) {
        SoundSlots[id].fileName = kSoundFiles[id - 1];
        SoundSlots[id].volumePending = 1;
    }
    return true;
}

void FreeSounds() {
    // The samples are released while the device is still open; closing it comes last.
    for (uint32_t id = 0; id <= SOUND_ID_COUNT; ++id) SoundSlots[id].sample.Release();
    // The music players play through the same output: they end with it.
    for (QAV_MUSIC& track : MusicTracks) track.Close();
    MusicAvailable = 0;
    SoundDevice.Close();
}

bool PlaySound(uint32_t soundId, uint8_t loop) {
    if (soundId < 1 || soundId > SOUND_ID_COUNT) return false;
    // Traced before loading, so the trace holds the sound even when its file cannot be played.
    TraceSound(soundId);
    SoundSlotRecord& slot = SoundSlots[soundId];
    if (slot.fileName == nullptr) return false;
    if (!slot.sample.HasBuffer() && slot.sample.Load(slot.fileName, &SoundDevice) != QAV_OK) return false;
    // The volume is set only when marked as pending, and only after loading, when there is a
    // sample to set it on. A changed setting reaches a slot once its flag is raised again.
    if (slot.volumePending) {
        slot.volumePending = 0;
        slot.sample.SetVolume(Sixteenths(SettingsBlock.SoundVolume));
    }
    return slot.sample.Play(loop) == QAV_OK;
}

bool StopSound(uint32_t soundId) {
    if (soundId < 1 || soundId > SOUND_ID_COUNT) return false;
    QAV_SAMPLE& sample = SoundSlots[soundId].sample;
    return sample.HasBuffer() && sample.Stop() == QAV_OK;
}

bool SoundPlaying(uint32_t soundId) {
    if (soundId < 1 || soundId > SOUND_ID_COUNT) return false;
    // IsPlaying answers with a status code, and QAV_ERR_PLAYING is the one that means yes.
    return SoundSlots[soundId].sample.IsPlaying() == QAV_ERR_PLAYING;
}
