/*
 * Checks that unused numbers among the error codes are reported as unknown, and pins two codes'
 * values.
 */
#include <gtest/gtest.h>

#include "engine/QavError.h"

TEST(QavError, GapsAreNotCodes) {
    for (QavErrorCode gap : {3u, 15u, 23u, 24u, 28u, 29u, 31u, 35u, 37u, 38u, 45u, 47u, 48u, 51u})
        EXPECT_FALSE(QavIsKnownCode(gap)) << gap;
    EXPECT_TRUE(QavIsKnownCode(QAV_ERR_VIDEO_SURFACE));
    EXPECT_EQ(QAV_ERR_VIDEO_SURFACE, 14u);
    EXPECT_EQ(QAV_ERR_EMPTY, 50u);
}
