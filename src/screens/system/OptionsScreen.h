#pragma once
#include <cstdint>

// State 46: the options over picture 222, which carries the captions. Three sliders (music and effect
// volume, gamma) and three switches (fast scrolling, panel side, tooltips), five buttons: OK stores the
// settings and writes the settings file, cancel keeps them, load and save open the slot screens (which
// then go back to the screen before the options), and quit goes through the loading screen to the title.
// The sliders act while they are drawn: the music volume and the gamma at once, the effect volume from
// the next sound on once OK has stored it. Back at the screen before it, it lets its pictures go.
uint32_t OptionsScreen_Run();
void OptionsScreen_Init();
void OptionsScreen_Update();
void OptionsScreen_Draw();
void OptionsScreen_Leave();

// What a confirmed options screen stores: the sliders' values and the switches' positions.
struct OptionsChoice {
    int32_t musicVolume = 0;
    int32_t soundVolume = 0;
    uint8_t fastScroll = 0;
    uint8_t tooltips = 0;
    uint8_t panelOnLeft = 0;
};
// Stores the choice in the settings: both volumes with their switches (on when not 0), fast scrolling
// with the world map's scroll limits, tooltips and the panel side. True when the panel changed sides.
bool StoreOptions(const OptionsChoice& choice);
