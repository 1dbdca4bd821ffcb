#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/records/InvestmentRecord.h"
#include "world/records/LoanRecord.h"

// What the OK of a bank page books for a house; each is refused, booking nothing, when the house's loans or
// investments no longer allow it.

// The loan of the loan page: the sum paid out, the points the total brings, the loan entered. Refused for a
// sum of 0, while the house has a loan in the loan's city or holds three.
ActionResult BookBankLoan(uint8_t house, const LoanRecord& loan, int32_t sum);
// The computer house's loan: the same booking, silent, paying out the whole total (its rest) instead of a
// sum; its decision takes a loan only while it has none.
ActionResult BookLoanPayingOutTheTotal(uint8_t house, const LoanRecord& loan);
// Pays an amount off the house's loan in the city, at most the money the house has; the rest reaching 0
// frees the loan's slot. The cost is the amount paid.
ActionResult BookRepayment(uint8_t house, int32_t city, int32_t amount);
// The investment of the investment page: its sum taken from the money, the investment entered. Refused
// for a sum of 0 or above the money, below rank 3, while the house has an investment in its city or holds
// three.
ActionResult BookInvestment(uint8_t house, const InvestmentRecord& investment);
