// The listener object and a graph's connection to the engine, against the engine double.
#include "DoubleSupport.h"
#include "monitor/EngineClient.h"
#include "support/MessagePump.h"
#include "winframe/AppModule.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace enginedouble;
using testsupport::EngineDouble;

// A window that notes every listener message with the thread that handled it.
class RecordingWindow
{
public:
    // One entry per listener message the window handled: the message, both of its parameters, and
    // the id of the thread that ran the procedure, so tests can prove where the handling took
    // place.
    struct Seen
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        DWORD thread;
    };

    // Each test builds its own window. After the first time in the process, RegisterClassW returns
    // zero, and CreateWindowExW then uses the class already registered under this name, with the
    // same procedure.
    RecordingWindow()
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = &RecordingWindow::Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"EngineClientTestWindow";
        RegisterClassW(&windowClass);
        // HWND_MESSAGE makes a message-only window owned by the constructing thread, so messages
        // sent from other threads are handled only while this thread pumps.
        m_window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                                   windowClass.hInstance, nullptr);
        // The object pointer is stored only after creation, so messages that arrive during
        // CreateWindowExW find a null self in Procedure.
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~RecordingWindow() { DestroyWindow(m_window); }
    HWND Handle() const { return m_window; }
    std::vector<Seen> seen;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // Only the two listener messages are recorded. Everything else, including messages that
        // arrive before GWLP_USERDATA is set, goes to default handling.
        if (self && (message == kDataChangedMessage || message == kCounterStateMessage))
        {
            self->seen.push_back({message, wParam, lParam, GetCurrentThreadId()});
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
    HWND m_window;
};

TEST(PerfMonListener, CreationCountingAndInterfaces)
{
    // A null out pointer is refused with E_POINTER.
    EXPECT_EQ(CoPerfMonListener::CreateInstance(nullptr), E_POINTER);
    CAppModule module; // this program has no module object of its own: this one becomes it
    ASSERT_EQ(ThisAppModule(), &module);
    const LONG locksBefore = module.GetLockCount();
    CoPerfMonListener* listener = nullptr;
    ASSERT_EQ(CoPerfMonListener::CreateInstance(&listener), S_OK);
    ASSERT_NE(listener, nullptr);
    // Creating the object takes one module lock, which the final Release gives back.
    EXPECT_EQ(module.GetLockCount(), locksBefore + 1);
    // The object starts with one reference, so this AddRef answers 2.
    EXPECT_EQ(listener->AddRef(), 2u);

    // Each successful QueryInterface adds a reference, raising the count to 3, and the Release
    // that follows brings it back to 2.
    for (const IID* iid : {&IID_IUnknown, &JNAPI::PerfMon::IID_IAdviseListener})
    {
        void* object = nullptr;
        EXPECT_EQ(listener->QueryInterface(*iid, &object), S_OK);
        EXPECT_EQ(object, static_cast<void*>(listener)) << "at the object's start";
        EXPECT_EQ(listener->Release(), 2u);
    }
    // The out pointer starts non-null, so the check below proves that a failed QueryInterface
    // writes null into it.
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(listener->QueryInterface(JNAPI::IID_IEngineProbe, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(listener->QueryInterface(IID_IUnknown, nullptr), E_POINTER);

    EXPECT_EQ(listener->Release(), 1u);
    EXPECT_NE(listener->Release(), 0u) << "the last answers FreeLibrary's success";
    EXPECT_EQ(module.GetLockCount(), locksBefore) << "the lock goes with the object";
}

TEST(PerfMonListener, NotificationsReachTheWindowOnItsOwnThread)
{
    RecordingWindow window;
    CoPerfMonListener* listener = nullptr;
    ASSERT_EQ(CoPerfMonListener::CreateInstance(&listener), S_OK);
    EXPECT_EQ(listener->OnDataChanged(0), S_OK) << "no target yet: nothing sent";
    listener->SetTargetWindow(window.Handle());

    // From another thread: the call waits until this thread has handled the message.
    std::atomic<bool> done{false};
    std::thread engineThread([&] {
        listener->OnDataChanged(0);
        listener->OnCounterState(1, 1);
        done = true;
    });
    // A plain join here would never return, because the engine thread's calls can't finish until
    // this thread handles their messages.
    EXPECT_TRUE(testsupport::PumpMessagesUntil([&] { return done.load(); }, 5000));
    engineThread.join();
    ASSERT_EQ(window.seen.size(), 2u);
    EXPECT_EQ(window.seen[0].message, 0x804Cu);
    // OnDataChanged passes its argument as wParam, and OnCounterState passes its two arguments as
    // wParam and lParam.
    EXPECT_EQ(window.seen[0].wParam, 0u);
    EXPECT_EQ(window.seen[0].lParam, 0);
    EXPECT_EQ(window.seen[1].message, 0x804Du);
    EXPECT_EQ(window.seen[1].wParam, 1u);
    EXPECT_EQ(window.seen[1].lParam, 1);
    for (const auto& seen : window.seen)
        EXPECT_EQ(seen.thread, GetCurrentThreadId());

    // On the window's own thread: handled before the call returns.
    listener->OnDataChanged(7);
    ASSERT_EQ(window.seen.size(), 3u);
    // The argument 7 shows up directly as wParam.
    EXPECT_EQ(window.seen[2].wParam, 7u);
    listener->Release();
}

struct ConnectCase
{
    const char* name;
    // Setting noService or noMonitor leaves that object out of the double's script.
    bool noService;
    bool noMonitor;
    bool connected; // a listener registered
};

TEST(GraphConnection, CallOrderAndEveryReferenceGivenBack)
{
    const ConnectCase cases[] = {{"full engine", false, false, true},
                                 {"no service", true, false, false},
                                 {"no monitor", false, true, false}};
    for (const ConnectCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EngineDouble engine;
        ASSERT_TRUE(engine.Ready());
        Script script = DefaultScript();
        script.noService = c.noService;
        script.noMonitor = c.noMonitor;
        engine.SetScript(script);
        {
            CModuleEngineClient client; // the module-wide one, as the library's module objects build it
            ASSERT_NE(EngineClientEngine(), nullptr);
            // This snapshot leaves out the calls made while the client was built, so only
            // ConnectGraph's calls are compared.
            const int loadCalls = engine.Record().callCount;
            RecordingWindow window;
            EngineConnection connection;
            ConnectGraph(window.Handle(), connection);
            EXPECT_EQ(static_cast<bool>(connection.listener), c.connected);
            // The data source needs both the service and the monitor.
            EXPECT_EQ(static_cast<bool>(connection.dataSource), !c.noService && !c.noMonitor);

            // The engine call always comes first. The service call at position 6 follows only if a
            // service exists, and registration adds the service and monitor calls. For example,
            // the no-monitor case expects {kEngine,17} and then {kService,6}.
            std::vector<std::pair<int, int>> expected = {{kEngine, 17}};
            if (!c.noService)
                expected.push_back({kService, 6});
            if (c.connected)
                expected.insert(expected.end(), {{kService, 3}, {kMonitor, 10}});
            Record record = engine.Record();
            std::vector<std::pair<int, int>> calls;
            for (int i = loadCalls; i < record.callCount; ++i)
                calls.push_back({record.calls[i].object, record.calls[i].position});
            EXPECT_EQ(calls, expected);

            if (c.connected)
            {
                EXPECT_EQ(record.live[kListener], 1);
                // A notification from the engine's side arrives on this thread.
                std::atomic<bool> done{false};
                std::thread engineThread([&] {
                    // Kind 1 reaches the listener's counter-state path, so the window records
                    // kCounterStateMessage.
                    engine.Notify(1, 0, 0);
                    done = true;
                });
                EXPECT_TRUE(testsupport::PumpMessagesUntil([&] { return done.load(); }, 5000));
                engineThread.join();
                ASSERT_EQ(window.seen.size(), 1u);
                EXPECT_EQ(window.seen[0].message, kCounterStateMessage);
            }
            // A snapshot taken here isolates DisconnectGraph, which makes exactly one call when
            // connected: the monitor at position 11. That call drops the double's listener
            // reference.
            const int connectCalls = engine.Record().callCount;
            DisconnectGraph(connection);
            record = engine.Record();
            if (c.connected)
            {
                ASSERT_EQ(record.callCount, connectCalls + 1);
                EXPECT_EQ(record.calls[connectCalls].object, kMonitor);
                EXPECT_EQ(record.calls[connectCalls].position, 11);
                EXPECT_EQ(record.live[kListener], 0);
                EXPECT_TRUE(connection.dataSource) << "kept for the graph's last paints";
                EXPECT_EQ(connection.listener->GetTargetWindow(), nullptr);
            }
            else
            {
                EXPECT_EQ(record.callCount, connectCalls) << "nothing to disconnect";
            }
        }
        // Leaving the scope destroys the module-wide client, which clears EngineClientEngine.
        // Afterwards no object kind may be live and none may be over-released.
        EXPECT_EQ(EngineClientEngine(), nullptr);
        EngineDouble::ExpectNothingHeld(engine.Record());
    }
}

TEST(GraphConnection, NoEngineConnectsNothing)
{
    EngineConnection connection;
    // With no engine and no monitor, the connection stays empty, and DisconnectGraph is still
    // called on it.
    ConnectGraph(nullptr, nullptr, connection);
    EXPECT_FALSE(connection.monitor);
    EXPECT_FALSE(connection.listener);
    DisconnectGraph(connection);
}

} // namespace
