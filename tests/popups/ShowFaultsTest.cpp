// Every acquisition a show makes (windows, bitmaps, icons, fonts, brushes, regions, DCs, memory)
// made to fail in turn, for each pop-up, through the library's code linked into this program: the
// export answers as a failure at once or shows the whole pop-up, never a partial one, and the
// process gets back every GDI object, window and heap byte the show took.
#include "PopupTestSupport.h"
#include "PopupWatch.h"
#include "XJNTrayNotifications.h"
#include "app/ModuleObjects.h"
#include "res/resource.h"
#include "support/GdiCount.h"
#include "support/ProcessFigures.h"
#include "support/ScreenPixels.h"
#include "support/TraceCapture.h"
#include "winframe/AcquisitionFaults.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace popuptest;

constexpr DWORD kUntouched = 0xC0FFEE;
// More acquisitions than any show makes: a loop that never finds the end stops here.
constexpr int kMostFailurePoints = 400;

// The pop-up as a user sees it once it is fully out: its size and its pixels, with the areas
// that change by themselves (the countdown's icon, the live graph) left out.
struct Look
{
    SIZE size{};
    std::vector<COLORREF> pixels;
    bool operator==(const Look& other) const
    {
        return size.cx == other.size.cx && size.cy == other.size.cy && pixels == other.pixels;
    }
};

// Where two looks differ, for the failure message.
std::string Difference(const Look& seen, const Look& expected)
{
    if (seen.size.cx != expected.size.cx || seen.size.cy != expected.size.cy)
        return "size " + std::to_string(seen.size.cx) + "x" + std::to_string(seen.size.cy) + " instead of " +
               std::to_string(expected.size.cx) + "x" + std::to_string(expected.size.cy);
    int differing = 0, first = -1;
    for (size_t i = 0; i < seen.pixels.size(); ++i)
        if (seen.pixels[i] != expected.pixels[i] && ++differing == 1)
            first = static_cast<int>(i);
    if (!differing)
        return "";
    return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(first % seen.size.cx) +
           ", " + std::to_string(first / seen.size.cx) + ")";
}

Look ReadLook(HWND popup)
{
    testsupport::RepaintNow(popup);
    testsupport::LetTheScreenCatchUp();
    RECT client{};
    GetClientRect(popup, &client);
    std::vector<RECT> moving;
    for (int id : {IDC_ANIMATION_PLACE, IDC_USAGE_GRAPH})
        if (HWND part = GetDlgItem(popup, id))
        {
            RECT area{};
            GetWindowRect(part, &area);
            MapWindowPoints(nullptr, popup, reinterpret_cast<POINT*>(&area), 2);
            moving.push_back(area);
        }
    Look look;
    look.size = {client.right, client.bottom};
    const testsupport::ScreenPicture picture(popup, client);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
        {
            const POINT at{x, y};
            bool still = true;
            for (const RECT& area : moving)
                still = still && !PtInRect(&area, at);
            look.pixels.push_back(still ? picture.At(x, y) : 0);
        }
    return look;
}

// Read until two reads agree: on a busy machine a paint can reach the screen after the first.
Look LookOf(HWND popup)
{
    constexpr int kMostReads = 5;
    DriveSlideIn(popup);
    Look look = ReadLook(popup);
    for (int read = 1; read < kMostReads; ++read)
    {
        Look again = ReadLook(popup);
        if (again == look)
            break;
        look = std::move(again);
    }
    return look;
}

// The bytes in use in the C runtime's heap, where the library's allocations go (the system's own
// heaps change with what Wine caches for windows and DCs).
SIZE_T HeapBytesInUse()
{
    return static_cast<SIZE_T>(testsupport::WalkHeap(reinterpret_cast<HANDLE>(_get_heap_handle())).busyBytes);
}

BOOL CALLBACK CountChild(HWND, LPARAM counted)
{
    ++*reinterpret_cast<int*>(counted);
    return TRUE;
}

BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM counted)
{
    ++*reinterpret_cast<int*>(counted);
    EnumChildWindows(window, &CountChild, counted);
    return TRUE;
}

// The windows of this thread, their children included.
int ThreadWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindowAndChildren, reinterpret_cast<LPARAM>(&count));
    return count;
}

// What one show with the n-th acquisition refused gave.
struct Outcome
{
    BOOL result = FALSE;
    bool choiceUntouched = true;
    bool seen = false;              // a pop-up window came on screen
    bool traced = false;            // an error was traced
    Look look;                      // what it looked like, fully out
    int acquisitionsBeforeShown = 0;  // made by the time its window showed, or the call returned
};

bool Traced(const testsupport::TraceCapture& traces)
{
    for (const testsupport::TraceRecord& record : traces.Records())
        if (record.type == TRACE_ERROR)
            return true;
    return false;
}

// A blocking pop-up: the test looks at it as soon as it shows, then answers it.
Outcome ShowBlocking(BOOL(WINAPI* show)(DWORD*), int n)
{
    testsupport::TraceCapture traces;
    Outcome outcome;
    PopupWatch watch(WhenShown([&](HWND popup) {
        outcome.acquisitionsBeforeShown = AcquisitionsSinceArmed();
        ArmAcquisitionFault(0);
        outcome.seen = true;
        outcome.look = LookOf(popup);
        AnswerAndDriveOut(popup, 1382);
    }));
    DWORD choice = kUntouched;
    ArmAcquisitionFault(n);
    outcome.result = show(&choice);
    if (!outcome.seen)
        outcome.acquisitionsBeforeShown = AcquisitionsSinceArmed();
    ArmAcquisitionFault(0);
    outcome.choiceUntouched = choice == kUntouched;
    outcome.traced = Traced(traces);
    return outcome;
}

Outcome ShowLogonDetect(int n)
{
    testsupport::TraceCapture traces;
    Outcome outcome;
    ArmAcquisitionFault(n);
    outcome.result = ShowLogonDetectDialog(nullptr, 0);
    outcome.acquisitionsBeforeShown = AcquisitionsSinceArmed();
    ArmAcquisitionFault(0);
    outcome.traced = Traced(traces);
    if (HWND popup = xjnhost::FindMarkedWindow(GetCurrentThreadId(), false))
    {
        outcome.seen = true;
        outcome.look = LookOf(popup);
    }
    HideLogonDetectDialog();
    return outcome;
}

TEST(ShowFaults, EachAcquisitionThatFailsGivesAFailureOrAWholePopupAndEverythingBack)
{
    struct Case
    {
        const char* label;
        std::function<Outcome(int)> show;
    };
    const Case cases[] = {
        {"shutdown warning", [](int n) { return ShowBlocking(&ShowShutdownDialog, n); }},
        {"shutdown after tasks", [](int n) { return ShowBlocking(&ShowShutdownAfterTaskCompletionDialog, n); }},
        {"logon detect", &ShowLogonDetect},
    };
    MarkModuleStarted();  // the exports linked here serve as the library's do
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Unrefused, twice: the first show makes what lasts for the process (language table, caches).
        c.show(0);
        const Outcome reference = c.show(0);
        ASSERT_EQ(reference.result, TRUE);
        ASSERT_TRUE(reference.seen);
        long long largestHeapChange = 0;
        int failures = 0, wholeDespite = 0, n = 1;
        for (; n <= kMostFailurePoints; ++n)
        {
            SCOPED_TRACE(n);
            const Outcome outcome = c.show(n);
            if (outcome.result)
            {
                EXPECT_TRUE(outcome.seen);
                EXPECT_EQ(Difference(outcome.look, reference.look), "") << "shown, but not whole";
                if (outcome.acquisitionsBeforeShown < n)
                    break;  // the show needed no more: the refusal came after it
                ++wholeDespite;
            }
            else
            {
                ++failures;
                EXPECT_FALSE(outcome.seen) << "answered as a failure, yet shown";
                EXPECT_TRUE(outcome.choiceUntouched);
                EXPECT_TRUE(outcome.traced) << "a failure says why";
            }
            EXPECT_EQ(xjnhost::FindMarkedWindow(GetCurrentThreadId(), false), nullptr);
            // Once more with the same refusal: what the first made for good (the runtime's first
            // exception, Wine's caches) is there already, so any change now is what a show leaks.
            const std::vector<int> gdiBefore = testsupport::LiveGdiObjectsByKind();
            const int windowsBefore = ThreadWindows();
            const SIZE_T heapBefore = HeapBytesInUse();
            EXPECT_EQ(c.show(n).result, outcome.result) << "the same refusal, the same answer";
            EXPECT_EQ(testsupport::GdiObjectsChangedSince(gdiBefore), "");
            EXPECT_EQ(ThreadWindows(), windowsBefore);
            const long long heapChange = static_cast<long long>(HeapBytesInUse()) - static_cast<long long>(heapBefore);
            if (std::llabs(heapChange) > std::llabs(largestHeapChange))
                largestHeapChange = heapChange;
        }
        EXPECT_LE(n, kMostFailurePoints) << "the show never ran out of acquisitions";
        std::printf("%s: %d failure points answered as a failure, %d refusals the pop-up showed whole "
                    "anyway (%d acquisitions before it showed); heap in use changed by at most %lld bytes\n",
                    c.label, failures, wholeDespite, n - 1, largestHeapChange);
        EXPECT_EQ(largestHeapChange, 0);
    }
}

} // namespace
