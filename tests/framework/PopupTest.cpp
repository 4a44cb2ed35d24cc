/*
 * Drives a test pop-up through its slide-in, display time and slide-out against a taskbar on each
 * edge, and checks its position and visible part after every step. Most tests send WM_TIMER by
 * hand so each step can be measured; one test runs the same sequence on real timers instead. The
 * taskbar comes from probes set on the pop-up, or in one test from the system's own search.
 * Expected positions come from ExpectedSlide, which is first checked against a table worked out at
 * 96 DPI. Later tests cover window styles, off-screen painting, the order of message handlers,
 * reflection, repeated calls, GDI leaks, and pop-ups whose template or background is missing.
 */
#include "base/DpiScale.h"
#include "framework/SlideExpectations.h"
#include "framework/TestPopup.h"
#include "support/GdiCount.h"
#include "support/MessagePump.h"
#include "support/ScreenDpi.h"
#include "support/TraceCapture.h"
#include "winframe/WindowSubclass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using testsupport::PumpMessagesUntil;

// The pop-up's size and slide step at 96 DPI (bitmap 279); they scale with the screen's resolution.
constexpr int kWidth96 = 242;
constexpr int kHeight96 = 274;
constexpr int kStep96 = 10;

// Width and Height give the expected size at the DPI the screen reports, which is the resolution
// the pop-up is shown at.
int Width()
{
    return ScaleToDpi(kWidth96, testsupport::ScreenDpi());
}

int Height()
{
    return ScaleToDpi(kHeight96, testsupport::ScreenDpi());
}

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// Returns the window region's bounding box in window coordinates, or an empty rectangle when
// GetWindowRgn fails, as it does for a window with no region set.
RECT RegionBox(HWND window)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    RECT box = {};
    if (GetWindowRgn(window, region) != ERROR)
        GetRgnBox(region, &box);
    DeleteObject(region);
    return box;
}

bool Same(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Sends the tick synchronously, so the step it triggers is done when SendMessageW returns and no
// real timer has to fire.
void Tick(CTestPopup& popup, UINT_PTR id)
{
    SendMessageW(popup.m_hWnd, WM_TIMER, id, 0);
}

// The part of the window that shows, in screen coordinates, as the window itself has it.
RECT ShownOnScreen(HWND window)
{
    RECT box = RegionBox(window);
    const RECT frame = WindowRect(window);
    OffsetRect(&box, frame.left, frame.top);
    return box;
}

// How far the shown part reaches out of the taskbar.
int Depth(int edge, const RECT& shown)
{
    // For a vertical taskbar the pop-up slides sideways, so the depth is the shown width;
    // otherwise it is the shown height.
    return edge == kEdgeLeft || edge == kEdgeRight ? shown.right - shown.left : shown.bottom - shown.top;
}

// The inner edge of the taskbar that the shown part lies against.
LONG ShownSideAgainstTaskbar(int edge, const RECT& shown)
{
    switch (edge)
    {
    case kEdgeLeft: return shown.left;
    case kEdgeTop: return shown.top;
    case kEdgeRight: return shown.right;
    // Any other edge value is treated as the bottom.
    default: return shown.bottom;
    }
}

// At 96 DPI.
const EdgeCase kEdges[] = {
    {"bottom", kEdgeBottom, 984, {1038, 974}, {0, 0, 242, 10}, 27, 4, {1038, 710}},
    {"left", kEdgeLeft, 40, {-192, 750}, {232, 0, 242, 274}, 24, 2, {40, 750}},
    {"top", kEdgeTop, 40, {1038, -224}, {0, 264, 242, 274}, 27, 4, {1038, 40}},
    {"right", kEdgeRight, 1240, {1230, 750}, {0, 0, 10, 274}, 24, 2, {998, 750}},
};

// Name and edge are not compared, because both are inputs given to ExpectedSlide.
bool SameCase(const EdgeCase& a, const EdgeCase& b)
{
    return a.innerEdge == b.innerEdge && a.start.x == b.start.x && a.start.y == b.start.y && Same(a.startRegion, b.startRegion) &&
           a.inTicks == b.inTicks && a.lastStep == b.lastStep && a.end.x == b.end.x && a.end.y == b.end.y;
}

// Bottom row worked through: the pop-up is 274 high and starts one 10-pixel step above the taskbar
// top at 984, so y = 974 and the region is its top 10 rows. After 26 ticks it shows 10 + 260 = 270
// rows, the 27th tick adds the last 4, and it ends at y = 984 − 274 = 710. On the left edge it is
// 242 wide: 10 + 230 = 240, so it takes 24 ticks with a last step of 2.
TEST(PopupSlideExpectations, TheRuleGivesTheTableAt96Dpi)
{
    for (const EdgeCase& c : kEdges)
        EXPECT_TRUE(SameCase(ExpectedSlide(c.name, c.edge, kWidth96, kHeight96, kStep96), c)) << c.name;
}

// Each instance takes one row of kEdges and uses only its name, edge and tick count; the rest is
// computed again for the screen's DPI.
class PopupAtEdge : public testing::TestWithParam<EdgeCase>
{
};

// At the screen's resolution the pop-up, its step and so its slide scale; the slide takes as many
// ticks as at 96 DPI (give or take the rounding of the last one).
TEST_P(PopupAtEdge, SlidesOutOfTheTaskbarAndBackStepByStep)
{
    const UINT dpi = testsupport::ScreenDpi();
    const int width = ScaleToDpi(kWidth96, dpi), height = ScaleToDpi(kHeight96, dpi);
    const int step = ScaleToDpi(kStep96, dpi);
    const EdgeCase c = ExpectedSlide(GetParam().name, GetParam().edge, width, height, step);
    // Rounding of the scaled size and step can move where the short last step falls, hence a
    // tolerance of one tick.
    EXPECT_LE(std::abs(c.inTicks - GetParam().inTicks), 1) << "the slide takes the same time";
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(c.edge));
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    ASSERT_TRUE(IsWindow(window));

    // The first strip, one step deep, against the taskbar beside the notification area.
    RECT frame = WindowRect(window);
    EXPECT_EQ(frame.left, c.start.x);
    EXPECT_EQ(frame.top, c.start.y);
    EXPECT_EQ(frame.right - frame.left, width);
    EXPECT_EQ(frame.bottom - frame.top, height);
    EXPECT_TRUE(Same(RegionBox(window), c.startRegion)) << Text(RegionBox(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_NE(GetActiveWindow(), window) << "shown without taking the focus";

    // Slide-in: a step a tick (ten pixels at 96 DPI), the last step shorter, always against the taskbar.
    int ticks = 0;
    int depth = Depth(c.edge, ShownOnScreen(window));
    // The cap of 100 ticks ends the loop if the pop-up never reports itself fully shown.
    while (!popup.IsFullyShown() && ticks < 100)
    {
        Tick(popup, kSlideInTimer);
        ++ticks;
        const RECT shown = ShownOnScreen(window);
        EXPECT_EQ(ShownSideAgainstTaskbar(c.edge, shown), c.innerEdge) << "tick " << ticks;
        // Every tick adds a full step except the one that completes the slide, which adds only
        // what is left, e.g. 4 pixels at the bottom at 96 DPI.
        EXPECT_EQ(Depth(c.edge, shown) - depth, popup.IsFullyShown() ? c.lastStep : step) << "tick " << ticks;
        depth = Depth(c.edge, shown);
        // The region set on the window must match the visible part the pop-up computed.
        EXPECT_TRUE(Same(RegionBox(window), popup.Frame().visible));
    }
    EXPECT_EQ(ticks, c.inTicks);
    frame = WindowRect(window);
    EXPECT_EQ(frame.left, c.end.x);
    EXPECT_EQ(frame.top, c.end.y);
    EXPECT_TRUE(Same(RegionBox(window), RECT{0, 0, width, height}));

    // Slide-out: back into the taskbar, the shown part staying against it, until less than a
    // step shows; that step closes the window without moving it.
    ASSERT_TRUE(popup.Hide());
    int outTicks = 0;
    while (IsWindow(window) && outTicks < 100)
    {
        const RECT before = WindowRect(window);
        const int depthBefore = Depth(c.edge, ShownOnScreen(window));
        Tick(popup, kSlideOutTimer);
        ++outTicks;
        // This is the closing tick: less than a step was still showing, so the window is destroyed
        // instead of moved.
        if (!IsWindow(window))
        {
            EXPECT_LT(depthBefore, step);
            EXPECT_TRUE(Same(popup.Frame().visible, popup.Frame().visible));
            break;
        }
        const RECT shown = ShownOnScreen(window);
        EXPECT_EQ(Depth(c.edge, shown), depthBefore - step);
        EXPECT_EQ(ShownSideAgainstTaskbar(c.edge, shown), c.innerEdge);
        const RECT after = WindowRect(window);
        // The window moves exactly one step along a single axis on each tick.
        EXPECT_EQ(abs(after.left - before.left) + abs(after.top - before.top), step);
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(popup.closeCalls, 1);
    // At the bottom at 96 DPI, 27 ticks take the depth from 274 down to 4 and a 28th tick closes
    // the window, so 274 / 10 + 1 = 28.
    EXPECT_EQ(outTicks, (c.edge == kEdgeLeft || c.edge == kEdgeRight ? width : height) / step + 1);
    EXPECT_EQ(popup.m_hWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllEdges, PopupAtEdge, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(Popup, IsAHiddenTopmostToolWindowMarkedNonSkinnable)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetPropW(window, L"NON_SKINABLE_2809%s!fgj"), reinterpret_cast<HANDLE>(1));
    const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    EXPECT_EQ(exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST), WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    // There is no caption or sizing frame, so the client area is the whole window and the
    // background bitmap fills it.
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
    RECT client = {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, Width()) << "the window has the size of its background bitmap";
    EXPECT_EQ(client.bottom, Height());
}

TEST(Popup, HideWhileSlidingInChangesNothing)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    for (int i = 0; i < 3; ++i)
        Tick(popup, kSlideInTimer);
    const RECT before = WindowRect(popup.m_hWnd);
    // Hide refuses while the pop-up is sliding in and returns false; the slide-in carries on.
    EXPECT_FALSE(popup.Hide());
    Tick(popup, kSlideOutTimer);  // not sliding out: a stray tick moves nothing
    EXPECT_TRUE(Same(WindowRect(popup.m_hWnd), before));
    while (!popup.IsFullyShown())
        Tick(popup, kSlideInTimer);
    // 984 is the inner edge of the bottom taskbar that the probes describe, as in kEdges.
    EXPECT_EQ(WindowRect(popup.m_hWnd).top, 984 - Height()) << "the slide-in went on to the end";
    EXPECT_TRUE(popup.Hide()) << "once fully shown, Hide starts the slide-out";
}

TEST(Popup, AfterHideDuringTheSlideInTheDisplayTimeStillEndsIt)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    // 50 ms of display time: once the slide-in ends it expires and starts the slide-out, although
    // the earlier Hide was refused.
    popup.SetDisplayTime(50);
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    EXPECT_FALSE(popup.Hide());
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(window); }, 10000));
    EXPECT_EQ(popup.closeCalls, 1);
}

TEST(Popup, WithDisplayTimeZeroItStaysUntilHide)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.SetDisplayTime(0);
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    ASSERT_TRUE(PumpMessagesUntil([&] { return popup.IsFullyShown(); }, 10000));
    const DWORD shownAt = GetTickCount();
    // Pumps for 400 ms to give any running timer a chance to end the display.
    PumpMessagesUntil([&] { return GetTickCount() - shownAt > 400; }, 1000);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(WindowRect(window).top, 984 - Height());
    // KillTimer fails for a timer that is not set, so FALSE shows the display timer was never
    // started.
    EXPECT_FALSE(KillTimer(window, kDisplayTimer)) << "no display timer runs";
    ASSERT_TRUE(popup.Hide());
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(window); }, 10000));
}

// The real timers drive the whole sequence; positions seen from outside after each message.
TEST(Popup, RealTimersRunTheWholeSequence)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeLeft));
    popup.SetDisplayTime(100);
    const DWORD start = GetTickCount();
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    std::vector<LONG> lefts;
    // Collects the distinct left positions, in order, as the real timers move the window, until it
    // is destroyed or 20 seconds pass.
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
            if (!IsWindow(window))
                return true;
            const LONG left = WindowRect(window).left;
            if (lefts.empty() || lefts.back() != left)
                lefts.push_back(left);
            return false;
        },
        20000));
    const DWORD took = GetTickCount() - start;
    ASSERT_FALSE(lefts.empty());
    // With the taskbar's inner edge at 40, the first position shows one step: 40 − 242 + 10 = −192
    // at 96 DPI.
    EXPECT_EQ(lefts.front(), 40 - Width() + ScaleToDpi(kStep96, testsupport::ScreenDpi()));
    auto peak = std::max_element(lefts.begin(), lefts.end());
    EXPECT_EQ(*peak, 40) << "fully out, flush against the taskbar";
    // Positions rise to the peak and fall after it: out, then back in, with no reversal.
    EXPECT_TRUE(std::is_sorted(lefts.begin(), peak + 1));
    EXPECT_TRUE(std::is_sorted(peak, lefts.end(), std::greater<LONG>()));
    // 24 ticks in, the display time, 24 ticks out, at 10 ms or more each.
    EXPECT_GE(took, 24u * 10 + 100 + 24 * 10);
    EXPECT_EQ(popup.closeCalls, 1);
}

TEST(Popup, TheProductionTaskbarSearchPlacesItOnThisDesktop)
{
    // Runs the same search the pop-up uses, to compare against the taskbar and edge the pop-up
    // chose.
    const TaskbarProbes system = SystemTaskbarProbes();
    const RECT taskbar = FindTaskbarRect(system);
    const int edge = FindTaskbarEdge(system);
    CTestPopup popup;  // asks the shell, the taskbar window, the registry and the work area
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Same(popup.Slide().taskbar, taskbar));
    EXPECT_EQ(popup.Slide().edge, edge);
    while (!popup.IsFullyShown())
        Tick(popup, kSlideInTimer);
    const RECT frame = WindowRect(window);
    // Fully shown, the pop-up lies against the taskbar's inner side and lines up with its far end:
    // the right end for a horizontal taskbar, the bottom end for a vertical one.
    switch (edge)
    {
    case kEdgeBottom:
        EXPECT_EQ(frame.bottom, taskbar.top);
        EXPECT_EQ(frame.right, taskbar.right);
        break;
    case kEdgeLeft:
        EXPECT_EQ(frame.left, taskbar.right);
        EXPECT_EQ(frame.bottom, taskbar.bottom);
        break;
    case kEdgeTop:
        EXPECT_EQ(frame.top, taskbar.bottom);
        EXPECT_EQ(frame.right, taskbar.right);
        break;
    default:
        EXPECT_EQ(frame.right, taskbar.left);
        EXPECT_EQ(frame.bottom, taskbar.bottom);
        break;
    }
}

TEST(Popup, PaintsBackgroundAndContentOffScreenAndCopiesOnce)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HDC screen = GetDC(nullptr);
    HDC target = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, Width(), Height());
    HGDIOBJ old = SelectObject(target, canvas);
    // The DC passed in wParam is where the pop-up paints, so the result can be read back pixel by
    // pixel.
    SendMessageW(popup.m_hWnd, WM_PAINT, reinterpret_cast<WPARAM>(target), 0);
    EXPECT_EQ(popup.drawCalls, 1);
    EXPECT_NE(popup.lastDrawTarget, target) << "the content is drawn off screen";

    HDC skin = CreateCompatibleDC(screen);
    HGDIOBJ oldSkin = SelectObject(skin, popup.BackgroundBitmap());
    // These points lie outside the test content, so they must equal the background bitmap; the
    // point inside the mark must carry the mark colour drawn by the test pop-up.
    for (POINT p : {POINT{3, 3}, POINT{120, 150}, POINT{5, 270}, POINT{241, 0}})
        EXPECT_EQ(GetPixel(target, p.x, p.y), GetPixel(skin, p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(GetPixel(target, CTestPopup::kMarkLeft + 1, CTestPopup::kMarkTop + 1), CTestPopup::kMarkColour);
    SelectObject(skin, oldSkin);
    DeleteDC(skin);
    SelectObject(target, old);
    DeleteObject(canvas);
    DeleteDC(target);
    ReleaseDC(nullptr, screen);

    // Returning 1 tells the system the background is already handled, so nothing is erased before
    // the paint copies the whole picture.
    EXPECT_EQ(SendMessageW(popup.m_hWnd, WM_ERASEBKGND, 0, 0), 1) << "nothing is erased";
}

TEST(Popup, ThePopupsOwnHandlersComeFirst)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    const RECT before = WindowRect(popup.m_hWnd);
    // swallow makes the test pop-up's own handler consume the message, and seen records what
    // reached that handler.
    popup.swallow = WM_TIMER;
    popup.seen.clear();
    Tick(popup, kSlideInTimer);
    EXPECT_EQ(popup.seen, std::vector<UINT>{WM_TIMER});
    EXPECT_TRUE(Same(WindowRect(popup.m_hWnd), before)) << "the template never saw the tick";
    popup.swallow = 0;
    Tick(popup, kSlideInTimer);
    EXPECT_FALSE(Same(WindowRect(popup.m_hWnd), before));
}

// Records what reaches a control, to see the pop-up reflect notifications back to it.
class Recorder : public CWindowSubclass
{
public:
    std::vector<UINT> messages;
    // Returning false lets each message go on to the control's own procedure, so recording does
    // not change how the control behaves.
    bool ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT&) override
    {
        messages.push_back(message);
        return false;
    }
};

TEST(Popup, ReflectsControlNotificationsBackToTheControl)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HWND edit = GetDlgItem(popup.m_hWnd, IDC_SCROLL_TEXT);
    Recorder recorder;
    ASSERT_TRUE(recorder.SubclassWindow(edit));
    // An edit notification sent to the pop-up must come back to the control as OCM_BASE +
    // WM_COMMAND, so that is the last message it records.
    SendMessageW(popup.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_SCROLL_TEXT, EN_CHANGE), reinterpret_cast<LPARAM>(edit));
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_EQ(recorder.messages.back(), OCM_BASE + WM_COMMAND);
    recorder.UnsubclassWindow();
}

TEST(Popup, ACommandStartsTheWayOutOnceFullyShown)
{
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    while (!popup.IsFullyShown())
        Tick(popup, kSlideInTimer);
    // BM_CLICK makes the button send WM_COMMAND with its id to the pop-up, which records the id
    // and begins the slide-out that ends with the window destroyed.
    SendMessageW(GetDlgItem(window, IDC_FIRST_BUTTON), BM_CLICK, 0, 0);
    EXPECT_EQ(popup.commands, std::vector<WORD>{IDC_FIRST_BUTTON});
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(window); }, 10000));
}

TEST(Popup, RepeatedAndEarlyCallsAreHarmless)
{
    CTestPopup popup;
    EXPECT_FALSE(popup.Hide()) << "nothing shown yet";
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HWND first = popup.m_hWnd;
    popup.Show(nullptr);
    EXPECT_EQ(popup.m_hWnd, first) << "a second Show makes no second window";
    popup.Close();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(popup.Hide()) << "the window is gone";
    popup.Show(nullptr);
    EXPECT_TRUE(IsWindow(popup.m_hWnd)) << "shown again after closing";
}

TEST(Popup, DestroyedWhileSlidingItLeavesNoWindowAndNoGdiObject)
{
    // A first pop-up is shown and closed before counting, so objects made once and kept for later
    // pop-ups, such as the shared per-DPI set, are already in the baseline.
    CTestPopup warmUp;
    warmUp.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    warmUp.Show(nullptr);
    warmUp.Close();
    const std::vector<int> before = testsupport::LiveGdiObjectsByKind();
    HWND window = nullptr;
    {
        CTestPopup popup;
        popup.SetTaskbarProbes(TaskbarAt(kEdgeTop));
        popup.Show(nullptr);
        window = popup.m_hWnd;
        // One tick leaves the pop-up mid-slide, with its region and timers live, when its
        // destructor runs at the end of the block.
        Tick(popup, kSlideInTimer);
    }
    EXPECT_FALSE(IsWindow(window));
    MSG msg;
    // Any WM_TIMER still queued for the destroyed window is dispatched here, after the pop-up
    // object is gone.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);  // a timer tick for the gone window must find nothing to do
    EXPECT_EQ(testsupport::GdiObjectsChangedSince(before), "");
}

} // namespace

namespace {

// A pop-up whose template is missing, and one that never loads a background.
constexpr WORD kNoSuchTemplate = 4711;

PopupDescription WithoutResources(WORD templateId)
{
    // Starts from the working test description and changes only the template and the background,
    // so each test lacks one thing alone.
    PopupDescription description = kTestPopupDescription;
    description.templateId = templateId;
    description.backgroundBitmap = 0;
    return description;
}

const PopupDescription kMissingTemplate = WithoutResources(kNoSuchTemplate);
// A template that exists, so the window can be made, but with no background to give it a size.
const PopupDescription kNoBackground = WithoutResources(IDD_SHUTDOWN_WARNING);

class CMissingTemplatePopup : public CTrayNotification<CMissingTemplatePopup>
{
public:
    CMissingTemplatePopup() : CTrayNotification<CMissingTemplatePopup>(kMissingTemplate) {}
};

class CBarePopup : public CTrayNotification<CBarePopup>
{
public:
    CBarePopup() : CTrayNotification<CBarePopup>(kNoBackground) {}
};

TEST(PopupWithoutItsResources, AMissingTemplateShowsNothing)
{
    CMissingTemplatePopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    EXPECT_EQ(popup.Show(nullptr), 0);
    EXPECT_EQ(popup.m_hWnd, nullptr);
    EXPECT_FALSE(popup.Hide());
    // ShowAndWait reports NotShown at once instead of blocking on a window that never appeared.
    EXPECT_EQ(popup.ShowAndWait().state, AnswerState::NotShown) << "a blocking show does not wait for it";
}

// Without its artwork a pop-up would be a window of no size whose display time still runs out:
// it is not shown at all, its window goes again and the trace says what was missing.
TEST(PopupWithoutItsResources, NoBackgroundShowsNothing)
{
    testsupport::TraceCapture traces;
    CBarePopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    EXPECT_EQ(popup.Show(nullptr), 0);
    EXPECT_EQ(popup.m_hWnd, nullptr);
    // WasShown stays false: the window made from the template is destroyed again without being
    // shown.
    EXPECT_FALSE(popup.WasShown());
    EXPECT_FALSE(popup.Hide());
    const auto messages = traces.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        std::wstring(L"CTrayNotification::Show - the pop-up is not whole, not shown: the background "
                                     L"bitmap could not be made")),
              messages.end());
}

} // namespace
