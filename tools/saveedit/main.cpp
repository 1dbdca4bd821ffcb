// karvel-saveedit: reads a save slot with the game's save reader, changes the game in it and writes the
// result to another slot with the game's save writer, for tests that start from a game that would take
// long play (or chance) to reach.
// Usage: karvel-saveedit FOLDER FROM TO [EDIT ARGS...]...
// FOLDER is the game's work folder (the one holding "save"); FROM and TO are slot numbers 1 to 10 as the
// slot screens show them. The slot's thumbnail is copied along. Edits, applied in order:
//   weeks N                 the weeks played
//   next-rank-points H      house H's points at the threshold of its next rank
//   fleet-mission H T       house H holds a tavern mission against house T's fleets, just hired
//   fleets-in-port          every fleet under way lands at its destination, as its voyage would
//   debt H PERIODS AMOUNT   house H owes AMOUNT more and has been in debt for PERIODS more periods
// Exit status: 0 when the slot was written, 1 when reading, an edit or writing failed, 2 for a wrong call.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/ScreenSaveVars.h"
#include "shell/SaveGame.h"
#include "shell/SaveSlots.h"
#include "shell/SyncedFile.h"
#include "world/GameState.h"
#include "world/records/PlayerRecord.h"

namespace fs = std::filesystem;

namespace {

bool IsHouse(int32_t h) { return h >= 0 && h < HOUSE_COUNT && Houses[h].active; }

// As the save reader takes them: the week's end must still be able to add one.
bool SetWeeks(const int32_t* a) {
    if (a[0] < 1 || a[0] == std::numeric_limits<int32_t>::max()) return false;
    WeeksPlayed = a[0];
    return true;
}

bool PointsToNextRank(const int32_t* a) {
    if (!IsHouse(a[0])) return false;
    PlayerRecord& house = Houses[a[0]];
    if (house.GetRank() >= PlayerRecord::kMaxRank) return false;
    house.SetPoints(int32_t(house.GetRankThreshold(house.GetRank())));
    return true;
}

bool FleetMission(const int32_t* a) {
    if (!IsHouse(a[0]) || !IsHouse(a[1]) || a[0] == a[1]) return false;
    TavernMissionKind[a[0]] = kMissionFleet;
    TavernMissionTarget[a[0]] = uint32_t(a[1]);
    TavernMissionCountdown[a[0]] = 6;
    return true;
}

// Runs each voyage's weekly step until the fleet has landed (a voyage is at most a few dozen weeks).
bool FleetsInPort(const int32_t*) {
    for (PlayerRecord& house : Houses) {
        if (!house.active) continue;
        for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot)
            for (int step = 0; step < 1000; ++step) {
                const FleetRecord* fleet = house.GetFleet(slot);
                if (fleet == nullptr || fleet->status == 0) break;
                if (fleet->weeksLeft < 1) {
                    FleetRecord ordered = *fleet;
                    ordered.weeksLeft = 1;
                    if (!house.SetFleet(ordered, slot)) return false;
                }
                house.UpdateFleetVoyage(slot);
            }
    }
    return true;
}

// The debt added, then the weekly debt count run once per period with nothing paid.
bool Debt(const int32_t* a) {
    if (!IsHouse(a[0]) || a[1] < 0 || a[2] < 1) return false;
    PlayerRecord& house = Houses[a[0]];
    house.AddDebt(a[2]);
    for (int32_t period = 0; period < a[1]; ++period) house.UpdateDebtWeeks();
    return true;
}

struct Edit {
    const char* name;
    int count;
    bool (*apply)(const int32_t*);
};
const Edit kEdits[] = {
    {"weeks", 1, SetWeeks},
    {"next-rank-points", 1, PointsToNextRank},
    {"fleet-mission", 2, FleetMission},
    {"fleets-in-port", 0, FleetsInPort},
    {"debt", 3, Debt},
};

const Edit* FindEdit(std::string_view name) {
    for (const Edit& edit : kEdits)
        if (name == edit.name) return &edit;
    return nullptr;
}

bool ParseSlot(const char* text, uint32_t& slot) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || number < 1 || number > long(SAVE_SLOT_COUNT)) return false;
    slot = uint32_t(number - 1);
    return true;
}

bool ParseNumber(const char* text, int32_t& value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || number < INT32_MIN || number > INT32_MAX) return false;
    value = int32_t(number);
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: karvel-saveedit FOLDER FROM TO [EDIT ARGS...]...\n");
    return 2;
}

int Fail(const std::string& problem) {
    std::fprintf(stderr, "karvel-saveedit: %s\n", problem.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t from = 0, to = 0;
    if (argc < 4 || !ParseSlot(argv[2], from) || !ParseSlot(argv[3], to)) return Usage();
    struct Step {
        const Edit* edit;
        int32_t args[3];
    };
    std::vector<Step> steps;
    for (int next = 4; next < argc;) {
        const Edit* edit = FindEdit(argv[next]);
        if (edit == nullptr || next + edit->count >= argc) return Usage();
        Step step{edit, {}};
        for (int i = 0; i < edit->count; ++i)
            if (!ParseNumber(argv[next + 1 + i], step.args[i])) return Usage();
        steps.push_back(step);
        next += 1 + edit->count;
    }

    std::error_code error;
    fs::current_path(argv[1], error);
    if (error) return Fail(std::string("cannot enter ") + argv[1]);
    std::ifstream in(SaveFileName(from), std::ios::binary);
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<StagedSave> staged(new StagedSave);
    if (!in || !ParseSaveImage(image, *staged))
        return Fail(SaveFileName(from) + " is not a save game the game takes");
    ApplySave(*staged, GameScreenSaveVars());

    for (const Step& step : steps)
        if (!step.edit->apply(step.args))
            return Fail(std::string("the edit ") + step.edit->name + " was refused");

    std::vector<uint8_t> out(SAVE_FILE_SIZE);
    if (!BuildSaveImage(to, GameScreenSaveVars(), out)) return Fail("cannot write " + SaveFileName(to));
    // The thumbnail goes along, and with it the fingerprint by which the slot list knows it.
    const size_t print = SAVE_BLOCK_AT + SAVE_THUMB_PRINT_AT;
    std::copy_n(image.begin() + long(print), 4, out.begin() + long(print));
    if (!ReplaceFileSynced(SaveFileName(to).c_str(), out)) return Fail("cannot write " + SaveFileName(to));
    fs::remove(ThumbFileName(to), error);
    if (fs::exists(ThumbFileName(from), error)) fs::copy_file(ThumbFileName(from), ThumbFileName(to), error);
    return 0;
}
