#pragma once
#include <cstdint>
#include <vector>

#include "engine/QavRect.h"

// What the game drew and played, for the tests and the play-test driver: the numbers of the game texts and
// tooltips of the last frame shown, where its buttons and slider knobs took input, and the sound ids
// played since the sounds were last taken.
struct FrameTraceRecord {
    std::vector<int32_t> texts;
    std::vector<uint32_t> tooltips;
    std::vector<QavRect> buttons;  // each area once
    std::vector<QavRect> knobs;
};

// Starts tracing: the fonts report every string they draw.
void StartFrameTrace();
void TraceSound(uint32_t soundId);
void TraceTooltip(uint32_t tooltip);
void TraceText(int32_t text);
// A button or a slider's knob offered the pointer this frame.
void TraceButton(const QavRect& area);
void TraceKnob(const QavRect& area);
// While paused (a tooltip being drawn from the tooltip archive), drawn strings are not taken as texts.
void PauseTextTrace(bool paused);
// At the end of a frame, after its flip: the frame traced becomes the last frame.
void FinishFrameTrace();
const FrameTraceRecord& LastFrameTrace();
// The sounds played since the last call, oldest first.
std::vector<uint32_t> TakeSoundTrace();
