#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "PlaytestRunner.h"
#include "PlaytestWorld.h"
#include "TownFixture.h"
#include "engine/QavSurface.h"
#include "screens/summary/WeekSummaryRules.h"
#include "shell/TurnFlow.h"
#include "world/GameState.h"

namespace {

constexpr uint32_t H = kControlHuman, C = kControlComputer, N = kControlNone;

class WeekSummaryShot : public TownGameTest {};

TEST_F(WeekSummaryShot, Look) {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) Houses[h].SetControl(std::array{H, C, N, C}[h]);
    FleetRecord& f = Houses[0].fleets[0];
    f.status = 1;
    f.destination = 51;
    f.weeksTotal = 4;
    f.weeksLeft = 3;
    FleetRecord second = f;
    Houses[0].AddFleet(second);
    Houses[0].fleets[1].unitsMark = 1;
    CurrentPlayer = 0;
    CurrentState = EndTurn();
    ASSERT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    runner_.RunFor(2000);
    QavSurface* s = BackBuffer.surface;
    WritePicture565("/tmp/ws1.png", reinterpret_cast<const uint16_t*>(s->Row(0)), s->Width(), s->Height(), int(s->Pitch() / 2));
    runner_.RunUntil([] { return SummaryCursor == 1; }, 20000);
    runner_.RunFor(1000);
    std::string problem;
    const int32_t args[] = {1, 2, 100, 10};
    EXPECT_TRUE(SetWorldValue("contract", args, problem)) << problem;
    runner_.RunFor(100);
    WritePicture565("/tmp/ws2.png", reinterpret_cast<const uint16_t*>(s->Row(0)), s->Width(), s->Height(), int(s->Pitch() / 2));
    runner_.RunUntil([] { return SummaryOkTextShown == 1; }, 40000);
    runner_.RunFor(100);
    WritePicture565("/tmp/ws3.png", reinterpret_cast<const uint16_t*>(s->Row(0)), s->Width(), s->Height(), int(s->Pitch() / 2));
    Click(900, 705);
    runner_.RunFor(300);
    WritePicture565("/tmp/ws4.png", reinterpret_cast<const uint16_t*>(s->Row(0)), s->Width(), s->Height(), int(s->Pitch() / 2));
}

}  // namespace
