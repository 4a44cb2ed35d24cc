// An engine that keeps the listener past Unadvise and calls it after the host has hidden the notice
// and freed the library: the library stays mapped while the engine holds the listener, and unloads
// once the engine lets go, with no call landing in unmapped code.
#include "DoubleSupport.h"
#include "XJNTrayNotifications.h"
#include "hostloader/LibraryExport.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

using namespace enginedouble;
using testsupport::EngineDouble;

const wchar_t kLibrary[] = L"XJNTrayNotifications.dll";

bool LibraryLoaded()
{
    return GetModuleHandleW(kLibrary) != nullptr;
}

// The host's side: loads the library and shows the logon-detect notice (its graph registers a
// listener with the engine); Hide removes the notice, Free also gives the host's reference back.
class HostRun
{
public:
    HostRun() : m_library(LoadLibraryW(kLibrary))
    {
        auto show = xjnhost::LibraryExport<decltype(&ShowLogonDetectDialog)>(m_library, "ShowLogonDetectDialog");
        m_hide = xjnhost::LibraryExport<decltype(&HideLogonDetectDialog)>(m_library, "HideLogonDetectDialog");
        m_shown = show && m_hide && show(nullptr, 0);
    }
    ~HostRun() { Free(); }
    HostRun(const HostRun&) = delete;
    HostRun& operator=(const HostRun&) = delete;

    bool Shown() const { return m_shown; }
    void Hide()
    {
        if (m_hide)
            m_hide();
        m_hide = nullptr;
    }
    void Free()
    {
        Hide();
        if (m_library)
            FreeLibrary(m_library);
        m_library = nullptr;
    }

private:
    HMODULE m_library;
    decltype(&HideLogonDetectDialog) m_hide;
    bool m_shown = false;
};

// What the engine's thread saw of its calls on a listener the host no longer knows.
struct EngineCalls
{
    HRESULT dataChanged = E_FAIL;
    HRESULT counterState = E_FAIL;
    bool loadedAtLastRelease = false;
    ULONG lastRelease = 0;
    int releaseStep = 0; // the last Release's place in the round's order of events

    void Run(const EngineDouble& engine, std::atomic<int>& steps)
    {
        dataChanged = engine.Notify(0, 0, 0);
        counterState = engine.Notify(1, 1, 1);
        loadedAtLastRelease = LibraryLoaded();
        releaseStep = ++steps;
        lastRelease = engine.ReleaseListener();
    }
};

Script KeepingScript()
{
    Script script = DefaultScript();
    script.keepListener = true;
    return script;
}

TEST(ListenerPastUnload, TheEngineCallsItAfterTheHostFreedTheLibraryAndTheLibraryThenUnloads)
{
    ASSERT_FALSE(LibraryLoaded());
    EngineDouble engine;
    ASSERT_TRUE(engine.Ready());
    engine.SetScript(KeepingScript());
    {
        HostRun host;
        ASSERT_TRUE(host.Shown());
    }
    EXPECT_TRUE(EngineDouble::Called(engine.Record(), kMonitor, 11)) << "Unadvise came";
    EXPECT_EQ(engine.Record().live[kListener], 1) << "the double kept the listener";
    ASSERT_TRUE(LibraryLoaded()) << "the library went while the engine held its listener";

    EngineCalls calls;
    std::atomic<int> steps{0};
    std::thread([&] { calls.Run(engine, steps); }).join();
    EXPECT_EQ(calls.dataChanged, S_OK);
    EXPECT_EQ(calls.counterState, S_OK);
    EXPECT_TRUE(calls.loadedAtLastRelease);
    EXPECT_NE(calls.lastRelease, 0u) << "the last Release answers FreeLibrary's success";
    EXPECT_FALSE(LibraryLoaded()) << "the library stayed after the engine let its listener go";
    EngineDouble::ExpectNothingHeld(engine.Record());
}

// The engine's calls and last Release against the host's FreeLibrary, the host's call started a
// little later each round: whichever comes last, the library unloads and no call faults.
TEST(ListenerPastUnload, TheEnginesLastCallsRaceTheHostsFreeLibrary)
{
    const int kRounds = 60;
    const int kDelaySteps = 12;          // the host's head start is swept over this many steps
    const int kSpinsPerStep = 20000;     // a few microseconds each
    EngineDouble engine;
    ASSERT_TRUE(engine.Ready());
    int engineLast = 0;
    const ULONGLONG started = GetTickCount64();
    for (int round = 0; round < kRounds; ++round)
    {
        SCOPED_TRACE(round);
        engine.SetScript(KeepingScript());
        HostRun host;
        ASSERT_TRUE(host.Shown());
        host.Hide();
        HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        EngineCalls calls;
        std::atomic<int> steps{0};
        std::thread engineThread([&] {
            WaitForSingleObject(go, INFINITE);
            calls.Run(engine, steps);
        });
        SetEvent(go);
        for (volatile int spin = 0; spin < (round % kDelaySteps) * kSpinsPerStep; ++spin)
        {
        }
        host.Free();
        const int freeStep = ++steps;
        engineThread.join();
        CloseHandle(go);
        if (calls.releaseStep > freeStep)
            ++engineLast;
        EXPECT_TRUE(calls.loadedAtLastRelease);
        EXPECT_EQ(calls.dataChanged, S_OK);
        EXPECT_EQ(calls.counterState, S_OK);
        ASSERT_FALSE(LibraryLoaded());
        EngineDouble::ExpectNothingHeld(engine.Record());
    }
    std::printf("[ figures ] %d rounds, %d with the engine's last Release after the host's FreeLibrary, "
                "%.1f ms a round\n",
                kRounds, engineLast, static_cast<double>(GetTickCount64() - started) / kRounds);
}

} // namespace
