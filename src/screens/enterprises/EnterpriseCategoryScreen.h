#pragma once
#include <cstdint>

// States 31 to 36: one screen per enterprise category k = state - 31, all of one design. In the city where
// the house stands it can look through the category's types and build one (tab 0), look through its
// enterprises of the category and close one (tab 1), or upgrade and repair one (tab 2). OK goes back to
// the enterprises hub.
uint32_t EnterpriseCategoryScreen_Run(int32_t kind);

// The state-table entry of category K.
template <int32_t K>
uint32_t EnterpriseScreen_Run() {
    return EnterpriseCategoryScreen_Run(K);
}
