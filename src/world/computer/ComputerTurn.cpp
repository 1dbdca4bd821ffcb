/*
 * Plays one computer house's turn by running a fixed table of steps, then the rank-up and the
 * spending of points. The steps share no turn object: they pass results on through the global
 * house, city and rule tables, so a later step sees the money and skill an earlier one left. Two
 * of the steps defined here react to the other active houses, one to their scores and one to their
 * tavern missions. The weekly cargo sale stands outside the table and needs its own call.
 */
#include "world/computer/ComputerTurn.h"

#include <iterator>
#include <vector>

#include "engine/QavRandom.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/cities/CityKnowledge.h"
#include "world/computer/ComputerAttributes.h"
#include "world/computer/ComputerEnterprises.h"
#include "world/computer/ComputerFinance.h"
#include "world/computer/ComputerFleets.h"
#include "world/computer/ComputerTrade.h"
#include "world/computer/ComputerUpkeep.h"
#include "world/houses/FleetCargo.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"

namespace {

// Order matters: the skill is moved before AiTrade draws on it, and upkeep and the loan change the
// money before fleets, trade and founding spend it.
constexpr ComputerTurnStep kSteps[] = {
    {"AiAdjustSkill", AiAdjustSkill},
    {"AiSufferActions", AiSufferActions},
    {"ClearMessageQueue", ClearMessageQueue},
    {"AiMaintain", AiMaintain},
    {"AiTakeLoan", AiTakeLoan},
    {"AiManageFleet", AiManageFleet},
    {"AiTrade", AiTrade},
    {"AiFoundEnterprise", AiFoundEnterprise},
    {"AiRankNoop", AiRankNoop},
    {"AiFoundWarehouse", AiFoundWarehouse},
    {"AiDonate", AiDonate},
    {"AiHireSaboteurs", AiHireSaboteurs},
};

constexpr int32_t kMinSkill = 25;
// Only the jump in MoveSkill uses this. The band limits keep ordinary raises within it: 99 + 1
// gives 100 in the first band, 84 + 15 gives 99 in the last.
constexpr int32_t kMaxSkill = 100;

// The skill bands by how far a house is behind or ahead, in steps of five percent (the last band from 50 %
// on): the step, and the skill a house behind may raise it from only while below.
struct SkillBand {
    int32_t step, raiseBelow;
};
// Indexed by the percentage divided by five, so the rows must stay in order and without gaps: 23 %
// picks row 4, a step of 5.
constexpr SkillBand kSkillBands[] = {
    {1, 100}, {2, 98}, {3, 97}, {4, 96}, {5, 95}, {6, 94}, {7, 93}, {8, 92}, {9, 91}, {10, 90}, {15, 85},
};
// From this band on a house behind that is at or above the raise limit sets the skill to the maximum.
constexpr int kFirstBandSettingMaximum = 5;

bool IsRival(int r, uint8_t house) { return r != house && Houses[r].active; }

// A house that is behind by a band below the limit raises the skill.
void MoveSkill(int64_t gap, int64_t band) {
    // One skill serves all computer houses, so each house's turn moves the value the next one
    // starts from.
    int32_t& skill = RuleConstants.ComputerSkill;
    // Testing for 50 first keeps the index inside the table, however large the percentage is.
    const int bandIndex = band >= 50 ? int(std::size(kSkillBands)) - 1 : int(band / 5);
    const SkillBand& b = kSkillBands[bandIndex];
    // Being level counts as ahead: a gap of 0 lowers the skill by 1. A house 27 % behind (row 5)
    // lifts a skill of 93 to 99, but one of 95 straight to 100. At 12 % behind, a skill of 97
    // stays as it is.
    if (gap >= 0)
        skill -= b.step;
    else if (skill < b.raiseBelow)
        skill += b.step;
    else if (bandIndex >= kFirstBandSettingMaximum)
        skill = kMaxSkill;
}

// Moves goods from hold to market and pays for them, keeping load in step with the cargo by
// weight. The caller reads the price beforehand, so the whole amount sells at one price; an amount
// of 0 changes nothing.
void SellCargo(PlayerRecord& h, FleetRecord& fleet, CityRecord& port, int c, int g, int32_t amount,
               int32_t price) {
    port.AddMarketStock(c, g, amount);
    fleet.load -= amount * GoodsWeights[c][g];
    fleet.cargo[c][g] -= amount;
    ChangeMoney(h, int64_t(amount) * price);
}

}  // namespace

std::span<const ComputerTurnStep> ComputerTurnSteps() { return kSteps; }

bool RunComputerTurn(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    for (const ComputerTurnStep& step : kSteps) step.run(house);
    PlayerRecord& h = Houses[house];
    if (h.CanRaiseRank()) {
        h.RaiseRank();
        AiSpendRankPoints(house);
        RevealCitiesByRank(house);
    }
    AiSpendAttributePoints(house);
    return true;
}

bool AiAdjustSkill(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    // Passes in two weeks of every 52, since any six weeks in a row hold two multiples of three:
    // weeks 0 and 3, then 54 and 57.
    if (WeeksPlayed % 52 > 5 || WeeksPlayed % 3 != 0) return false;
    int64_t sum = 0, count = 0;
    for (int r = 0; r < HOUSE_COUNT; ++r)
        if (IsRival(r, house)) {
            sum += ComputeScore(uint8_t(r));
            ++count;
        }
    // With no rival, or rivals that score nothing, there is nothing to measure against.
    if (count > 0 && sum / count > 0) {
        const int64_t mean = sum / count;
        const int64_t gap = int64_t(ComputeScore(house)) - mean;
        // A score of 770 against a mean of 1000 gives a gap of -230 and a band of 23.
        MoveSkill(gap, (gap < 0 ? -gap : gap) * 100 / mean);
    }
    // MoveSkill has no lower bound of its own: 26 less a step of 15 would leave 11, which becomes
    // 25 here.
    if (RuleConstants.ComputerSkill < kMinSkill) RuleConstants.ComputerSkill = kMinSkill;
    return true;
}

bool AiSufferActions(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    // The lowest house index wins, so at most one mission strikes in a call.
    int rival = -1;
    for (int r = 0; r < HOUSE_COUNT && rival < 0; ++r)
        if (IsRival(r, house) && TavernMissionTarget[r] == house &&
            (TavernMissionKind[r] == kMissionCity || TavernMissionKind[r] == kMissionFleet))
            rival = r;
    if (rival < 0) return false;
    PlayerRecord& h = Houses[house];
    const int64_t strength = 3 * int64_t(Houses[rival].attributes[0]);

    if (TavernMissionKind[rival] == kMissionFleet) {
        std::vector<uint32_t> fleets;
        for (uint32_t s = 0; s < PlayerRecord::kFleetSlots; ++s)
            if (h.GetFleet(s)) fleets.push_back(s);
        if (fleets.empty()) return false;
        // Posted only once a target is certain, so a rival whose mission finds no fleet hears
        // nothing from here.
        PostHouseMessage(uint8_t(rival), MakeMessage(kMsgMissionFleetStruck, 0, 0, -1, 0));
        const uint32_t slot = fleets[GameRandom.RandomRange(0, int32_t(fleets.size()) - 1)];
        // With the rival's attribute 0 at 4, strength is 12 and the damage passed on is 22 to 32.
        h.DamageFleet(slot, ClampToI32(GameRandom.RandomRange(10, 20) + strength));
        return true;
    }

    std::vector<int32_t> cities;
    for (int32_t c = 0; c < kCitySlots; ++c)
        if (Cities[c].HasWarehouse(house)) cities.push_back(c);
    if (cities.empty()) return false;
    const int32_t city = cities[GameRandom.RandomRange(0, int32_t(cities.size()) - 1)];
    PostHouseMessage(uint8_t(rival), MakeMessage(kMsgMissionCityStruck, 0, 0, CITY_NAME_TEXT + city, -1));
    // The percentage is taken from the warehouse's maximum condition, not its present one: 40 % of
    // a maximum of 500 is 200. An attribute of 13 adds 39, so the highest draw, 60, would reach 99
    // and is cut to 98.
    int64_t percent = GameRandom.RandomRange(10, 60) + strength;
    if (percent > 98) percent = 98;
    const uint64_t maxCondition = uint32_t(Cities[city].GetWarehouseMaxCondition(house));
    Cities[city].DamageWarehouse(house, ClampToI32(int64_t(maxCondition * uint64_t(percent) / 100u)));
    return true;
}

bool AiRankNoop(uint8_t) { return true; }

bool AutoSellCargo(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    for (FleetRecord& fleet : h.fleets) {
        if (!fleet.exists || !fleet.IsInPort() || fleet.city < 0 || fleet.city >= kCitySlots) continue;
        // A fleet that can carry nothing has no load to sell from.
        if (fleet.capacity < 1) continue;
        CityRecord& port = Cities[fleet.city];
        for (int c = 0; c < kGoodsCategories; ++c)
            for (int g = 0; g < kGoodsPerCategory; ++g) {
                const int32_t amount = fleet.cargo[c][g];
                if (amount <= 0) continue;
                const int32_t price = port.GetPrice(c, g);
                // A good sold at its limit goes completely and loses its flag.
                if (price > fleet.sellLimits[c][g] && fleet.sellFlags[c][g] == 1) {
                    SellCargo(h, fleet, port, c, g, amount, price);
                    fleet.sellFlags[c][g] = 0;
                } else if (h.money <= 400) {
                    // The emergency sale ignores the limit and keeps the flag, so the rest can
                    // still wait for its price. Money is read afresh for each good, so these sales
                    // stop once it passes 400. Of 10 units 7 go; a single unit rounds down to 0
                    // and stays.
                    SellCargo(h, fleet, port, c, g, amount * 70 / 100, price);
                }
            }
        // Looks at the load left after the first pass: 130 of 200 is 65 % and qualifies. Each
        // remaining good then sells whole at the current price, whatever its limit, on its own 80
        // % draw.
        if (GameRandom.Chance(80) && int64_t(fleet.load) * 100 / fleet.capacity >= 60)
            for (int c = 0; c < kGoodsCategories; ++c)
                for (int g = 0; g < kGoodsPerCategory; ++g) {
                    const int32_t amount = fleet.cargo[c][g];
                    if (amount <= 0 || !GameRandom.Chance(80)) continue;
                    SellCargo(h, fleet, port, c, g, amount, port.GetPrice(c, g));
                    fleet.sellFlags[c][g] = 0;
                }
    }
    return true;
}
