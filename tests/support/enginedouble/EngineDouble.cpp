// A stand-in engine library for the tests: behaves as its script says and records, in order, every
// call it receives and the references it has handed out.
#include "monitor/EngineInterfaces.h"
#include "support/enginedouble/EngineDoubleControl.h"

using namespace enginedouble;
using namespace JNAPI;
using namespace JNAPI::PerfMon;

namespace {

// Starts as DefaultScript, so calls made before any DoubleSetScript still see a time span of 60000
// and a maximum of 100.
Script g_script = DefaultScript();
// Calls and reference tallies since the last DoubleSetScript, which resets it.
Record g_record;
// Entries into GetJanvek since the last script: compared with the script's failures, and the first
// 8 also get a timestamp.
int g_getJanvekCalls = 0;
// The one listener the double holds a reference on; read and replaced with interlocked operations
// because DoubleNotify and DoubleReleaseListener run on the test's threads.
IAdviseListener* g_listener = nullptr;
// Initialised in DllMain on process attach, so it exists before any export can be called.
CRITICAL_SECTION g_lock;

// Holds g_lock for the enclosing scope.
struct Locked
{
    Locked() { EnterCriticalSection(&g_lock); }
    ~Locked() { LeaveCriticalSection(&g_lock); }
};

// Once kMaxCalls calls are stored, later ones are dropped and callCount stays at 256.
void Note(ObjectKind object, int position, ULONG argument = 0)
{
    Locked locked;
    if (g_record.callCount < kMaxCalls)
        g_record.calls[g_record.callCount++] = {object, position, argument};
}

// A release with no live reference is tallied as an over-release instead of driving the count
// negative: with live[kSample] at 0, Count(kSample, -1) leaves it 0 and raises overReleases to 1.
void Count(ObjectKind object, LONG change)
{
    Locked locked;
    if (change < 0 && g_record.live[object] <= 0)
        ++g_record.overReleases;
    else
        g_record.live[object] += change;
}

// Statically allocated objects: the double never frees, it only counts.
template <class Interface, ObjectKind kind>
class Counted : public Interface
{
public:
    // Position 0 of the table; only IUnknown is answered, and noInterfaces refuses even that. A
    // success adds a counted reference the caller owes back.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        Note(kind, 0);
        *object = nullptr;
        if (g_script.noInterfaces || !IsEqualIID(iid, IID_IUnknown))
            return E_NOINTERFACE;
        *object = this;
        AddRef();
        return S_OK;
    }
    // AddRef and Release answer fixed numbers, never 0; the record's live tally, not these
    // answers, is the real count.
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        Count(kind, 1);
        return 2;
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        Count(kind, -1);
        return 1;
    }
    // Counts the reference a getter hands out, so the caller's later Release balances it.
    Interface* Handed()
    {
        Count(kind, 1);
        return this;
    }
};

class Sample : public Counted<ISample, kSample>
{
public:
    // Set to the object's own slot by DoubleSetScript; GetTime and GetValue read the script's
    // arrays at it and are not recorded.
    int index = 0;
    ULONGLONG STDMETHODCALLTYPE GetTime() override { return g_script.times[index]; }
    LONG STDMETHODCALLTYPE GetValue() override { return g_script.values[index]; }
};
Sample g_samples[kMaxSamples];

class History : public Counted<ICounterHistory, kHistory>
{
public:
    // Positions start at 3, after IUnknown's three entries; the comma expression records the call
    // and then answers.
    HRESULT STDMETHODCALLTYPE BeginWalk() override { return Note(kHistory, 3), S_OK; }
    HRESULT STDMETHODCALLTYPE EndWalk() override { return Note(kHistory, 4), S_OK; }
    ISample* STDMETHODCALLTYPE GetNewest() override
    {
        Note(kHistory, 5);
        // The newest sample is the last in the script, which lists oldest first: with sampleCount
        // 3 it hands out g_samples[2]; with none it answers null and counts nothing.
        return g_script.sampleCount > 0 ? g_samples[g_script.sampleCount - 1].Handed() : nullptr;
    }
    ISample* STDMETHODCALLTYPE GetPrevious(ISample* sample) override
    {
        Note(kHistory, 6);
        // Finds the sample by address from slot 1 on, so the oldest sample or an unknown pointer
        // answers null and ends a walk; from g_samples[2] it hands out g_samples[1].
        for (int i = 1; i < g_script.sampleCount; ++i)
            if (sample == &g_samples[i])
                return g_samples[i - 1].Handed();
        return nullptr;
    }
};
History g_history;

class Monitor : public Counted<IPerfMonitor, kMonitor>
{
public:
    HRESULT STDMETHODCALLTYPE Reserved3() override { return Note(kMonitor, 3), E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved4() override { return Note(kMonitor, 4), E_NOTIMPL; }
    ULONGLONG STDMETHODCALLTYPE GetTimeSpan() override { return Note(kMonitor, 5), g_script.timeSpan; }
    LONG STDMETHODCALLTYPE GetMinimum() override { return Note(kMonitor, 6), g_script.minimum; }
    LONG STDMETHODCALLTYPE GetMaximum() override { return Note(kMonitor, 7), g_script.maximum; }
    // Two counters are reported, but GetCounterHistory gives a history only for index 0.
    LONG STDMETHODCALLTYPE GetCounterCount() override { return Note(kMonitor, 8), 2; }
    ICounterHistory* STDMETHODCALLTYPE GetCounterHistory(ULONG index) override
    {
        Note(kMonitor, 9, index);
        return index == 0 ? g_history.Handed() : nullptr;
    }
    HRESULT STDMETHODCALLTYPE Advise(IAdviseListener* listener) override
    {
        // The recorded argument is 1 for a listener and 0 for null.
        Note(kMonitor, 10, listener != nullptr);
        if (!listener)
            return E_POINTER;
        // The double's own reference is taken, and tallied under kListener, before the listener is
        // published.
        listener->AddRef();
        Count(kListener, 1);
        // A second Advise replaces the first listener and gives back its reference, so at most one
        // is held.
        IAdviseListener* previous = static_cast<IAdviseListener*>(InterlockedExchangePointer(
            reinterpret_cast<void* volatile*>(&g_listener), listener));
        if (previous)
        {
            Count(kListener, -1);
            previous->Release();
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Unadvise(IAdviseListener* listener) override
    {
        Note(kMonitor, 11, listener != nullptr);
        // Runs before any check, so a test can act while Unadvise is under way.
        if (g_script.duringUnadvise)
            g_script.duringUnadvise();
        // Answers as if the listener were removed while keeping it and its reference until
        // DoubleReleaseListener.
        if (g_script.keepListener)
            return listener == g_listener ? S_OK : E_INVALIDARG;
        // Removes only the listener currently held; null or another listener gets E_INVALIDARG and
        // no reference changes.
        if (!listener || InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&g_listener), nullptr,
                                                           listener) != listener)
            return E_INVALIDARG;
        Count(kListener, -1);
        listener->Release();
        return S_OK;
    }
};
Monitor g_monitor;

class Service : public Counted<IPerfService, kService>
{
public:
    HRESULT STDMETHODCALLTYPE Activate() override { return Note(kService, 3), S_OK; }
    HRESULT STDMETHODCALLTYPE Reserved4() override { return Note(kService, 4), E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved5() override { return Note(kService, 5), E_NOTIMPL; }
    IPerfMonitor* STDMETHODCALLTYPE GetPerfMonitor() override
    {
        Note(kService, 6);
        return g_script.noMonitor ? nullptr : g_monitor.Handed();
    }
};
Service g_service;

class Probe : public Counted<IEngineProbe, kProbe>
{
public:
    BOOL STDMETHODCALLTYPE MustNotBeUsed() override
    {
        Note(kProbe, 3);
        // TRUE only when the script says kProbeAnswersNonZero.
        return g_script.probe == kProbeAnswersNonZero;
    }
};
Probe g_probe;

class Engine : public Counted<IEngine, kEngine>
{
public:
    // The probe interface is answered only when interfaces are allowed and the probe is not
    // missing; it is recorded at position 0 like the base, and every other IID goes to the base.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!g_script.noInterfaces && g_script.probe != kProbeMissing && IsEqualIID(iid, IID_IEngineProbe))
        {
            Note(kEngine, 0);
            *object = g_probe.Handed();
            return S_OK;
        }
        return Counted::QueryInterface(iid, object);
    }
// Each reserved slot records its own position and answers E_NOTIMPL; slot 15 is Start and slot 17
// is GetPerfService.
#define DOUBLE_SLOT(n) \
    HRESULT STDMETHODCALLTYPE Reserved##n() override { return Note(kEngine, n), E_NOTIMPL; }
    DOUBLE_SLOT(3) DOUBLE_SLOT(4) DOUBLE_SLOT(5) DOUBLE_SLOT(6) DOUBLE_SLOT(7) DOUBLE_SLOT(8) DOUBLE_SLOT(9)
    DOUBLE_SLOT(10) DOUBLE_SLOT(11) DOUBLE_SLOT(12) DOUBLE_SLOT(13) DOUBLE_SLOT(14) DOUBLE_SLOT(16)
#undef DOUBLE_SLOT
    HRESULT STDMETHODCALLTYPE Start(DWORD value) override { return Note(kEngine, 15, value), S_OK; }
    IPerfService* STDMETHODCALLTYPE GetPerfService() override
    {
        Note(kEngine, 17);
        return g_script.noService ? nullptr : g_service.Handed();
    }
};
Engine g_engine;

// The tick count is refreshed in steps and can trail the clock on a busy machine, so that a
// Sleep that ran its full time looked short; the performance counter reads the clock itself.
ULONGLONG MillisecondsNow()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    // Multiplying before dividing keeps the fraction: a count of 25,000,000 at a frequency of
    // 10,000,000 gives 2500 ms.
    return static_cast<ULONGLONG>(count.QuadPart * 1000 / frequency.QuadPart);
}

} // namespace

// Entry numbers are 0-based and compared with failures: with failures 2, calls 0 and 1 answer
// E_FAIL (with a null engine unless objectOnFailure), and call 2 succeeds.
extern "C" LONG WINAPI GetJanvek(IEngine** engine)
{
    {
        Locked locked;
        if (g_getJanvekCalls < 8)
            g_record.getJanvekTimes[g_getJanvekCalls] = MillisecondsNow();
    }
    const int call = g_getJanvekCalls++;
    Note(kEngine, -1, static_cast<ULONG>(call)); // -1: the entry itself
    // noObject gives null even on success; a handed engine is a counted reference.
    const bool fail = call < g_script.failures;
    *engine = g_script.noObject || (fail && !g_script.objectOnFailure) ? nullptr : g_engine.Handed();
    return fail ? E_FAIL : S_OK;
}

// Also points each sample at its own slot and restarts GetJanvek's count, all under the lock.
extern "C" void WINAPI DoubleSetScript(const Script* script)
{
    Locked locked;
    g_script = *script;
    for (int i = 0; i < kMaxSamples; ++i)
        g_samples[i].index = i;
    g_record = Record();
    g_getJanvekCalls = 0;
}

extern "C" void WINAPI DoubleReadRecord(Record* record)
{
    Locked locked;
    *record = g_record;
}

// Kind 0 calls OnDataChanged(a); any other kind calls OnCounterState(a, b). Without a listener it
// answers E_FAIL.
extern "C" HRESULT WINAPI DoubleNotify(int kind, ULONG a, BYTE b)
{
    IAdviseListener* listener = g_listener;
    if (!listener)
        return E_FAIL;
    return kind == 0 ? listener->OnDataChanged(a) : listener->OnCounterState(a, b);
}

// The exchange takes the listener out, so of two racing callers only one releases it.
extern "C" ULONG WINAPI DoubleReleaseListener()
{
    IAdviseListener* listener =
        static_cast<IAdviseListener*>(InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&g_listener), nullptr));
    if (!listener)
        return 0;
    Count(kListener, -1);
    return listener->Release();
}

// The lock is initialised here only, on process attach.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        InitializeCriticalSection(&g_lock);
    return TRUE;
}
