#pragma once
#include <cstdint>

// Goods are addressed as (category 0..5, good 0..5); tables of them are category-major.
constexpr int kGoodsCategories = 6;
constexpr int kGoodsPerCategory = 6;
constexpr int kGoodsCount = kGoodsCategories * kGoodsPerCategory;

constexpr bool IsGoodsIndex(int32_t category, int32_t good) {
    return category >= 0 && category < kGoodsCategories && good >= 0 && good < kGoodsPerCategory;
}
