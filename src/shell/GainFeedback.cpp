/*
 * Turns a gain into feedback: the animation depends on who controls the house, the sound only on
 * the current state.
 */
#include "shell/GainFeedback.h"

#include "shell/GameAudio.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"

void ShowGain(const PlayerRecord& house, GainKind kind) {
    const bool money = kind == GainKind::kMoney;
    if (house.control == kControlHuman) money ? StartMoneyAnimation() : StartPointsAnimation();
    if (CurrentState != STATE_WEEK_SUMMARY) PlaySound(money ? SOUND_MONEY_GAIN : SOUND_POINTS_GAIN, 0);
}
