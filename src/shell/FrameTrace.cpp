#include "shell/FrameTrace.h"

#include <algorithm>

#include "engine/QavFont.h"
#include "engine/QavSlider.h"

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

// A table offers its buttons and each button's own update offers it again: each area is kept once.
void AppendOnce(std::vector<QavRect>& list, const QavRect& area) {
    if (area.Width() > 0 && area.Height() > 0 && std::find(list.begin(), list.end(), area) == list.end()) Append(list, area);
}

}  // namespace

void StartFrameTrace() {
    QAV_FONT::StringDrawnHook = TraceText;
    QAV_SLIDER::DragOfferedHook = TraceKnob;
}

void TraceSound(uint32_t soundId) { Append(sounds, soundId); }

void TraceTooltip(uint32_t tooltip) { Append(building.tooltips, tooltip); }

void TraceText(int32_t text) {
    if (!textsPaused) Append(building.texts, text);
}

void TraceButton(const QavRect& area) { AppendOnce(building.buttons, area); }

void TraceKnob(const QavRect& area) { AppendOnce(building.knobs, area); }

void PauseTextTrace(bool paused) { textsPaused = paused; }

void FinishFrameTrace() {
    std::swap(last, building);
    building.texts.clear();
    building.tooltips.clear();
    building.buttons.clear();
    building.knobs.clear();
}

const FrameTraceRecord& LastFrameTrace() { return last; }

std::vector<uint32_t> TakeSoundTrace() {
    std::vector<uint32_t> taken;
    taken.swap(sounds);
    return taken;
}
