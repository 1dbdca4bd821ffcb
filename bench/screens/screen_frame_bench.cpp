// Frames of the real screens. The game is started headless by the play-test runner (fake clock, null sound,
// the built data, a settings file so that no start-up video plays), a new game begun on its defaults, and
// each screen entered as its button would. One iteration is one frame of the game: the updates due before it
// and one drawn and presented frame. "Rest": the pointer stands still over no button (what the screen's own
// animations change is drawn); "Pointer": the pointer moves a pixel every frame. CPU time is the whole
// process's. The yardstick in the same program: a plain copy of one 1024 x 768 frame (bench/common).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "PlaytestRunner.h"
#include "PlaytestScript.h"
#include "platform/Input.h"
#include "platform/Video.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "shell/TurnFlow.h"

namespace {

constexpr int32_t kRestX = 40, kRestY = 300;

// From the title menu into the town of a new game on its defaults, the side panel on the left.
constexpr const char* kIntoTheTown = R"(wait-state 55
set panel.left 1
wait 100
click 500 260
wait-state 60
click 779 628
wait-state 51 20000
)";

// The started game, in a working folder that links the built data; started at the first benchmark.
class Game {
public:
    static Game& Get() {
        static Game game;
        return game;
    }
    bool Running() const { return running_; }
    // Enters the state (the week summary: the turn of the only human house ends) and lets it settle.
    bool Enter(uint32_t state) {
        if (CurrentState != state) {
            if (state == STATE_WEEK_SUMMARY)
                CurrentState = EndTurn();
            else if (!GoToState(state))
                return false;
        }
        const bool entered = runner_.RunUntil([state] { return CurrentState == state && ScreenNeedsInit == 0; }, 60000);
        runner_.MoveTo(kRestX, kRestY);
        runner_.RunFor(state == STATE_WEEK_SUMMARY ? 20000 : 500);  // the summary runs its pass, then waits
        return entered && CurrentState == state;
    }
    // Runs until one more frame has been presented.
    bool Frame() {
        const uint64_t before = platform::video::PresentCount();
        return runner_.RunUntil([before] { return platform::video::PresentCount() > before; }, 1000);
    }

private:
    Game() {
        folder_ = std::filesystem::temp_directory_path() / ("karvel_screen_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        for (const char* part : {"resource", "sound", "music", "anim"})
            std::filesystem::create_directory_symlink(std::filesystem::path(KARVEL_GAME_DIR) / part, folder_ / part);
        std::filesystem::current_path(folder_);
        SetDefaultSettings();
        SaveSettings();
        std::vector<PlaytestCommand> commands;
        std::string problem;
        running_ = ParsePlaytestScript(kIntoTheTown, commands, problem) && runner_.Start(7) &&
                   runner_.Run(commands, problem);
    }
    ~Game() {
        if (running_) runner_.Finish();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(folder_);
    }

    PlaytestRunner runner_;
    std::filesystem::path folder_;
    bool running_ = false;
};

void RunScreen(benchmark::State& state, uint32_t screen, bool pointerMoves) {
    Game& game = Game::Get();
    if (!game.Running() || !game.Enter(screen)) {
        state.SkipWithError("the screen could not be entered");
        return;
    }
    int32_t step = 0;
    for (auto _ : state) {
        if (pointerMoves) PlaytestRunner::Queue(platform::input::EventType::MouseMotion, kRestX + (++step & 1), kRestY);
        if (!game.Frame()) {
            state.SkipWithError("no frame was drawn");
            return;
        }
    }
}

struct Screen {
    const char* name;
    uint32_t state;
};
// In the order they are visited: the week summary ends the turn.
constexpr Screen kScreens[] = {
    {"Town", STATE_TOWN},
    {"MarketHub", STATE_MARKET},
    {"Trade", STATE_MARKET_TRADE},
    {"EnterprisePage", STATE_ENTERPRISE_0},
    {"WorldMap", STATE_WORLD_MAP},
    {"WeekSummary", STATE_WEEK_SUMMARY},
};

const bool registered = [] {
    for (const Screen& s : kScreens)
        for (const bool pointer : {false, true})
            benchmark::RegisterBenchmark((std::string("BM_Screen/") + s.name + (pointer ? "/Pointer" : "/Rest")).c_str(),
                                         [s, pointer](benchmark::State& state) { RunScreen(state, s.state, pointer); })
                ->Unit(benchmark::kMicrosecond)
                ->MeasureProcessCPUTime();
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
