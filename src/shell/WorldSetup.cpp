#include "shell/WorldSetup.h"

#include "engine/QavCursor.h"
#include "platform/MessageBox.h"
#include "shell/LoaderThread.h"
#include "world/Calendar.h"
#include "world/CityTable.h"
#include "world/ContractOffers.h"
#include "world/Travel.h"

namespace {

struct SetupStep {
    const char* failure;  // the text of the "Error" box when the step fails
    bool (*run)();
};

const SetupStep kSteps[] = {
    {"Image group loading failed (./resource/karvel.urr) !", [] { return LoaderLoadedAll(); }},
    {"InitCursor(..) failed !", [] { return InitCursor(); }},
    {"SetGameDate(..) failed !", [] { return SetGameDate(1180, 3); }},
    {"InitCities(..) failed !", [] { return InitCities(); }},
    {"BuildTravelTable(..) failed !", [] { return BuildTravelTable(); }},
    {"InitContractOffers(..) failed !", [] { return InitContractOffers(); }},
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
