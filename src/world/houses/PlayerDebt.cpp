// Paying what a house owes: the week's payment on its debt, and an amount due that its money may not cover.
// Both take the money through ChangeMoney, so a payment follows the same rule as every other change of money.
#include "world/houses/HouseMoney.h"
#include "world/records/PlayerRecord.h"

void PlayerRecord::PayDebt() {
    if (money < debt) {
        debt -= money;
        ChangeMoney(*this, -int64_t(money));
    } else {
        ChangeMoney(*this, -int64_t(debt));
        debt = 0;
        debtPeriods = 0;
        inDebt = 0;
    }
}

void PlayerRecord::PayOrOwe(int32_t amount) {
    if (money < amount) {
        AddDebt(amount - money);
        ChangeMoney(*this, -int64_t(money));
        MarkInDebt();
    } else {
        ChangeMoney(*this, -int64_t(amount));
    }
}
