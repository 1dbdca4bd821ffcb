#pragma once
#include <cstdint>

// The fixed numbers of the game's rules. All are 0 until the world data has been loaded, which sets the
// built-in values; only ComputerSkill changes during play. Percent values are applied as
// value x percent / 100 in integer arithmetic, factors in floating point with the result truncated.
struct RuleConstantTable {
    int32_t ChurchCollectionBase = 0;
    int32_t ChurchCollectionPerRank = 0;
    int32_t ChurchCollectionPointsPercent = 0;
    int32_t DonationPointsPercent = 0;
    int32_t ComputerCouncilDonationPointsPercent = 0;
    int32_t WorkerPrice = 0;
    int32_t EnterpriseUpkeepPerWorker = 0;
    int32_t EnterpriseWagePerWorker = 0;
    int32_t EnterpriseSalePercent = 0;
    float EnterpriseValueUpkeepPercent = 0.0f;
    int32_t EnterpriseRepairPricePerPoint = 0;
    float EnterpriseFoundPointsFactor = 0.0f;
    float EnterpriseUpgradePointsFactor = 0.0f;
    int32_t EnterpriseStartWorkersPercent = 0;
    int32_t NewFleetPrice = 0;
    int32_t HullRepairPricePerPoint = 0;
    int32_t ShipResalePercent = 0;
    int32_t UnitResalePercent = 0;
    int32_t FleetFightBase = 0;
    float WarehouseUpgradePointsFactor = 0.0f;
    int32_t WarehouseRepairPricePerPoint = 0;
    int32_t WarehouseFoundPoints = 0;
    float LoanPointsFactor = 0.0f;
    int32_t MinNetWorthForLoan = 0;
    int32_t MinInvestment = 0;
    int32_t NetWorthShipPercent = 0;
    int32_t NetWorthCargoPercent = 0;
    double NetWorthRankFactor = 0.0;
    int32_t NewCityPoints = 0;
    int32_t TradeTipChance = 0;
    int32_t MissionChance = 0;
    int32_t TownTradeTries = 0;
    float CouncilRateMin = 0.0f;
    float CouncilRateMax = 0.0f;
    int32_t OfferMoneyStep = 0;
    int32_t OfferPointsStep = 0;
    int32_t ComputerTradeChance = 0;
    int32_t ComputerSkill = 0;

    bool operator==(const RuleConstantTable&) const = default;
};

extern RuleConstantTable RuleConstants;

// Sets every rule constant to its built-in value (the world data loader's last step).
void SetBuiltInRuleConstants();
