#pragma once
// A headless window and an open display for engine tests; surfaces can be made, nothing is shown.
#include <gtest/gtest.h>

#include <deque>

#include "engine/Qav2D.h"
#include "platform/MessageBox.h"
#include "platform/Video.h"

class QavDisplayTest : public ::testing::Test {
public:
    static constexpr int kWindowWidth = 8;
    static constexpr int kWindowHeight = 6;

protected:
    void SetUp() override {
        platform::SetMessageBoxesHeadless(true);
        platform::ClearShownMessages();
        ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "test", kWindowWidth, kWindowHeight));
        ASSERT_EQ(display_.Open(0), QAV_OK);
    }
    void TearDown() override {
        for (cQavImage& image : images_) image.Release();
        display_.Close();
        platform::video::Close();
    }

    // An empty image that the fixture releases after the test.
    cQavImage& NewImage() { return images_.emplace_back(); }

    QAV_2D display_;
    std::deque<cQavImage> images_;
};
