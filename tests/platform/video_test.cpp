/*
 * Checks the headless video backend and the pixel converter without a display. The fixture opens a
 * 4 x 3 picture; the tests present buffers to it and read back the kept frame, which holds the
 * 5-6-5 pixels as given, while the ramp is tested on the converter alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/PixelConvert.h"
#include "platform/Video.h"

namespace {
using namespace platform::video;

class HeadlessVideoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Open(Backend::Headless, "KARVEL", 4, 3)); }
    void TearDown() override { Close(); }
};

TEST_F(HeadlessVideoTest, PresentKeepsFrameBeforeGammaAndHonoursPitch) {
    EXPECT_TRUE(LastFrame().empty());
    // 4 x 3 picture in rows of 6 pixels; the two pixels past each row must not show up.
    std::vector<uint16_t> pixels(6 * 3, 0xDEAD);
    // The values count up across the rows, so entry i of the packed frame must be 0xF800 + i. A
    // pixel from the padding or a row read at the wrong pitch would break the run.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) pixels[y * 6 + x] = static_cast<uint16_t>(0xF800 + y * 4 + x);
    GammaRamp dark{};  // all zero: black on a real screen
    ASSERT_TRUE(Present(pixels.data(), 4, 3, 6, &dark));
    ASSERT_EQ(LastFrame().size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(LastFrame()[i], 0xF800 + i);
}

TEST_F(HeadlessVideoTest, RefusesWrongSizesAndSecondOpen) {
    std::vector<uint16_t> pixels(16 * 16);
    // Refused in turn: a width other than the opened one, a pitch of 3 that is shorter than the
    // row of 4, and a null picture.
    EXPECT_FALSE(Present(pixels.data(), 5, 3, 5, nullptr));
    EXPECT_FALSE(Present(pixels.data(), 4, 3, 3, nullptr));
    EXPECT_FALSE(Present(nullptr, 4, 3, 4, nullptr));
    EXPECT_TRUE(LastFrame().empty());
    // The refused Open must leave the first picture's size in force.
    EXPECT_FALSE(Open(Backend::Headless, "x", 8, 8));
    EXPECT_EQ(Width(), 4);
    EXPECT_EQ(Height(), 3);
}

TEST(PixelConverterTest, WidensChannelsAndAppliesRamp) {
    PixelConverter identity;
    EXPECT_EQ(identity.ToXrgb(0xFFFF), 0xFFFFFFu);
    EXPECT_EQ(identity.ToXrgb(0xF800), 0xFF0000u);
    EXPECT_EQ(identity.ToXrgb(0x07E0), 0x00FF00u);
    EXPECT_EQ(identity.ToXrgb(0x001F), 0x0000FFu);
    EXPECT_EQ(identity.ToXrgb(0x8410), 0x848284u);  // 16/31, 32/63, 16/31 widened by repeating top bits

    GammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
        // For 255 this is 65535 / 2 = 32767, or 0x7FFF, whose high byte 0x7F is the red expected
        // below. Blue is full at every index, so even black comes out blue.
        ramp.red[i] = static_cast<uint16_t>(i * 257 / 2);  // half intensity
        ramp.green[i] = 0;
        ramp.blue[i] = 65535;
    }
    PixelConverter halved;
    halved.SetGamma(&ramp);
    EXPECT_EQ(halved.ToXrgb(0xFFFF), 0x7F00FFu);
    EXPECT_EQ(halved.ToXrgb(0x0000), 0x0000FFu);
}
}  // namespace
