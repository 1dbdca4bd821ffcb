#pragma once
#include <cstdint>

#include "world/records/EnterpriseRecord.h"
#include "world/records/FleetUnitRecord.h"
#include "world/records/GoodsTable.h"
#include "world/records/ShipRecord.h"

// The tables every house and city share. The world data file fills the goods weights, ship templates,
// enterprise type tables and warehouse tables once per run; they stay zero until it has been loaded.
constexpr int kShipTypes = 6;
constexpr int kEnterpriseKinds = 6;
constexpr int kEnterpriseTypesPerKind = 4;
constexpr int kWarehouseLevels = 3;
constexpr int kFleetUnitKinds = 3;

extern int32_t GoodsWeights[kGoodsCategories][kGoodsPerCategory];
extern ShipRecord ShipTemplates[kShipTypes];
extern EnterpriseRecord EnterpriseTypeTables[kEnterpriseKinds][kEnterpriseTypesPerKind];
extern uint32_t WarehouseConditionByLevel[kWarehouseLevels];
extern uint32_t WarehouseCapacityByLevel[kWarehouseLevels];
extern uint32_t WarehousePriceByLevel[kWarehouseLevels];
extern FleetUnitRecord FleetUnitTemplates[kFleetUnitKinds];

// Sets the three built-in fleet-unit templates (the world data loader's last step, with the rule constants).
void SetBuiltInFleetUnitTemplates();
