// How a text that needs more lines gets room, on plain numbers: free space, then the control
// below down to its least height, then the smaller font, then an ellipsis.
#include "notifications/TextRoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextRoom, TheRulesApplyInOrder)
{
    struct Case
    {
        const char* label;
        TextRoomInput input;  // height, needed, neededSmaller, freeBelow, belowHeight, belowLeast
        TextRoomPlan plan;    // height, belowShift, smallerFont, ellipsis
    };
    const Case cases[] = {
        {"fits: nothing changes", {38, 38, 30, 5, 76, 38}, {38, 0, false, false}},
        {"the free space below is enough", {38, 42, 39, 5, 76, 38}, {42, 0, false, false}},
        {"the control below gives the rest", {38, 56, 52, 5, 76, 38}, {56, 13, false, false}},
        {"the control below gives down to its least height", {38, 81, 75, 5, 76, 38}, {81, 38, false, false}},
        {"beyond that the smaller font", {38, 82, 75, 5, 76, 38}, {75, 32, true, false}},
        {"the smaller font fits in the old height", {27, 28, 26, 0, 0, 0}, {27, 0, true, false}},
        {"nothing fits: all the room and an ellipsis", {38, 140, 120, 5, 76, 38}, {81, 38, true, true}},
        {"no control below, no free space", {27, 42, 39, 0, 0, 0}, {27, 0, true, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const TextRoomPlan plan = PlanTextRoom(c.input);
        EXPECT_EQ(plan.height, c.plan.height);
        EXPECT_EQ(plan.belowShift, c.plan.belowShift);
        EXPECT_EQ(plan.smallerFont, c.plan.smallerFont);
        EXPECT_EQ(plan.ellipsis, c.plan.ellipsis);
    }
}

TEST(TextRoom, LongestFittingLengthFindsTheLastLengthThatFits)
{
    for (size_t limit : {size_t(0), size_t(1), size_t(7), size_t(99), size_t(100)})
    {
        SCOPED_TRACE(limit);
        EXPECT_EQ(LongestFittingLength(100, [&](size_t length) { return length <= limit; }), limit);
    }
}

} // namespace
