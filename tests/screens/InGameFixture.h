#pragma once
#include <array>

#include "ScreenTestSupport.h"
#include "engine/QavButton.h"
#include "engine/QavSlider.h"
#include "screens/game/NewGameSetup.h"
#include "shell/FrameTrace.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/Transitions.h"
#include "world/records/PlayerRecord.h"
#include "worldview/WorldSetup.h"

// A started game, set up through the world's operations as the new game screen's OK leaves it: the
// default houses with the controls a test gives, their set-up applied, a fresh history, the in-game
// pictures loaded; then the house whose turn it is, where its first fleet lies, and the screen entered.
// The input operations are TitleMenuTest's, the runner's.
struct InGameSetup {
    // At least one house must be human.
    std::array<HouseControl, HOUSE_COUNT> controls = {kControlHuman, kControlComputer, kControlNone,
                                                      kControlNone};
    uint8_t player = 0;      // whose turn it is
    int32_t fleetCity = -1;  // where the player's first fleet lies, in port; -1 at its home
};

class InGameTest : public TitleMenuTest {
protected:
    // Sets the game up and enters the state; true once the state's Init has run.
    bool StartGame(uint32_t state, const InGameSetup& setup = {}) {
        for (PlayerRecord& house : Houses) house.Reset();
        if (!InitTradingHouses()) return false;
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h) Houses[h].SetControl(setup.controls[h]);
        BeginNewGameEditing();
        if (!ApplyNewGameSetup()) return false;
        ResetGameHistory();
        CurrentPlayer = setup.player;
        if (setup.fleetCity >= 0 && !PlaceFleet(setup.player, setup.fleetCity)) return false;
        if (!GameImageList.LoadAll(Display, nullptr)) return false;
        TakeSoundTrace();
        return Enter(state);
    }

    // A click 12 pixels into the button.
    void ClickOn(const QAV_BUTTON& button) { Click(button.X() + 12, button.Y() + 12); }
    // Takes the knob, moves it to the x given and lets go there.
    void SlideTo(const QAV_SLIDER& slider, int32_t x) {
        const int32_t y = slider.KnobY() + 15;
        MoveTo(slider.KnobX() + 8, y);
        Press(slider.KnobX() + 8, y);
        runner_.RunFor(100);
        MoveTo(x, y);
        runner_.RunFor(100);
        Release(x, y);
        runner_.RunFor(100);
    }

    // Enters the state; true once its Init has run.
    bool Enter(uint32_t state) {
        if (!GoToState(state)) return false;
        return runner_.RunUntil([state] { return CurrentState == state && ScreenNeedsInit == 0; }, 5000);
    }

    // The house's first fleet lies in port in the city, which becomes the house's current city.
    static bool PlaceFleet(uint8_t house, int32_t city) {
        FleetRecord* first = Houses[house].GetFleet(0);
        if (first == nullptr || !first->exists) return false;
        FleetRecord moved = *first;
        moved.city = moved.origin = city;
        moved.destination = -1;
        moved.status = 0;
        if (!Houses[house].SetFleet(moved, 0)) return false;
        Houses[house].SetCurrentCity(city);
        return true;
    }
};
