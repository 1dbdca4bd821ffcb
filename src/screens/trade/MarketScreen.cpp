#include "screens/trade/MarketScreen.h"

#include "screens/common/HubFamily.h"
#include "shell/GameAudio.h"
#include "shell/ScreenProtocol.h"
#include "shell/StateNumbers.h"

namespace {

// The ring places the hub answers, 1 to 4 and 8; places 5 to 7 are empty.
constexpr HubPlace kPlaces[] = {
    {1, 29, STATE_MARKET_TRADE}, {2, 30, STATE_WAREHOUSE}, {3, 31, STATE_GOODS_TRANSFER},
    {4, 32, STATE_STOCK},        {8, 20, STATE_TOWN},
};
// The market's sound loop plays while the state is the hub or one of its market screens.
constexpr HubFamily kMarket = {.state = STATE_MARKET,
                               .places = kPlaces,
                               .entrySound = SOUND_CITY_LOOP,
                               .loop = 1,
                               .firstPage = STATE_MARKET_TRADE,
                               .lastPage = STATE_STOCK,
                               .replayLoop = true};
constexpr HubAmbientSound kAmbient[] = {
    {375, SOUND_MARKET_FIRST},     {470, SOUND_MARKET_FIRST + 1}, {180, SOUND_MARKET_FIRST + 2},
    {190, SOUND_MARKET_FIRST + 3}, {190, SOUND_MARKET_FIRST + 4},
};

}  // namespace

uint32_t MarketScreen_Run() {
    return KeepHubLoop(kMarket,
                       RunStandardScreen({MarketScreen_Init, MarketScreen_Update, MarketScreen_Draw}));
}
void MarketScreen_Init() { HubInit(kMarket); }
void MarketScreen_Update() { HubUpdate(kMarket); }
void MarketScreen_Draw() { HubDraw(kAmbient); }
