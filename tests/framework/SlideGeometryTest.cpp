#include "notifications/SlideGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr RECT kBottomBar = {0, 984, 1280, 1024};
constexpr RECT kLeftBar = {0, 0, 40, 1024};
constexpr RECT kTopBar = {0, 0, 1280, 40};
constexpr RECT kRightBar = {1240, 0, 1280, 1024};

SlideParams Params(int edge, RECT taskbar, int width, int height, int margin = 0)
{
    SlideParams p;
    p.edge = edge;
    p.taskbar = taskbar;
    p.width = width;
    p.height = height;
    p.margin = margin;
    return p;
}

// The shown part in screen coordinates.
RECT OnScreen(const SlideFrame& f)
{
    return {f.position.x + f.visible.left, f.position.y + f.visible.top, f.position.x + f.visible.right,
            f.position.y + f.visible.bottom};
}

// The shown part always lies right against the taskbar's inner edge.
void ExpectAgainstTaskbar(const SlideParams& p, const SlideFrame& f)
{
    const RECT shown = OnScreen(f);
    switch (p.edge)
    {
    case kEdgeLeft: EXPECT_EQ(shown.left, p.taskbar.right); break;
    case kEdgeTop: EXPECT_EQ(shown.top, p.taskbar.bottom); break;
    case kEdgeRight: EXPECT_EQ(shown.right, p.taskbar.left); break;
    default: EXPECT_EQ(shown.bottom, p.taskbar.top); break;
    }
}

struct PlacementCase
{
    const char* name;
    SlideParams params;
    POINT position;
    RECT visible;
};

TEST(SlideGeometry, InitialPlacementShowsOneStepBesideTheNotificationArea)
{
    const PlacementCase cases[] = {
        {"bottom", Params(kEdgeBottom, kBottomBar, 242, 274), {1038, 974}, {0, 0, 242, 10}},
        {"bottom with margin", Params(kEdgeBottom, kBottomBar, 242, 274, 6), {1032, 974}, {0, 0, 242, 10}},
        {"left", Params(kEdgeLeft, kLeftBar, 242, 274), {-192, 750}, {232, 0, 242, 274}},
        {"left with margin", Params(kEdgeLeft, kLeftBar, 242, 274, 6), {-192, 744}, {232, 0, 242, 274}},
        {"top", Params(kEdgeTop, kTopBar, 242, 274), {1038, -224}, {0, 264, 242, 274}},
        {"right", Params(kEdgeRight, kRightBar, 242, 274), {1230, 750}, {0, 0, 10, 274}},
    };
    for (const PlacementCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SlideFrame f = InitialPlacement(c.params);
        EXPECT_EQ(f.position.x, c.position.x);
        EXPECT_EQ(f.position.y, c.position.y);
        EXPECT_TRUE(SameRect(f.visible, c.visible));
        ExpectAgainstTaskbar(c.params, f);
    }
}

struct SlideCase
{
    const char* name;
    SlideParams params;
    std::vector<int> inSteps;  // visible depth after each slide-in step
    POINT finalPosition;
};

class SlideSequence : public testing::TestWithParam<SlideCase>
{
};

TEST_P(SlideSequence, SlidesOutStepByStepAndEndsFlushAgainstTheTaskbar)
{
    const SlideCase& c = GetParam();
    SlideFrame f = InitialPlacement(c.params);
    std::vector<int> depths;
    bool finished = false;
    while (!finished && depths.size() < 100)
    {
        const POINT before = f.position;
        finished = SlideInStep(c.params, f, 0);
        depths.push_back(ShownDepth(c.params, f));
        const int moved = abs(f.position.x - before.x) + abs(f.position.y - before.y);
        EXPECT_EQ(moved, depths.size() == 1 ? depths[0] - c.params.step : depths.back() - depths[depths.size() - 2]);
        ExpectAgainstTaskbar(c.params, f);
    }
    EXPECT_EQ(depths, c.inSteps);
    EXPECT_EQ(f.position.x, c.finalPosition.x);
    EXPECT_EQ(f.position.y, c.finalPosition.y);
    const RECT whole = {0, 0, c.params.width, c.params.height};
    EXPECT_TRUE(SameRect(f.visible, whole));
}

TEST_P(SlideSequence, SlidesBackUntilLessThanOneStepShows)
{
    const SlideCase& c = GetParam();
    SlideFrame f = InitialPlacement(c.params);
    while (!SlideInStep(c.params, f, 0))
    {
    }
    int expectedDepth = SlideDepth(c.params);
    int steps = 0;
    for (;;)
    {
        const SlideFrame before = f;
        if (SlideOutStep(c.params, f, 0))
        {
            // The step that finds the pop-up gone changes nothing.
            EXPECT_EQ(f.position.x, before.position.x);
            EXPECT_EQ(f.position.y, before.position.y);
            EXPECT_TRUE(SameRect(f.visible, before.visible));
            break;
        }
        ++steps;
        expectedDepth -= c.params.step;
        EXPECT_EQ(ShownDepth(c.params, f), expectedDepth);
        ExpectAgainstTaskbar(c.params, f);
        ASSERT_LT(steps, 100);
    }
    EXPECT_LT(ShownDepth(c.params, f), c.params.step);
    EXPECT_GE(ShownDepth(c.params, f), 0);
    EXPECT_EQ(steps, SlideDepth(c.params) / c.params.step);
}

constexpr unsigned kPeriod = 10;  // ms per tick at the nominal pace

// Ticks that come on time (one period apart, the clock agreeing) move one step each, as hand-made
// ticks that the clock does not drive do.
TEST_P(SlideSequence, TicksOnTimeMoveOneStepEach)
{
    const SlideCase& c = GetParam();
    SlideFrame f = InitialPlacement(c.params);
    std::vector<int> depths;
    unsigned long now = 0;
    bool finished = false;
    while (!finished && depths.size() < 100)
    {
        now += kPeriod;
        finished = SlideInStep(c.params, f, SlideDistance(c.params, now, kPeriod));
        depths.push_back(ShownDepth(c.params, f));
    }
    EXPECT_EQ(depths, c.inSteps);
}

// A tick schedule: the gaps between ticks, repeated.
struct Schedule
{
    const char* name;
    std::vector<unsigned long> gaps;
};

const Schedule kSchedules[] = {
    {"on time", {10}},
    {"coarse timer", {16}},
    {"jitter", {10, 13, 27, 11, 19}},
    {"one stall", {10, 10, 10, 150, 10}},
    {"busy machine", {25}},
};

// Whatever the ticks' delays, the slide ends at its nominal time, at most one tick later: a late
// tick moves as far as the clock has gone, never only one step.
TEST_P(SlideSequence, EndsOnTimeWhateverTheTicksDelays)
{
    const SlideCase& c = GetParam();
    const int depth = SlideDepth(c.params);
    // The first strip shows at once; the rest at step pixels per period.
    const double nominal = static_cast<double>(depth - c.params.step) / c.params.step * kPeriod;
    for (const Schedule& s : kSchedules)
    {
        SCOPED_TRACE(s.name);
        unsigned long now = 0, worstGap = 0;
        SlideFrame f = InitialPlacement(c.params);
        for (size_t i = 0; i < 1000; ++i)
        {
            const unsigned long gap = s.gaps[i % s.gaps.size()];
            worstGap = std::max(worstGap, gap);
            now += gap;
            const int covered = SlideDistance(c.params, now, kPeriod);
            const int before = ShownDepth(c.params, f);
            const bool finished = SlideInStep(c.params, f, covered);
            EXPECT_EQ(ShownDepth(c.params, f), std::min(depth, std::max(before + c.params.step, c.params.step + covered)))
                << "at " << now << " ms";
            ExpectAgainstTaskbar(c.params, f);
            if (finished)
                break;
        }
        EXPECT_EQ(ShownDepth(c.params, f), depth);
        EXPECT_GE(now + worstGap, nominal) << "no faster than the nominal pace by more than a tick";
        EXPECT_LT(now, nominal + worstGap) << "ended within a tick of the nominal time";

        // And back: gone within a tick of its nominal time too.
        unsigned long outNow = 0;
        for (size_t i = 0; i < 1000; ++i)
        {
            outNow += s.gaps[i % s.gaps.size()];
            if (SlideOutStep(c.params, f, SlideDistance(c.params, outNow, kPeriod)))
                break;
            ExpectAgainstTaskbar(c.params, f);
        }
        EXPECT_LT(outNow, static_cast<double>(depth) / c.params.step * kPeriod + 2 * worstGap);
    }
}

TEST_P(SlideSequence, ALateTickMovesAsFarAsTheClockHasGone)
{
    const SlideCase& c = GetParam();
    SlideFrame f = InitialPlacement(c.params);
    SlideInStep(c.params, f, SlideDistance(c.params, kPeriod, kPeriod));
    ASSERT_EQ(ShownDepth(c.params, f), 2 * c.params.step);
    // The next tick comes 5 periods late: 6 periods since the start.
    SlideInStep(c.params, f, SlideDistance(c.params, 6 * kPeriod, kPeriod));
    EXPECT_EQ(ShownDepth(c.params, f), 7 * c.params.step);
}

std::vector<int> Depths(std::initializer_list<int> firstAndLast, int step)
{
    // From the first value up by step to the last value (which may be a shorter step away).
    const int first = *firstAndLast.begin();
    const int last = *(firstAndLast.end() - 1);
    std::vector<int> out;
    for (int d = first; d < last; d += step)
        out.push_back(d);
    out.push_back(last);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    AllEdges, SlideSequence,
    testing::Values(
        // 274 rows: 26 full steps after the first strip, then a last step of 4.
        SlideCase{"bottom", Params(kEdgeBottom, kBottomBar, 242, 274), Depths({20, 274}, 10), {1038, 710}},
        SlideCase{"bottom_even", Params(kEdgeBottom, kBottomBar, 240, 270), Depths({20, 270}, 10), {1040, 714}},
        // 242 columns: the last step is 2.
        SlideCase{"left", Params(kEdgeLeft, kLeftBar, 242, 274), Depths({20, 242}, 10), {40, 750}},
        SlideCase{"top", Params(kEdgeTop, kTopBar, 242, 274, 3), Depths({20, 274}, 10), {1035, 40}},
        SlideCase{"right", Params(kEdgeRight, kRightBar, 242, 274), Depths({20, 242}, 10), {998, 750}},
        SlideCase{"right_even", Params(kEdgeRight, kRightBar, 250, 100), Depths({20, 250}, 10), {990, 924}}),
    [](const testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

TEST(SlideGeometry, DistanceFollowsTheClockUpToTheWholeDepth)
{
    const SlideParams p = Params(kEdgeBottom, kBottomBar, 242, 274);
    const struct
    {
        unsigned long elapsed;
        unsigned period;
        int distance;
    } cases[] = {
        {0, 10, 0},
        {9, 10, 9},
        {10, 10, 10},
        {135, 10, 135},
        {274, 10, 274},
        {275, 10, 274},             // never past fully out
        {0xFFFFFFFFul, 10, 274},    // a slide that waited for weeks does not wrap round
        {30, 15, 20},               // a longer period: the same step, slower
        {5, 0, 274},                // no period: the whole way at once
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlideDistance(p, c.elapsed, c.period), c.distance) << c.elapsed << " ms / " << c.period;
}

TEST(SlideGeometry, OnlyTheFourShellEdgesAreEdges)
{
    for (unsigned long edge : {0ul, 1ul, 2ul, 3ul})
        EXPECT_TRUE(IsTaskbarEdge(edge));
    for (unsigned long edge : {4ul, 17ul, 0xFFFFFFFFul})
        EXPECT_FALSE(IsTaskbarEdge(edge));
}

} // namespace
