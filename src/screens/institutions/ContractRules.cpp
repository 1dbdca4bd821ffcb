/*
 * Decides what a contract page shows and which town its text names; a running contract takes
 * precedence over an offer of the same kind.
 */
#include "screens/institutions/ContractRules.h"

#include "screens/common/ScreenIds.h"
#include "world/houses/ContractTaking.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

ContractView ChooseContractView(uint8_t house, int32_t kind) {
    if (Houses[house % HOUSE_COUNT].HasContractOfKind(kind)) return ContractView::Running;
    return CurrentContractOffer(house, kind) != nullptr ? ContractView::Offer : ContractView::NoOffer;
}

int32_t OfferTownText(const ContractRecord& offer) {
    const int32_t town = offer.direction == 1 ? offer.origin : offer.destination;
    // Town names are consecutive texts: town 3 gives TEXT_FIRST_CITY_NAME + 3.
    return town >= 0 && town < kCitySlots ? TEXT_FIRST_CITY_NAME + town : -1;
}
