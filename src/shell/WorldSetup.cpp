#include "shell/WorldSetup.h"

#include "engine/QavCursor.h"
#include "platform/MessageBox.h"
#include "shell/LoaderThread.h"
#include "world/Calendar.h"
#include "world/CityTable.h"
#include "world/ContractOffers.h"
#include "world/Travel.h"

namespace {

constexpr const char* kTextArchive = "./resource/karvel.str";
constexpr const char* kTooltipArchive = "./resource/tooltips.str";
constexpr const char* kWorldData = "./resource/karvel.gkf";

struct SetupStep {
    const char* failure;  // the text of the "Error" box when the step fails
    bool (*run)();
};

const SetupStep kSteps[] = {
    {"Image group loading failed (./resource/karvel.urr) !", [] { return LoaderLoadedAll(); }},
    {"BuildMapSurface(..) failed !", [] { return BuildMapSurface(); }},
    {"InitCursor(..) failed !", [] { return InitCursor(); }},
    {"LoadStringTable(./resource/karvel.str) failed !", [] { return LoadStringTable(kTextArchive); }},
    {"LoadTooltipTable(./resource/tooltips.str) failed !", [] { return LoadTooltipTable(kTooltipArchive); }},
    {"CreateTextFonts(..) failed !", [] { return CreateTextFonts(); }},
    {"CreateSmallFonts(..) failed !", [] { return CreateSmallFonts(); }},
    {"SetGameDate(..) failed !", [] { return SetGameDate(1180, 3); }},
    {"InitCities(..) failed !", [] { return InitCities(); }},
    {"BuildTravelTable(..) failed !", [] { return BuildTravelTable(); }},
    {"LoadWorldData(./resource/karvel.gkf) failed !", [] { return LoadWorldData(kWorldData); }},
    {"InitTradingHouses(..) failed !", [] { return InitTradingHouses(); }},
    {"InitHistoryEvents(..) failed !", [] { return InitHistoryEvents(); }},
    {"InitContractOffers(..) failed !", [] { return InitContractOffers(); }},
    {"ClearMessageQueues(..) failed !", [] { return ClearMessageQueues(); }},
};

}  // namespace

bool RunWorldSetup() {
    for (const SetupStep& step : kSteps) {
        if (!step.run()) {
            platform::ShowMessageBox("Error", step.failure);
            return false;
        }
    }
    return true;
}
