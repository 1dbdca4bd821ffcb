/*
 * Stores an enterprise's minimum sale price and threshold, and lets the arrows save the shown
 * settings before moving to a neighbour.
 */
#include "world/actions/SaleSettingsRules.h"

#include "engine/FactorMath.h"

namespace {

constexpr int32_t kPriceRangeFactor = 4;

}  // namespace

int32_t MinPriceLimit(const CityRecord& city, const EnterpriseRecord& enterprise) {
    // A city price of 25 gives a limit of 100; the 64-bit product is clamped.
    return ClampToI32(int64_t(city.GetPrice(enterprise.category, enterprise.good)) * kPriceRangeFactor);
}

ActionResult StoreSaleLimits(uint8_t house, CityRecord& city, int32_t slot, int32_t minPrice,
                             int32_t threshold) {
    if (!city.SetEnterpriseSellLimits(house, minPrice, threshold, slot))
        return ActionResult::Refused(Refusal::NoStore);
    return ActionResult::Paid(0);
}

int32_t StoreAndStep(uint8_t house, CityRecord& city, int32_t slot, int32_t direction, int32_t minPrice,
                     int32_t threshold) {
    // Storing comes first, so a step does not lose the settings just made, and a failed store
    // gives no step.
    if (!StoreSaleLimits(house, city, slot, minPrice, threshold).Booked()) return -1;
    const int32_t next = direction < 0 ? city.PrevEnterprise(house, slot) : city.NextEnterprise(house, slot);
    return next >= 0 ? next : slot;
}
