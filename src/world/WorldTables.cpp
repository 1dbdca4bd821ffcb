/*
 * Defines the shared tables, which as globals start out zeroed, and fills the three built-in
 * fleet-unit rows.
 */
#include "world/WorldTables.h"

int32_t GoodsWeights[kGoodsCategories][kGoodsPerCategory];
ShipRecord ShipTemplates[kShipTypes];
EnterpriseRecord EnterpriseTypeTables[kEnterpriseKinds][kEnterpriseTypesPerKind];
uint32_t WarehouseConditionByLevel[kWarehouseLevels];
uint32_t WarehouseCapacityByLevel[kWarehouseLevels];
uint32_t WarehousePriceByLevel[kWarehouseLevels];
FleetUnitRecord FleetUnitTemplates[kFleetUnitKinds];

// The rows are given by position, so their values must follow the member order of FleetUnitRecord;
// the row number equals the kind.
void SetBuiltInFleetUnitTemplates() {
    //                      kind used align    price strength further fight further further
    FleetUnitTemplates[0] = {0, 1, {0, 0, 0}, 250, 50, 50, 20, 5, 3};
    FleetUnitTemplates[1] = {1, 1, {0, 0, 0}, 600, 70, 70, 35, 12, 8};
    FleetUnitTemplates[2] = {2, 1, {0, 0, 0}, 850, 90, 90, 50, 18, 12};
}
