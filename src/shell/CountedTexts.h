#pragma once
#include <cstdint>

// The text that stands with a count: German names one of a thing in the singular ("1 Woche", "2 Wochen"),
// so a unit or message worded in the plural has a singular twin for the count 1. Texts without a twin
// (" Gulden", " Arbeiter", " Stück", abbreviations) read right with every count and come back unchanged.
int32_t TextForCount(int32_t text, int64_t count);
