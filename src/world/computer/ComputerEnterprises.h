#pragma once
#include <cstdint>

// A computer house founds, in the city where its first fleet lies, one enterprise of a kind its rank
// names, fills its workers and lets it sell whenever its store is 30 % full. Returns a success flag that
// no caller reads.
bool AiFoundEnterprise(uint8_t house);
