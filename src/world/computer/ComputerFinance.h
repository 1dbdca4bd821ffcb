#pragma once
#include <cstdint>

// The steps of a computer house's turn that raise or spend money outside trade. Each takes the house index
// and returns a success flag that no caller reads.

// Borrows from the bank of the port city when the house has no loan: a sum from its net worth, credited
// with the interest for the whole term and repaid in monthly instalments.
bool AiTakeLoan(uint8_t house);
// From rank 1, on a coin toss, founds a warehouse in the port city (afresh, also over one it owns).
bool AiFoundWarehouse(uint8_t house);
// Above a reserve that grows with the rank, on a 70 % chance, gives part of the money to the church or the
// council for points.
bool AiDonate(uint8_t house);
// From rank 2 hires the port tavern's mission against a randomly drawn rival: against its warehouses when
// the tavern offers that mission, else against a fleet of it at sea.
bool AiHireSaboteurs(uint8_t house);
