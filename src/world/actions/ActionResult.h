#pragma once
#include <cstdint>

// What a house action did: booked, or refused and why, and what it cost the house. Every operation a house
// takes through a screen answers with one (those of this folder, the donations and the tavern mission), so
// a screen can tell a refusal from a booking without repeating the test, and a test can see the money an
// action moved.

enum class Refusal : uint8_t {
    None,            // booked
    NoHouse,         // the house does not play, or its number is out of range
    NoStore,         // the warehouse, fleet or enterprise named is not there
    SameStore,       // source and target are one store
    NothingPicked,   // the selection is empty, or its sum is 0 or below
    TooLittleMoney,  // the house cannot pay the cost
    TooLittleSpace,  // the store or fleet cannot take the weight
    RankTooLow,      // the house's rank does not allow it
    NoFreeSlot,      // every slot for it is taken
    AlreadyThere,    // the house already holds one of it there
    LastShip,        // a fleet keeps its last ship
    NothingToDo,     // nothing is damaged, missing or left to change
    AtLimit,         // the highest level or the most of it is reached
    NoOffer,         // the city offers nothing of the kind
    NoTarget,        // the house named may not be the target
};

struct ActionResult {
    Refusal refusal = Refusal::None;
    int64_t cost = 0;  // money the house paid; negative for money it received

    bool Booked() const { return refusal == Refusal::None; }
    static ActionResult Refused(Refusal why) { return {why, 0}; }
    static ActionResult Paid(int64_t amount) { return {Refusal::None, amount}; }
    static ActionResult Received(int64_t amount) { return {Refusal::None, -amount}; }
};
