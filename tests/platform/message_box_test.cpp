/*
 * Checks that headless message boxes are kept in a list in the order shown and printed to standard
 * error, a null text being stored as an empty one.
 */
#include <gtest/gtest.h>

#include "platform/MessageBox.h"

namespace {
TEST(MessageBoxTest, HeadlessRecordsAndPrints) {
    // The mode and the list are shared by the whole process, so the list is emptied first and the
    // mode switched off again at the end.
    platform::SetMessageBoxesHeadless(true);
    platform::ClearShownMessages();
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("Error", "QAV_2D::Open(..) failed !");
    platform::ShowMessageBox("Warning", nullptr);
    std::string printed = testing::internal::GetCapturedStderr();

    ASSERT_EQ(platform::ShownMessages().size(), 2u);
    EXPECT_EQ(platform::ShownMessages()[0].caption, "Error");
    EXPECT_EQ(platform::ShownMessages()[0].text, "QAV_2D::Open(..) failed !");
    EXPECT_EQ(platform::ShownMessages()[1].text, "");
    EXPECT_NE(printed.find("Error: QAV_2D::Open(..) failed !"), std::string::npos);

    platform::ClearShownMessages();
    EXPECT_TRUE(platform::ShownMessages().empty());
    platform::SetMessageBoxesHeadless(false);
}
}  // namespace
