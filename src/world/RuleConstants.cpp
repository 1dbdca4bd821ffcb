/*
 * Holds the one table of rule numbers and fills it by plain assignment of each field, so a second
 * call also puts ComputerSkill back to 75.
 */
#include "world/RuleConstants.h"

RuleConstantTable RuleConstants;

void SetBuiltInRuleConstants() {
    RuleConstantTable& c = RuleConstants;
    c.ChurchCollectionBase = 100;
    c.ChurchCollectionPerRank = 20;
    c.ChurchCollectionPointsPercent = 20;
    c.DonationPointsPercent = 2;
    c.ComputerCouncilDonationPointsPercent = 2;
    c.WorkerPrice = 10;
    c.EnterpriseUpkeepPerWorker = 4;
    c.EnterpriseWagePerWorker = 2;
    c.EnterpriseSalePercent = 75;
    c.EnterpriseValueUpkeepPercent = 0.0f;
    c.EnterpriseRepairPricePerPoint = 1;
    c.EnterpriseFoundPointsFactor = 0.4f;
    c.EnterpriseUpgradePointsFactor = 0.08f;
    c.EnterpriseStartWorkersPercent = 30;
    c.NewFleetPrice = 1200;
    c.HullRepairPricePerPoint = 2;
    c.ShipResalePercent = 80;
    c.UnitResalePercent = 15;
    c.FleetFightBase = 30;
    c.WarehouseUpgradePointsFactor = 0.02f;
    c.WarehouseRepairPricePerPoint = 3;
    c.WarehouseFoundPoints = 8;
    c.LoanPointsFactor = 0.2f;
    c.MinNetWorthForLoan = 400;
    c.MinInvestment = 2000;
    c.NetWorthShipPercent = 50;
    c.NetWorthCargoPercent = 100;
    // This field is a double, so the literal has no f suffix; 0.05f would store a slightly
    // different number.
    c.NetWorthRankFactor = 0.05;
    c.NewCityPoints = 5;
    c.TradeTipChance = 25;
    c.MissionChance = 8;
    // A try that finds no tradeable good is still used up, so a city may send fewer than 30 goods
    // in a week.
    c.TownTradeTries = 30;
    c.CouncilRateMin = 2.0f;
    c.CouncilRateMax = 25.0f;
    c.OfferMoneyStep = 15;
    c.OfferPointsStep = 5;
    c.ComputerTradeChance = 95;
    c.ComputerSkill = 75;
}
