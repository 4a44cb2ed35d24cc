// The logon-detect notice: its look through the loaded library, the class in this process (its
// slide at each taskbar edge, its timer, a hide while it slides in, its GDI objects over many
// cycles), and its graph repainting when our engine notifies from its own thread.
#include "base/DpiScale.h"
#include "framework/SlideExpectations.h"
#include "framework/TestPopup.h"
#include "notifications/DialogTrayMessageLogonDetect.h"
#include "notifications/GUIObjects.h"
#include "popups/PopupTestSupport.h"
#include "support/EnglishTexts.h"
#include "support/GdiCount.h"
#include "support/MessagePump.h"
#include "support/RegistrySandbox.h"
#include "support/ScreenDpi.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using namespace popuptest;
using testsupport::PumpMessagesUntil;

// SetUp writes English into this value, so the texts on the notice can be compared with what
// EnglishText gives.
const wchar_t kLanguageKey[] = L"Software\\Orvanta\\Orvanta Utilities\\Language";

// Looks for the notice among the windows of the test's own thread; the fixture's tests show it
// through the library on this thread, so a null result means no notice window was found.
HWND NoticeWindow()
{
    return xjnhost::FindMarkedWindow(GetCurrentThreadId(), false);
}

// The override member is built before SetUp runs, so it already holds the key when SetUp writes
// the language through it; a failed write stops each test before its body.
class LogonDetectNotice : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(language.SetString(L"English")); }

    testsupport::RegistryValueOverride language{HKEY_CURRENT_USER, kLanguageKey, L"default"};
};

TEST_F(LogonDetectNotice, ShowsItsTextsGraphAndButtonsOnTheSkin)
{
    TrayExports library;
    // ASSERT_TRUE ends the test here, before any export is called, when Complete reports false.
    ASSERT_TRUE(library.Complete());
    ASSERT_EQ(library.showLogonDetect(nullptr, 0), TRUE);
    HWND popup = NoticeWindow();
    ASSERT_NE(popup, nullptr);
    // The checks below read the final layout, so the test pumps until IsFullyOut holds, with 10000
    // as the limit given to PumpMessagesUntil.
    ASSERT_TRUE(PumpMessagesUntil([popup] { return IsFullyOut(popup); }, 10000)) << "it never came fully out";

    EXPECT_EQ(GetPropW(popup, L"NON_SKINABLE_2809%s!fgj"), reinterpret_cast<HANDLE>(1));
    const LONG exStyle = GetWindowLongW(popup, GWL_EXSTYLE);
    // Masking with both bits and comparing with both requires each to be set; a window with only
    // one of them fails.
    EXPECT_EQ(exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST), WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    const UINT dpi = testsupport::ScreenDpi();
    RECT client = {};
    GetClientRect(popup, &client);
    // 242 x 274 are the sizes at 96 DPI; ScaleToDpi maps them to the screen's resolution, so the
    // check holds at any DPI.
    EXPECT_EQ(client.right, ScaleToDpi(242, dpi)) << "laid out for the screen's resolution";
    EXPECT_EQ(client.bottom, ScaleToDpi(274, dpi));

    struct StaticRow
    {
        int id;
        std::wstring text;
        COLORREF colour;
        LONG fontHeight;  // at 96 DPI
    };
    // The colours are COLORREF values; 0x222222 has equal bytes, so it reads the same in either
    // byte order.
    const StaticRow statics[] = {
        {1208, L"Lumeris", 0x000000, 14},
        {1383, EnglishText(L"XJNS_LOGONDETECT_TITLE"), 0x222222, 18},
        {1384, EnglishText(L"XJNS_LOGONDETECT_MESSAGE"), 0x222222, 14},
    };
    for (const StaticRow& row : statics)
    {
        SCOPED_TRACE(row.id);
        HWND control = GetDlgItem(popup, row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(IsWindowVisible(control));
        EXPECT_EQ(WindowText(control), row.text);
        const LOGFONTW font = FontOf(control);
        EXPECT_STREQ(font.lfFaceName, L"Arial");
        EXPECT_EQ(font.lfHeight, ScaleToDpi(row.fontHeight, dpi));
        EXPECT_EQ(font.lfWeight, FW_BOLD);
        const StaticColouring colouring = ColouringOf(popup, control);
        EXPECT_EQ(colouring.textColour, row.colour);
        // A transparent mode and the hollow brush mean each static draws its text straight over
        // the skin, with no filled box behind it.
        EXPECT_EQ(colouring.backgroundMode, TRANSPARENT);
        EXPECT_EQ(colouring.brush, GetStockObject(HOLLOW_BRUSH));
    }
    const StaticColouring graphColouring = ColouringOf(popup, GetDlgItem(popup, 1014));
    // The graph's place-holder must keep kUntouchedColour: the colouring the pop-up gives its
    // statics must not reach control 1014.
    EXPECT_EQ(graphColouring.textColour, kUntouchedColour);

    const struct
    {
        int id;
        std::wstring caption;
    } buttons[] = {{1381, EnglishText(L"XJNS_LOGONDETECT_YES")}, {1382, EnglishText(L"XJNS_LOGONDETECT_NO")}};
    for (const auto& row : buttons)
    {
        SCOPED_TRACE(row.id);
        HWND button = GetDlgItem(popup, row.id);
        EXPECT_TRUE(IsWindowVisible(button));
        EXPECT_EQ(WindowText(button), row.caption);
        // BS_OWNERDRAW is a type value, not a flag, so the style is masked to its low four bits
        // and compared for equality rather than tested with &.
        EXPECT_EQ(GetWindowLongW(button, GWL_STYLE) & 0x0F, BS_OWNERDRAW) << "drawn as a skin button";
    }
    HWND close = GetDlgItem(popup, 1095);
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(IsWindowVisible(close));

    // The graph has taken over its place-holder: the static's own procedure no longer answers it.
    HWND graph = GetDlgItem(popup, 1014);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(IsWindowVisible(graph));
    // A window procedure that differs from the class's means the control has been subclassed;
    // equal values would mean the plain static still handles it.
    EXPECT_NE(GetWindowLongPtrW(graph, GWLP_WNDPROC), GetClassLongPtrW(graph, GCLP_WNDPROC));
    EXPECT_EQ(GetWindowLongW(graph, GWL_STYLE) & WS_BORDER, 0);

    library.hideLogonDetect();
    // IsWindow is false straight after the call: the hide destroys the window without a slide-out
    // to wait for.
    EXPECT_FALSE(IsWindow(popup));
}

// Our engine notifies from its own thread once a second; the graph's window hears it through a
// message sent across threads and repaints on its own thread.
struct GraphWatch
{
    // Both counters are written by WatchGraph and read by the wait's predicate and the failure
    // message.
    std::atomic<int> crossThreadNotifications{0};
    std::atomic<int> paintsAfterNotification{0};
};

// Counts WM_APP + 76 with wParam 0 only when InSendMessageEx reports ISMEX_SEND, that is, sent
// from another thread; a post or a send from the graph's own thread is not counted. Paints count
// only after the first such notification, so the paints of showing the notice do not.
LRESULT CALLBACK WatchGraph(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* watch = reinterpret_cast<GraphWatch*>(data);
    if (message == WM_APP + 76 && wParam == 0 && (InSendMessageEx(nullptr) & ISMEX_SEND))
        ++watch->crossThreadNotifications;
    if (message == WM_PAINT && watch->crossThreadNotifications > 0)
        ++watch->paintsAfterNotification;
    // Every message goes on to the next procedure, so the graph behaves as it would without the
    // watch.
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(LogonDetectNotice, TheGraphRepaintsWhenTheEngineNotifiesFromItsThread)
{
    // The engine's library must lie in the current directory; without it no notification arrives
    // and the wait below would only time out.
    ASSERT_NE(GetFileAttributesW(L"aJNClient.dll"), INVALID_FILE_ATTRIBUTES) << "our engine is built beside the tests";
    TrayExports library;
    ASSERT_TRUE(library.Complete());
    ASSERT_EQ(library.showLogonDetect(nullptr, 0), TRUE);
    HWND graph = GetDlgItem(NoticeWindow(), 1014);
    ASSERT_NE(graph, nullptr);
    GraphWatch watch;
    // The procedure and id 1 together name this subclass; RemoveWindowSubclass takes the same
    // pair. The watch lives on this stack frame, so the subclass is removed before the test ends.
    ASSERT_TRUE(SetWindowSubclass(graph, &WatchGraph, 1, reinterpret_cast<DWORD_PTR>(&watch)));
    // Two paints after a notification are required, not one; on a timeout the message reports both
    // counts.
    EXPECT_TRUE(PumpMessagesUntil([&watch] { return watch.paintsAfterNotification >= 2; }, 10000))
        << watch.crossThreadNotifications << " notifications, " << watch.paintsAfterNotification << " paints";
    RemoveWindowSubclass(graph, &WatchGraph, 1);
    library.hideLogonDetect();
}

// The class in this process, where its slide can be driven tick by tick.
TEST(LogonDetectClass, SlidesOutOfTheTaskbarAtEachEdge)
{
    // Its size and step at 96 DPI (bottom: from {1038, 974} to {1038, 710}), scaled to the screen's.
    const UINT dpi = testsupport::ScreenDpi();
    const int width = ScaleToDpi(242, dpi), height = ScaleToDpi(274, dpi), step = ScaleToDpi(kSlideStep96, dpi);
    for (const EdgeCase& c : {ExpectedSlide("bottom", kEdgeBottom, width, height, step),
                              ExpectedSlide("left", kEdgeLeft, width, height, step),
                              ExpectedSlide("top", kEdgeTop, width, height, step),
                              ExpectedSlide("right", kEdgeRight, width, height, step)})
    {
        SCOPED_TRACE(c.name);
        CDialogTrayMessageLogonDetect popup(nullptr, 0);
        // The taskbar probes are set before Show, so the start and end corners are worked out for
        // the edge this case fakes.
        popup.SetTaskbarProbes(TaskbarAt(c.edge));
        popup.Show(nullptr);
        HWND window = popup.m_hWnd;
        ASSERT_TRUE(IsWindow(window));
        RECT frame = {};
        GetWindowRect(window, &frame);
        // Before any tick the window stands at the case's start corner; after DriveSlideIn it must
        // report fully shown and stand at the end corner.
        EXPECT_EQ(frame.left, c.start.x);
        EXPECT_EQ(frame.top, c.start.y);
        DriveSlideIn(window);
        EXPECT_TRUE(popup.IsFullyShown());
        GetWindowRect(window, &frame);
        EXPECT_EQ(frame.left, c.end.x);
        EXPECT_EQ(frame.top, c.end.y);
        EXPECT_TRUE(popup.Hide());
        EXPECT_FALSE(IsWindow(window)) << "gone at once, without a slide-out";
    }
}

TEST(LogonDetectClass, StaysUntilHiddenAndSwallowsItsIdleTimer)
{
    CDialogTrayMessageLogonDetect popup(nullptr, 0);
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(popup.DisplayTime(), 0xFFFFFFFFu);
    DriveSlideIn(window);
    RECT before = {};
    GetWindowRect(window, &before);
    for (int tick = 0; tick < 5; ++tick)
        EXPECT_EQ(SendMessageW(window, WM_TIMER, kLogonDetectIdleTimer, 0), 0);
    RECT after = {};
    GetWindowRect(window, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(popup.IsFullyShown());
    popup.Hide();
}

TEST(LogonDetectClass, HiddenWhileSlidingInItGoesAtOnce)
{
    CDialogTrayMessageLogonDetect popup(nullptr, 0);
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    SendMessageW(window, WM_TIMER, kSlideInTimer, 0);
    // One slide-in tick leaves the slide part way; ASSERT_FALSE ensures the Hide below is tested
    // mid-slide.
    ASSERT_FALSE(popup.IsFullyShown());
    EXPECT_TRUE(popup.Hide());
    EXPECT_FALSE(IsWindow(window));
    // Hide clears m_hWnd as well as destroying the window.
    EXPECT_EQ(popup.m_hWnd, nullptr);
}

// Shown and hidden a hundred times, the notice leaves no GDI object (region, bitmap, font,
// brush) behind.
TEST(LogonDetectClass, LeavesNoGdiObjectBehindOverAHundredCycles)
{
    // Each cycle builds the pop-up in the lambda's scope, so its destructor runs within the cycle
    // and what it frees is counted too.
    auto cycle = [] {
        CDialogTrayMessageLogonDetect popup(nullptr, 0);
        popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
        popup.Show(nullptr);
        const bool shown = IsWindow(popup.m_hWnd);
        DriveSlideIn(popup.m_hWnd);
        // Its paints are dispatched so the GDI objects made for painting are created, and must be
        // freed, within the cycle.
        testsupport::DispatchWaitingMessages();  // its paints
        popup.Hide();
        return shown;
    };
    // The first cycle runs before the snapshot, so objects made once and kept do not count as left
    // behind.
    ASSERT_TRUE(cycle());  // the first run makes what lasts (DCs, caches)
    const std::vector<int> before = testsupport::LiveGdiObjectsByKind();
    for (int run = 0; run < 100; ++run)
        ASSERT_TRUE(cycle());
    // An empty text means every kind's count equals the snapshot after the hundred cycles.
    EXPECT_EQ(testsupport::GdiObjectsChangedSince(before), "");
}

} // namespace
