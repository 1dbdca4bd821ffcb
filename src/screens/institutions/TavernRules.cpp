#include "screens/institutions/TavernRules.h"

#include "screens/common/ScreenIds.h"
#include "world/RuleConstants.h"

namespace {

// A good's name is game text 524 + 6 x its category + the good.
constexpr int32_t kFirstGoodName = 524;

int32_t GoodName(const TipGood& good) {
    return kFirstGoodName + kGoodsPerCategory * good.category + good.good;
}
int32_t CityName(int32_t city) { return TEXT_FIRST_CITY_NAME + city; }

}  // namespace

TipTexts TradeTipTexts(const TradeTip& tip, int32_t city) {
    return {GoodName(tip.goods.dearer), CityName(city), CityName(tip.otherCity), GoodName(tip.goods.nearest),
            -1};
}
