// The logon-detect notice as a host loads it, with the engine double: its graph disconnects from
// the engine as its window goes, and an engine that serves sent messages while it disconnects may
// let a host's handler hide the notice right there.
#include "DoubleSupport.h"
#include "LibraryExport.h"
#include "PopupAutomation.h"
#include "XJNTrayNotifications.h"

#include <algorithm>

namespace {

using namespace enginedouble;
using testsupport::EngineDouble;

typedef BOOL(WINAPI* ShowCall)(XJNLogonDetectCallback, DWORD);
typedef void(WINAPI* HideCall)();

HideCall g_hide = nullptr;
int g_hidesDuringUnadvise = 0;
int g_callbacks = 0;

// The host's handler of a message sent to it while the engine disconnects: it hides the notice.
void WINAPI HideDuringUnadvise()
{
    ++g_hidesDuringUnadvise;
    if (g_hide)
        g_hide();
}

void WINAPI CountingCallback(DWORD, DWORD)
{
    ++g_callbacks;
}

int UnadviseCalls(const Record& record, int from)
{
    return static_cast<int>(std::count_if(record.calls + from, record.calls + record.callCount,
                                           [](const Call& call) { return call.object == kMonitor && call.position == 11; }));
}

// The notice is not deleted while one of its own messages is on the stack: the graph under its
// WM_DESTROY disconnects once, every reference goes back, and the library unloads afterwards.
TEST(LogonDetectEngine, HiddenWhileTheEngineDisconnectsNothingIsDeletedUnderItsOwnMessages)
{
    enum How { StopButton, HideButton, HostHides };
    struct Case
    {
        const char* label;
        How how;
        int callbacks;
    };
    const Case cases[] = {
        {"Stop", StopButton, 1},
        {"Hide", HideButton, 1},
        {"the host hides it", HostHides, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EngineDouble engine;
        ASSERT_TRUE(engine.Ready());
        Script script = DefaultScript();
        script.duringUnadvise = &HideDuringUnadvise;
        engine.SetScript(script);
        HMODULE library = LoadLibraryW(L"XJNTrayNotifications.dll");
        ASSERT_NE(library, nullptr);
        auto show = xjnhost::LibraryExport<ShowCall>(library, "ShowLogonDetectDialog");
        g_hide = xjnhost::LibraryExport<HideCall>(library, "HideLogonDetectDialog");
        ASSERT_TRUE(show && g_hide);
        g_hidesDuringUnadvise = 0;
        g_callbacks = 0;

        ASSERT_EQ(show(&CountingCallback, 1), TRUE);
        HWND popup = xjnhost::FindMarkedWindow(GetCurrentThreadId(), false);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(EngineDouble::Called(engine.Record(), kMonitor, 10)) << "the graph is connected";
        const int before = engine.Record().callCount;
        if (c.how == HostHides)
            g_hide();
        else
            SendMessageW(popup, WM_COMMAND, MAKEWPARAM(c.how == StopButton ? 1381 : 1382, 0), 0);

        EXPECT_FALSE(IsWindow(popup));
        EXPECT_EQ(g_hidesDuringUnadvise, 1);
        EXPECT_EQ(UnadviseCalls(engine.Record(), before), 1) << "the graph disconnected once";
        EXPECT_EQ(g_callbacks, c.callbacks);
        EXPECT_EQ(show(&CountingCallback, 2), TRUE) << "the slot is free again";
        g_hide();
        g_hide = nullptr;
        ASSERT_TRUE(FreeLibrary(library));
        EXPECT_EQ(GetModuleHandleW(L"XJNTrayNotifications.dll"), nullptr);
        EngineDouble::ExpectNothingHeld(engine.Record());
    }
}

} // namespace
