#include "shell/WorldSetup.h"

#include "engine/QavCursor.h"
#include "shell/LoaderThread.h"
#include "shell/SidePanel.h"
#include "shell/StartupFailure.h"
#include "worldview/WorldSetup.h"

namespace {

// The text of the "Error" box for each step of the world's set-up that can fail.
const char* FailureText(BootSetupStep step) {
    switch (step) {
        case BootSetupStep::BuildMapSurface: return "BuildMapSurface(..) failed !";
        case BootSetupStep::LoadStringTable: return "LoadStringTable(./resource/karvel.str) failed !";
        case BootSetupStep::LoadTooltipTable: return "LoadTooltipTable(./resource/tooltips.str) failed !";
        case BootSetupStep::CreateTextFonts: return "CreateTextFonts(..) failed !";
        case BootSetupStep::CreateSmallFonts: return "CreateSmallFonts(..) failed !";
        case BootSetupStep::SetGameDate: return "SetGameDate(..) failed !";
        case BootSetupStep::InitCities: return "InitCities(..) failed !";
        case BootSetupStep::BuildTravelTable: return "BuildTravelTable(..) failed !";
        case BootSetupStep::LoadWorldData: return "LoadWorldData(./resource/karvel.gkf) failed !";
        case BootSetupStep::InitTradingHouses: return "InitTradingHouses(..) failed !";
        case BootSetupStep::InitHistoryEvents: return "InitHistoryEvents(..) failed !";
        case BootSetupStep::InitContractOffers: return "InitContractOffers(..) failed !";
        case BootSetupStep::ClearMessageQueues: return "ClearMessageQueues(..) failed !";
        case BootSetupStep::Done: break;
    }
    return "World set-up failed !";
}


}  // namespace

bool RunWorldSetup() {
    // The pictures the set-up draws with come from the boot's loader run.
    if (!LoaderLoadedAll()) return FailStartup("Image group loading failed (./resource/karvel.urr) !");
    // The cursor and the side panel's layout do not depend on the world's steps; they come first.
    if (!InitCursor()) return FailStartup("InitCursor(..) failed !");
    if (!InitSidePanel()) return FailStartup("InitSidePanel(..) failed !");
    const BootSetupStep failed = RunBootSetup();
    if (failed != BootSetupStep::Done) return FailStartup(FailureText(failed));
    return true;
}
