#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The per-house queue of numbered messages: what happened to a house outside its own screens. The kind is
// the number of the message's text; the four parameters are numbers or text numbers (385 + city for a
// city's name), -1 for none.
struct MessageRecord {
    uint8_t used = 0;
    uint8_t align[3] = {0, 0, 0};
    uint32_t spare = 0;  // 1 in a slot emptied at set-up; no rule reads it
    uint32_t kind = 0;
    int32_t params[4] = {0, 0, 0, 0};

    bool operator==(const MessageRecord&) const = default;
};
static_assert(sizeof(MessageRecord) == 28);
static_assert(offsetof(MessageRecord, kind) == 8 && offsetof(MessageRecord, params) == 12);

inline constexpr int MESSAGE_SLOTS = 32;
inline constexpr int32_t CITY_NAME_TEXT = 385;  // text number of city 0's name

// Message kinds the world posts.
enum MessageKind : uint32_t {
    kMsgMissionCityStruck = 45,
    kMsgMissionFleetStruck = 46,
    kMsgStoreFull = 53,
    kMsgUpkeepUnpaid = 54,
    kMsgInvestmentPaid = 57,
    kMsgLoanPaidOff = 58,
    kMsgInDebt = 76,
    kMsgBankrupt = 77,
    kMsgChurchOffer = 78,
    kMsgTavernOffer = 79,
    kMsgCouncilOffer = 80,
    kMsgChurchDelivered = 81,
    kMsgCouncilDelivered = 82,
    kMsgTavernDelivered = 83,
    kMsgChurchFailed = 84,
    kMsgCouncilFailed = 85,
    kMsgTavernFailed = 86,
};

extern MessageRecord MessageQueues[HOUSE_COUNT][MESSAGE_SLOTS];
extern uint32_t MessageCounts[HOUSE_COUNT];

// A message of a kind with its four parameters.
MessageRecord MakeMessage(uint32_t kind, int32_t p1, int32_t p2, int32_t p3, int32_t p4);

// True for the kinds whose answer changes the game (a bankrupt rival, a delivered or failed contract): a
// full queue never drops them.
bool HasConsequence(uint32_t kind);
// Copies the message into the house's first free slot. A full queue makes room by dropping its oldest
// message without a consequence; false, storing nothing, when every message in it has one.
bool PostHouseMessage(uint8_t house, const MessageRecord& message);
// True when the house's queue holds a used message of that kind.
bool HasMessageOfKind(uint8_t house, uint32_t kind);
// Applies the answer to the house's first message: a bankrupt rival leaves the game; a delivered
// contract pays its reward, a failed one costs a tenth of it, and either leaves its slot.
void AnswerMessage(uint8_t house);
// Removes the house's first message and moves the others up.
void RemoveFirstMessage(uint8_t house);
// Empties the house's 32 slots and its count (a computer house's queue at the start of its turn).
bool ClearMessageQueue(uint8_t house);
