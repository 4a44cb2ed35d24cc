// The slide against the user's motion setting and against late ticks.
#include "framework/TestPopup.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using testsupport::PumpMessagesUntil;

// Sets the system's "animations" answer for the test's prefix and puts the old one back.
class AnimationsSetting
{
public:
    explicit AnimationsSetting(bool on)
    {
        SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &m_before, 0);
        Set(on);
    }
    ~AnimationsSetting() { Set(m_before != FALSE); }
    AnimationsSetting(const AnimationsSetting&) = delete;
    AnimationsSetting& operator=(const AnimationsSetting&) = delete;

    static void Set(bool on)
    {
        SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<PVOID>(static_cast<UINT_PTR>(on)),
                              SPIF_SENDCHANGE);
        EXPECT_EQ(AnimationsOn(), on) << "the prefix takes the setting";
    }

private:
    BOOL m_before = TRUE;
};

// Where the window stands and which part of it shows, in screen coordinates.
struct Placement
{
    RECT window = {};
    RECT shown = {};
    bool operator==(const Placement& o) const
    {
        return EqualRect(&window, &o.window) && EqualRect(&shown, &o.shown);
    }
};

Placement PlacementOf(HWND window)
{
    Placement p;
    GetWindowRect(window, &p.window);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(window, region) != ERROR)
        GetRgnBox(region, &p.shown);
    DeleteObject(region);
    OffsetRect(&p.shown, p.window.left, p.window.top);
    return p;
}

// Every distinct placement the real timers give the pop-up from Show until its window is gone.
struct SeenRun
{
    std::vector<Placement> placements;
    DWORD fullyShownAt = 0;
    DWORD goneAt = 0;
};

SeenRun RunWithRealTimers(CTestPopup& popup, int edge, DWORD displayTime)
{
    SeenRun run;
    popup.SetSlideClock(GetTickCount);
    popup.SetTaskbarProbes(TaskbarAt(edge));
    popup.SetDisplayTime(displayTime);
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    EXPECT_TRUE(PumpMessagesUntil(
        [&] {
            if (!IsWindow(window))
            {
                run.goneAt = GetTickCount();
                return true;
            }
            if (popup.IsFullyShown() && !run.fullyShownAt)
                run.fullyShownAt = GetTickCount();
            const Placement now = PlacementOf(window);
            if (run.placements.empty() || !(run.placements.back() == now))
                run.placements.push_back(now);
            return false;
        },
        20000));
    return run;
}

constexpr DWORD kDisplayTime = 300;  // long enough to tell from the slides' few ticks
// The pump sees the pop-up fully out only after the batch of messages that made it so.
constexpr DWORD kSeenLate = 50;

TEST(SlideMotion, WithAnimationsOffItAppearsAndLeavesInPlaceAndKeepsItsDisplayTime)
{
    for (int edge : {kEdgeBottom, kEdgeLeft, kEdgeTop, kEdgeRight})
    {
        SCOPED_TRACE(edge);
        const AnimationsSetting off(false);
        CTestPopup popup;
        const SeenRun run = RunWithRealTimers(popup, edge, kDisplayTime);
        ASSERT_EQ(run.placements.size(), 1u) << "no position between hidden and shown";
        const Placement& only = run.placements.front();
        EXPECT_EQ(only.shown.right - only.shown.left, 242) << "shown whole";
        EXPECT_EQ(only.shown.bottom - only.shown.top, 274);
        ASSERT_NE(run.fullyShownAt, 0u);
        EXPECT_GE(run.goneAt - run.fullyShownAt, kDisplayTime - kSeenLate) << "the whole display time";
        EXPECT_EQ(popup.closeCalls, 1);
    }
}

TEST(SlideMotion, WithAnimationsOnItSlidesFromTheFirstStrip)
{
    const AnimationsSetting on(true);
    CTestPopup popup;
    const SeenRun run = RunWithRealTimers(popup, kEdgeBottom, kDisplayTime);
    // Ticks cost tens of milliseconds under Wine here: a slow first one may find the slide's time
    // up, so no more than the first strip is sure to show on the way in.
    ASSERT_GE(run.placements.size(), 2u);
    const RECT& first = run.placements.front().shown;
    EXPECT_EQ(first.bottom - first.top, 10) << "the first strip";
    EXPECT_GE(run.goneAt - run.fullyShownAt, kDisplayTime - kSeenLate);
}

// The setting is asked at the start of each movement: a change while the pop-up is up applies
// to the next one.
TEST(SlideMotion, AChangeWhileUpAppliesToTheNextMovement)
{
    {
        SCOPED_TRACE("switched off while shown: it leaves in place");
        const AnimationsSetting on(true);
        CTestPopup popup;
        popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
        popup.Show(nullptr);
        HWND window = popup.m_hWnd;
        EXPECT_EQ(PlacementOf(window).shown.bottom - PlacementOf(window).shown.top, 10) << "it slides in";
        while (!popup.IsFullyShown())
            SendMessageW(window, WM_TIMER, kSlideInTimer, 0);
        AnimationsSetting::Set(false);
        ASSERT_TRUE(popup.Hide());
        SendMessageW(window, WM_TIMER, kSlideOutTimer, 0);
        EXPECT_FALSE(IsWindow(window)) << "the first tick of the way out closes it";
        EXPECT_EQ(popup.closeCalls, 1);
    }
    {
        SCOPED_TRACE("switched on while shown: it slides out");
        const AnimationsSetting off(false);
        CTestPopup popup;
        popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
        popup.Show(nullptr);
        HWND window = popup.m_hWnd;
        EXPECT_EQ(PlacementOf(window).shown.bottom - PlacementOf(window).shown.top, 274) << "in place at once";
        SendMessageW(window, WM_TIMER, kSlideInTimer, 0);
        ASSERT_TRUE(popup.IsFullyShown()) << "its first tick finds it out";
        AnimationsSetting::Set(true);
        ASSERT_TRUE(popup.Hide());
        SendMessageW(window, WM_TIMER, kSlideOutTimer, 0);
        ASSERT_TRUE(IsWindow(window));
        EXPECT_EQ(PlacementOf(window).shown.bottom - PlacementOf(window).shown.top, 264) << "one step back in";
        popup.Close();
    }
}

// A tick the test delays moves as far as the clock has gone; ticks on time move one step.
TEST(SlideMotion, ALateTickMovesFurther)
{
    const AnimationsSetting on(true);
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    auto depth = [&] { return PlacementOf(window).shown.bottom - PlacementOf(window).shown.top; };
    popup.now += 10;
    SendMessageW(window, WM_TIMER, kSlideInTimer, 0);
    EXPECT_EQ(depth(), 20);
    popup.now += 90;  // 80 ms late
    SendMessageW(window, WM_TIMER, kSlideInTimer, 0);
    EXPECT_EQ(depth(), 110);
    popup.now += 10;
    SendMessageW(window, WM_TIMER, kSlideInTimer, 0);
    EXPECT_EQ(depth(), 120);
    EXPECT_EQ(PlacementOf(window).shown.bottom, 984) << "against the taskbar";
    popup.Close();
}

// Whatever the ticks' delays, the pop-up is fully out within a tick of the nominal time, and gone
// within a tick of the nominal time after its way out began.
TEST(SlideMotion, TheSlideKeepsItsTimeWhateverTheTicksDelays)
{
    const AnimationsSetting on(true);
    const std::vector<DWORD> schedules[] = {{10}, {16}, {10, 40, 10, 10, 120}, {35}};
    // 10 pixels per 10 ms; the first strip shows at once.
    const DWORD nominalIn = 274 - 10;
    const DWORD nominalOut = 274;
    for (const auto& gaps : schedules)
    {
        SCOPED_TRACE(testing::PrintToString(gaps));
        const DWORD worst = *std::max_element(gaps.begin(), gaps.end());
        CTestPopup popup;
        popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
        popup.Show(nullptr);
        HWND window = popup.m_hWnd;
        for (size_t i = 0; !popup.IsFullyShown() && i < 1000; ++i)
        {
            popup.now += gaps[i % gaps.size()];
            SendMessageW(window, WM_TIMER, kSlideInTimer, 0);
        }
        EXPECT_GE(popup.now + worst, nominalIn);
        EXPECT_LT(popup.now, nominalIn + worst);

        const DWORD outStart = popup.now;
        ASSERT_TRUE(popup.Hide());
        for (size_t i = 0; IsWindow(window) && i < 1000; ++i)
        {
            popup.now += gaps[i % gaps.size()];
            SendMessageW(window, WM_TIMER, kSlideOutTimer, 0);
        }
        EXPECT_FALSE(IsWindow(window));
        EXPECT_LT(popup.now - outStart, nominalOut + 2 * worst) << "the last step back and the one that closes";
    }
}

} // namespace
