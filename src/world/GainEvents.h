#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// What the world tells when a house gains money or points. The shell listens and shows it (the side
// panel's coin and points animations, the gain sounds); with no listener the world runs headless.
enum class GainKind : uint8_t { kMoney, kPoints };

using GainListener = void (*)(const PlayerRecord& house, GainKind kind);
extern GainListener OnGain;
