#pragma once
#include <cstdint>

// What the player sees and hears when a house gains money or points: the side panel's coin and points
// animations and two sounds. The rules decide when; the shell fills in how. Unset entries do nothing, so
// the world runs headless.
struct GainFeedbackHooks {
    void (*playSound)(uint32_t soundId) = nullptr;
    void (*startMoneyAnimation)() = nullptr;
    void (*startPointsAnimation)() = nullptr;
};

inline constexpr uint32_t SOUND_MONEY = 32;
inline constexpr uint32_t SOUND_POINTS = 31;

extern GainFeedbackHooks GainFeedback;
