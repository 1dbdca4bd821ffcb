#pragma once
#include <cstdint>
#include <span>

// The turn of a house whose control is computer: a fixed order of decision steps, each taking the house
// index and returning a success flag that no caller reads.

struct ComputerTurnStep {
    const char* name;
    bool (*run)(uint8_t house);
};

// The steps in the order the turn runs them; the rank-up branch follows them.
std::span<const ComputerTurnStep> ComputerTurnSteps();

// Runs the steps in order, then, when the house may rise in rank, raises it one rank, spends the rank's
// attribute points and reveals the cities known at the new rank; last it spends any other free points.
bool RunComputerTurn(uint8_t house);

// Twice a year moves ComputerSkill (kept within 25..100) by how far the house's score is behind or ahead
// of the mean score of the other active houses.
bool AiAdjustSkill(uint8_t house);
// Applies the first rival's tavern mission aimed at the house: damage to one of its fleets or warehouses,
// and a message to the rival. False when no mission is aimed at it or it has nothing the mission can hit.
bool AiSufferActions(uint8_t house);
// Reads the rank; does nothing at any rank.
bool AiRankNoop(uint8_t house);
// Weekly: sells the cargo of the house's fleets in port where it pays, or when the house is short of money
// or its fleet is well loaded.
bool AutoSellCargo(uint8_t house);
