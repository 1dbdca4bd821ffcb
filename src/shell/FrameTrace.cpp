#include "shell/FrameTrace.h"

#include "engine/QavFont.h"

namespace {

FrameTraceRecord building;
FrameTraceRecord last;
std::vector<uint32_t> sounds;
bool textsPaused = false;

// A run that never looks at its trace keeps it from growing without bound.
constexpr size_t kMaxEntries = 4096;

template <typename T>
void Append(std::vector<T>& list, T value) {
    if (list.size() < kMaxEntries) list.push_back(value);
}

}  // namespace

void StartFrameTrace() { QAV_FONT::StringDrawnHook = TraceText; }

void TraceSound(uint32_t soundId) { Append(sounds, soundId); }

void TraceTooltip(uint32_t tooltip) { Append(building.tooltips, tooltip); }

void TraceText(int32_t text) {
    if (!textsPaused) Append(building.texts, text);
}

void PauseTextTrace(bool paused) { textsPaused = paused; }

void FinishFrameTrace() {
    std::swap(last, building);
    building.texts.clear();
    building.tooltips.clear();
}

const FrameTraceRecord& LastFrameTrace() { return last; }

std::vector<uint32_t> TakeSoundTrace() {
    std::vector<uint32_t> taken;
    taken.swap(sounds);
    return taken;
}
