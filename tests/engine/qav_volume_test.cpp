/*
 * Tables of expected values for the conversions from volume to hundredths of a decibel, from there
 * to gain, and from pan to balance.
 */
#include <gtest/gtest.h>

#include "engine/QavVolume.h"

// Up to 0.9 the values follow -10^(4 - 4v), truncated: 0.02 gives 8317.6, so -8317. Inputs outside
// 0 to 1 act like the nearer end.
TEST(QavVolumeTest, VolumeCurveInHundredthsOfADecibel) {
    const struct {
        float v;
        int32_t volume;
    } cases[] = {{0.0f, -10000}, {0.02f, -8317}, {0.25f, -1000}, {0.5f, -100}, {0.75f, -10},    {0.9f, -2},
                 {0.92475f, 0},  {0.9375f, 0},   {0.95f, 0},     {1.0f, 0},    {-1.0f, -10000}, {2.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(qav_volume::ToHundredthsDb(c.v), c.volume) << c.v;
}

TEST(QavVolumeTest, AttenuationBecomesGainByDecibels) {
    const struct {
        int32_t hundredthsDb;
        float gain;
    } cases[] = {{0, 1.0f},           {-600, 0.50119f}, {-2000, 0.1f},  {-100, 0.89125f},
                 {-9999, 1.0012e-5f}, {-10000, 0.0f},   {-20000, 0.0f}, {5, 1.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(qav_volume::HundredthsDbToGain(c.hundredthsDb), c.gain, 1e-5) << c.hundredthsDb;
}

// Balance is one minus the far channel's gain, signed by side: 2000 leaves 0.1, hence 0.9.
TEST(QavVolumeTest, PanAttenuatesTheFarChannel) {
    const struct {
        int32_t pan;
        float balance;
    } cases[] = {{0, 0.0f}, {10000, 1.0f}, {-10000, -1.0f}, {-20000, -1.0f}, {2000, 0.9f}, {-600, -0.49881f}};
    for (const auto& c : cases) EXPECT_NEAR(qav_volume::PanToBalance(c.pan), c.balance, 1e-5) << c.pan;
}
