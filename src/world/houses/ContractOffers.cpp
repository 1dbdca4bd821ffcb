/*
 * Lays out each house's offers in advance and then works through them week by week.
 * InitContractOffers fixes dates, rewards and directions, while cities and deadline stay blank
 * until UpdateTimedOffers first finds the offer open, because they depend on the cities the house
 * knows by then. That function also sets the open flags and the row that the taking code reads, so
 * it has to run before an offer can be taken. Contracts already taken live in the house's own
 * record, where UpdateContracts moves them along by the positions of its marked fleets.
 */
#include "world/houses/ContractOffers.h"

#include <vector>

#include "engine/QavRandom.h"
#include "world/Calendar.h"
#include "world/RuleConstants.h"
#include "world/cities/Travel.h"
#include "world/houses/HouseMessages.h"
#include "world/records/CityRecord.h"

ContractRecord ContractOffers[HOUSE_COUNT][OFFER_ROWS][OFFER_KINDS];
int32_t ContractOfferIndex[HOUSE_COUNT] = {-1, -1, -1, -1};
uint8_t CouncilOfferOpen[HOUSE_COUNT];
uint8_t ChurchOfferOpen[HOUSE_COUNT];
uint8_t TavernOfferOpen[HOUSE_COUNT];

namespace {

constexpr int32_t kFirstYear = 1180;

// Per kind: the first offer text, the offer-open flags, the messages of an open offer, a delivery and a
// failure.
struct KindTexts {
    int32_t firstText;
    uint8_t* openFlags;
    uint32_t offerMessage, deliveredMessage, failedMessage;
};
// Indexed by the kind number, so the rows must stay in the order council, tavern, church. The
// texts are numbered in another order: 280 to 311 council, 312 to 343 church, 344 to 375 tavern,
// 32 for each kind.
const KindTexts kKinds[OFFER_KINDS] = {
    {280, CouncilOfferOpen, kMsgCouncilOffer, kMsgCouncilDelivered, kMsgCouncilFailed},
    {344, TavernOfferOpen, kMsgTavernOffer, kMsgTavernDelivered, kMsgTavernFailed},
    {312, ChurchOfferOpen, kMsgChurchOffer, kMsgChurchDelivered, kMsgChurchFailed},
};

// Running number of an offer within its row: church, tavern, council.
constexpr int32_t kSerialInRow[OFFER_KINDS] = {2, 1, 0};

// Direction by kind and row: 1 brings goods from another city home, 0 takes them from home away.
constexpr uint8_t kDirections[OFFER_KINDS][OFFER_ROWS] = {
    {0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1},
    {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0},
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0},
};

// The order in which the week's offers are looked for.
constexpr int32_t kWeeklyKindOrder[OFFER_KINDS] = {kContractCouncil, kContractChurch, kContractTavern};

// Fills in everything that does not depend on the map. The direction is set afterwards by
// InitContractOffers, and the cities by PrepareOffer.
void DrawOffer(ContractRecord& offer, int32_t kind, int house, int row, int32_t weekCount) {
    offer.used = 0;
    offer.done = 0;
    offer.open = 1;
    // The running week count splits into week and year: kWeeksPerYear + 3 gives week 3 of 1181.
    offer.week = weekCount % kWeeksPerYear;
    offer.year = kFirstYear + weekCount / kWeeksPerYear;
    // Zero marks the offer as not yet prepared; UpdateTimedOffers tests for it.
    offer.weeksLeft = 0;
    offer.text = kKinds[kind].firstText + row;
    // Unique across houses, rows and kinds: house 1, row 2, tavern gives 3 * (32 * 1 + 2) + 1 =
    // 103.
    offer.serial = OFFER_KINDS * (OFFER_ROWS * house + row) + kSerialInRow[kind];
    offer.kind = kind;
    // The lower bound stays at 180 while the upper one rises with the row, from 2 steps above it
    // in row 0 to 33 steps in row 31, so later offers can pay more. The points follow the same
    // pattern from 8.
    offer.rewardMoney = GameRandom.RandomRange(180, 180 + (row + 2) * RuleConstants.OfferMoneyStep);
    offer.rewardPoints = GameRandom.RandomRange(8, 8 + (row + 2) * RuleConstants.OfferPointsStep);
    offer.amount = GameRandom.RandomRange(10, 100);
    offer.window = GameRandom.RandomRange(2, 4);
}

// Chooses the offer's cities and deadline; false when the house knows no city to send it to.
bool PrepareOffer(ContractRecord& offer, uint8_t house) {
    const PlayerRecord& h = Houses[house];
    std::vector<int32_t> candidates;
    // The home city is left out because a contract needs two different cities.
    for (int32_t c = 0; c < kCitySlots; ++c)
        if (c != h.homeCity && Cities[c].IsKnown(house)) candidates.push_back(c);
    // The offer keeps weeksLeft at 0 here, so it is tried again next week if it is still open.
    if (candidates.empty()) return false;
    const int32_t other = candidates[GameRandom.RandomRange(0, int32_t(candidates.size()) - 1)];
    const int32_t weeks = TravelTime(h.homeCity, other, h.attributes[3]);
    offer.pickedUp = 0;
    offer.delivered = 0;
    // Goods fetched from abroad need a trip out and back, so the deadline is twice the travel time
    // plus 15 percent, rounded down: 3 weeks give 3 * 2 * 115 / 100 = 6.
    if (offer.direction == 1) {
        offer.origin = other;
        offer.destination = h.homeCity;
        offer.weeksLeft = weeks * 2 * 115 / 100;
    } else {
        offer.origin = h.homeCity;
        offer.destination = other;
        // The goods start at home and count as picked up at once, so only the arrival is left to
        // check. The deadline covers one trip: 3 weeks give 345 / 100 = 3.
        offer.pickedUp = 1;
        offer.weeksLeft = weeks * 115 / 100;
    }
    return true;
}

bool IsOpenOn(const ContractRecord& offer, int32_t today) {
    const int32_t start = DateNumber(offer.year, offer.week);
    // Both ends count, so a window of 2 keeps the offer open for three weeks. Taking an offer sets
    // open to 0, which ends it early.
    return offer.open == 1 && today >= start && today <= start + offer.window;
}

}  // namespace

bool InitContractOffers() {
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        // One week count runs through all rows and kinds of a house. Neighbouring offers start at
        // least 7 weeks apart and a window reaches at most 4 weeks past its start, so two offers
        // of a house do not overlap. The single row number in ContractOfferIndex relies on this;
        // shorter gaps or longer windows would let one kind overwrite another's row.
        int32_t weekCount = 0;
        for (int r = 0; r < OFFER_ROWS; ++r) {
            weekCount += GameRandom.RandomRange(7, 14);
            DrawOffer(ContractOffers[h][r][kContractChurch], kContractChurch, h, r, weekCount);
            weekCount += GameRandom.RandomRange(10, 20);
            DrawOffer(ContractOffers[h][r][kContractTavern], kContractTavern, h, r, weekCount);
            weekCount += GameRandom.RandomRange(10, 20);
            DrawOffer(ContractOffers[h][r][kContractCouncil], kContractCouncil, h, r, weekCount);
        }
    }
    // Directions come from the fixed table, not from chance, and must be in place before
    // PrepareOffer reads them.
    for (int h = 0; h < HOUSE_COUNT; ++h)
        for (int r = 0; r < OFFER_ROWS; ++r)
            for (int k = 0; k < OFFER_KINDS; ++k) ContractOffers[h][r][k].direction = kDirections[k][r];
    return true;
}

void UpdateTimedOffers(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    // Flags and row are rebuilt from nothing each time, so an offer whose window has passed
    // disappears without a step of its own.
    for (const KindTexts& kind : kKinds) kind.openFlags[house] = 0;
    ContractOfferIndex[house] = -1;
    const int32_t today = DateNumber(DateBlock);
    for (int32_t kind : kWeeklyKindOrder) {
        int row = 0;
        while (row < OFFER_ROWS && !IsOpenOn(ContractOffers[house][row][kind], today)) ++row;
        if (row == OFFER_ROWS) continue;
        ContractRecord& offer = ContractOffers[house][row][kind];
        // Preparing happens once: a later week finds weeksLeft above 0 and keeps the cities
        // already chosen. The deadline does not run while the offer waits, since only taken
        // contracts are counted down.
        if (offer.weeksLeft == 0 && !PrepareOffer(offer, house)) continue;
        kKinds[kind].openFlags[house] = 1;
        ContractOfferIndex[house] = row;
        const uint32_t message = kKinds[kind].offerMessage;
        // An offer stays open for several weeks, so it is not announced again while its message is
        // still there.
        if (!HasMessageOfKind(house, message)) {
            // Weeks left including this one: with a window of 3 the first week gives 4 and the
            // last gives 1.
            const int32_t weeksOpen = DateNumber(offer.year, offer.week) + offer.window - today + 1;
            PostHouseMessage(house, MakeMessage(message, weeksOpen, 0, -1, 0));
        }
    }
}

void UpdateContracts(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    PlayerRecord& h = Houses[house];
    for (ContractRecord& contract : h.contracts) {
        // The kind indexes both kKinds and the fleet's contractMarks, so a value out of range is
        // skipped first.
        if (!contract.used || contract.kind < 0 || contract.kind >= OFFER_KINDS) continue;
        const KindTexts& kind = kKinds[contract.kind];
        // Fleets are looked at before the deadline is lowered, so a delivery in the last week
        // still counts.
        for (const FleetRecord& fleet : h.fleets) {
            if (!fleet.exists || !fleet.contractMarks[contract.kind]) continue;
            bool deliveredNow = false;
            if (contract.direction == 1) {
                // A fetched load takes two stages: a marked fleet has to be at the origin before
                // an arrival at the destination counts.
                if (!contract.pickedUp && fleet.city == contract.origin)
                    contract.pickedUp = 1;
                else if (contract.pickedUp && !contract.delivered && fleet.city == contract.destination)
                    deliveredNow = true;
            } else if (contract.pickedUp && !contract.delivered && fleet.city == contract.destination) {
                deliveredNow = true;
                // Stops the countdown for an outbound contract. A homebound one keeps counting
                // after delivery.
                contract.weeksLeft = 0;
            }
            if (deliveredNow) {
                contract.delivered = 1;
                contract.done = 1;
                PostHouseMessage(house, MakeMessage(kind.deliveredMessage, contract.rewardMoney,
                                                    contract.rewardPoints, -1, -1));
            }
        }
        // The deadline passes once a week, whether or not a marked fleet is left; a contract that runs out
        // undelivered fails in that week, and its failure is told once.
        if (contract.weeksLeft > 0 && --contract.weeksLeft == 0 &&
            !(contract.pickedUp && contract.delivered)) {
            contract.done = 0;
            PostHouseMessage(
                house, MakeMessage(kind.failedMessage, contract.rewardMoney, contract.rewardPoints, -1, -1));
        }
    }
}
