#include "platform/Timers.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/Clock.h"

namespace platform::timers {
namespace {
struct Timer {
    uint32_t id;
    uint32_t delayMs;
    uint32_t dueMs;
    bool periodic;
    Callback callback;
    void* user;
};

// Made once and never destroyed: timers owned by objects with static storage (tooltip, buttons, sounds)
// are killed from their destructors at exit, in whatever order those run.
std::vector<Timer>& active = *new std::vector<Timer>;
uint32_t nextId = 1;

Timer* Find(uint32_t id) {
    for (auto& t : active)
        if (t.id == id) return &t;
    return nullptr;
}

bool IsDue(const Timer& t, uint32_t now) { return static_cast<int32_t>(now - t.dueMs) >= 0; }
}  // namespace

uint32_t Start(uint32_t delayMs, bool periodic, Callback callback, void* user) {
    if (delayMs == 0 || callback == nullptr) return 0;
    uint32_t id = nextId++;
    if (nextId == 0) nextId = 1;
    active.push_back({id, delayMs, clock::NowMs() + delayMs, periodic, callback, user});
    return id;
}

bool Kill(uint32_t id) {
    for (auto it = active.begin(); it != active.end(); ++it) {
        if (it->id == id) {
            active.erase(it);
            return true;
        }
    }
    return false;
}

void RunDue() {
    const uint32_t now = clock::NowMs();
    // Collect first: callbacks may start or kill timers while we run them.
    std::vector<uint32_t> due;
    for (const auto& t : active)
        if (IsDue(t, now)) due.push_back(t.id);
    for (uint32_t id : due) {
        Timer* t = Find(id);
        if (t == nullptr) continue;
        Callback callback = t->callback;
        void* user = t->user;
        if (t->periodic)
            t->dueMs += t->delayMs;
        else
            Kill(id);
        callback(user);
        // A periodic timer that fell more than one period behind restarts its grid at now.
        if (Timer* again = Find(id); again != nullptr && IsDue(*again, now)) again->dueMs = now + again->delayMs;
    }
}

uint32_t MsUntilNextDue() {
    const uint32_t now = clock::NowMs();
    uint32_t best = std::numeric_limits<uint32_t>::max();
    for (const auto& t : active) {
        if (IsDue(t, now)) return 0;
        best = std::min(best, t.dueMs - now);
    }
    return best;
}

void KillAll() { active.clear(); }

}  // namespace platform::timers
