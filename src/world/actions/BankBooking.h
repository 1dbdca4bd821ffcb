#pragma once
#include <cstdint>

#include "world/records/InvestmentRecord.h"
#include "world/records/LoanRecord.h"

// What the OK of a bank page books for a house; each books nothing when the house's loans or investments
// no longer allow it.

// The loan of the loan page: the sum paid out, the points the total brings, the loan entered. Nothing for
// a sum of 0, while the house has a loan in the loan's city or holds three. True when booked.
bool BookBankLoan(uint8_t house, const LoanRecord& loan, int32_t sum);
// Pays an amount off the house's loan in the city, at most the money the house has; the rest reaching 0
// frees the loan's slot. Returns the amount paid (0 without a loan there or without money).
int32_t BookRepayment(uint8_t house, int32_t city, int32_t amount);
// The investment of the investment page: its sum taken from the money, the investment entered. Nothing
// for a sum of 0 or above the money, below rank 3, while the house has an investment in its city or holds
// three. True when booked.
bool BookInvestment(uint8_t house, const InvestmentRecord& investment);
