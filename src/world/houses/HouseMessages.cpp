/*
 * Keeps a fixed array of messages per house, packed from slot 0 with the oldest first, next to a
 * count of the used slots. Posting fills the first free slot, and answering applies the effect of
 * slot 0 to money, points, contracts or control. AnswerMessage leaves the message where it is, so
 * it has to run before RemoveFirstMessage, which discards it. The array and its count change
 * together; code that alters one must alter the other.
 */
#include "world/houses/HouseMessages.h"

#include <algorithm>

#include "world/houses/HouseMoney.h"

MessageRecord MessageQueues[HOUSE_COUNT][MESSAGE_SLOTS];
uint32_t MessageCounts[HOUSE_COUNT];

namespace {

// The contract kind a delivered or failed message answers for, -1 for another message.
int32_t ContractKindOf(uint32_t kind) {
    switch (kind) {
        case kMsgChurchDelivered:
        case kMsgChurchFailed: return kContractChurch;
        case kMsgCouncilDelivered:
        case kMsgCouncilFailed: return kContractCouncil;
        case kMsgTavernDelivered:
        case kMsgTavernFailed: return kContractTavern;
        default: return -1;
    }
}

// Removes the oldest message without a consequence and moves the ones behind it up; false when there is none.
bool DropOldestPlainMessage(uint8_t house) {
    // Only called with a full queue, so the search and the move run over the whole array rather
    // than up to the count.
    MessageRecord* queue = MessageQueues[house];
    MessageRecord* const end = queue + MESSAGE_SLOTS;
    MessageRecord* plain =
        std::find_if(queue, end, [](const MessageRecord& m) { return m.used && !HasConsequence(m.kind); });
    if (plain == end) return false;
    // After the move the last slot still holds a copy of its message, so it is reset to give
    // PostHouseMessage its free slot.
    std::move(plain + 1, end, plain);
    end[-1] = MessageRecord{};
    --MessageCounts[house];
    return true;
}

}  // namespace

bool HasConsequence(uint32_t kind) {
    // The range test relies on the six contract kinds being numbered without a gap, 81 to 86.
    return kind == kMsgBankrupt || (kind >= kMsgChurchDelivered && kind <= kMsgTavernFailed);
}

MessageRecord MakeMessage(uint32_t kind, int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
    MessageRecord message;
    message.kind = kind;
    message.params[0] = p1;
    message.params[1] = p2;
    message.params[2] = p3;
    message.params[3] = p4;
    return message;
}

bool PostHouseMessage(uint8_t house, const MessageRecord& message) {
    if (house >= HOUSE_COUNT) return false;
    // Room is made before the search for a free slot. With 32 messages and the oldest plain one in
    // slot 4, slots 5 to 31 move up and the new message lands in slot 31.
    if (MessageCounts[house] >= MESSAGE_SLOTS && !DropOldestPlainMessage(house)) return false;
    for (MessageRecord& slot : MessageQueues[house]) {
        if (slot.used) continue;
        slot = message;
        slot.used = 1;
        ++MessageCounts[house];
        return true;
    }
    return false;
}

bool HasMessageOfKind(uint8_t house, uint32_t kind) {
    if (house >= HOUSE_COUNT) return false;
    return std::any_of(std::begin(MessageQueues[house]), std::end(MessageQueues[house]),
                       [kind](const MessageRecord& m) { return m.used && m.kind == kind; });
}

void AnswerMessage(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    const MessageRecord& first = MessageQueues[house][0];
    if (first.kind == kMsgBankrupt) {
        const int32_t bankrupt = first.params[0];
        if (bankrupt >= 0 && bankrupt < HOUSE_COUNT) Houses[bankrupt].SetControl(kControlNone);
        return;
    }
    const int32_t contractKind = ContractKindOf(first.kind);
    if (contractKind < 0) return;
    const ContractRecord* contract = Houses[house].FindContractOfKind(contractKind);
    if (!contract) return;
    // The three delivered kinds (81 to 83) come before the failed ones (84 to 86), so one
    // comparison tells them apart.
    const bool delivered = first.kind <= kMsgTavernDelivered;
    // Integer division rounds the penalty towards zero: a reward of 255 costs 25 on failure, and a
    // reward below 10 costs nothing.
    const int32_t money = delivered ? contract->rewardMoney : -(contract->rewardMoney / 10);
    const int32_t points = delivered ? contract->rewardPoints : -(contract->rewardPoints / 10);
    AddMoney(house, money);
    AddPoints(house, points);
    // The contract pointer leads into the slot emptied here, so both amounts are worked out first.
    Houses[house].RemoveContractOfKind(contractKind);
}

void RemoveFirstMessage(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    MessageRecord* queue = MessageQueues[house];
    queue[0] = MessageRecord{};
    if (MessageCounts[house] == 0) return;
    // The count is capped at the array size before one is taken off, so queue[i + 1] stays within
    // the 32 slots.
    const uint32_t count = std::min<uint32_t>(MessageCounts[house], MESSAGE_SLOTS) - 1;
    MessageCounts[house] = count;
    for (uint32_t i = 0; i < count; ++i) queue[i] = queue[i + 1];
    queue[count] = MessageRecord{};
}

bool ClearMessageQueue(uint8_t house) {
    if (house >= HOUSE_COUNT) return true;
    for (MessageRecord& slot : MessageQueues[house]) {
        slot.used = 0;
        // AnswerMessage does not look at the used flag of slot 0, so an emptied slot must carry a
        // kind that has no answer.
        slot.kind = uint32_t(-1);
        slot.params[0] = 0;
        slot.params[1] = 0;
        slot.params[2] = -1;
        slot.params[3] = -1;
    }
    MessageCounts[house] = 0;
    return true;
}
