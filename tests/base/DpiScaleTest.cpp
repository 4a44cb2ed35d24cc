/*
 * Checks ScaleToDpi against worked values and ScaleRectToDpi on one rectangle. A length given at
 * 96 DPI comes back times dpi/96, rounded to the nearest pixel with halves away from zero, and dpi
 * 0 counts as 96. The largest case would overflow int if multiplied first: 1073741823 × 192 is
 * past 2^31.
 */
#include "base/DpiScale.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase
{
    int value96;
    UINT dpi;
    int expected;
};

TEST(DpiScale, LengthsScaleByDpiOver96RoundedToTheNearestPixel)
{
    const ScaleCase cases[] = {
        {242, 96, 242},  {242, 0, 242},    // 96 and "unknown" change nothing
        {242, 120, 303}, {274, 120, 343},  // 302.5 and 342.5: halves away from zero
        {242, 144, 363}, {274, 144, 411},  {242, 192, 484}, {274, 192, 548},
        {10, 120, 13},   {10, 144, 15},    {10, 168, 18},   {10, 192, 20},  // the slide's step
        {1, 120, 1},     {1, 144, 2},      {1, 192, 2},     {0, 192, 0},
        {-11, 120, -14}, {-11, 144, -17},  {-75, 120, -94}, {75, 120, 94},  // negatives mirror positives
        {0x7FFFFFFF / 2, 192, 0x7FFFFFFF - 1},  // no overflow on the way
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(ScaleToDpi(c.value96, c.dpi), c.expected) << c.value96 << " at " << c.dpi;
}

TEST(DpiScale, ARectangleScalesEdgeByEdge)
{
    // At 120 DPI the factor is 1.25, so 12, 72, 236 and 100 become 15, 90, 295 and 125. Each edge
    // is scaled on its own rather than the width, 224, being scaled separately.
    const RECT scaled = ScaleRectToDpi(RECT{12, 72, 236, 100}, 120);
    EXPECT_EQ(scaled.left, 15);
    EXPECT_EQ(scaled.top, 90);
    EXPECT_EQ(scaled.right, 295);
    EXPECT_EQ(scaled.bottom, 125);
}

} // namespace
