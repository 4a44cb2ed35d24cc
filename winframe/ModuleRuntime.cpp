#include "winframe/ModuleRuntime.h"

namespace {

// More than the runtime takes (one); a slot past this is left to the process, as before.
const LONG kLedgerCapacity = 16;
// The thread runtime's callback's answer for a thread that ends: gives back its record.
const DWORD kThreadEnds = DLL_THREAD_DETACH;

DWORD volatile g_slots[kLedgerCapacity];
LONG volatile g_slotCount;

typedef DWORD(WINAPI* TlsAllocFunction)();
typedef BOOL(WINAPI* TlsFreeFunction)(DWORD);

template <typename Function>
Function Kernel32(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

DWORD WINAPI RecordingTlsAlloc()
{
    const DWORD slot = Kernel32<TlsAllocFunction>("TlsAlloc")();
    if (slot == TLS_OUT_OF_INDEXES)
        return slot;
    const LONG at = InterlockedIncrement(&g_slotCount) - 1;
    if (at < kLedgerCapacity)
        g_slots[at] = slot;
    return slot;
}

BOOL WINAPI RecordingTlsFree(DWORD slot)
{
    for (LONG i = 0; i < kLedgerCapacity; ++i)
        if (InterlockedCompareExchange(reinterpret_cast<LONG volatile*>(&g_slots[i]), TLS_OUT_OF_INDEXES,
                                       static_cast<LONG>(slot)) == static_cast<LONG>(slot))
            break;
    return Kernel32<TlsFreeFunction>("TlsFree")(slot);
}

} // namespace

namespace __gnu_cxx {
// The C++ runtime's own release of what it keeps for the process's life (its reserve for
// exceptions thrown when memory runs out).
void __freeres() noexcept;
}

extern "C" {
// The module's own imports of the two functions resolve here, ahead of the system's import
// library, so that every slot its code takes (the thread runtime's among them) is on record.
void* g_importedTlsAlloc asm("__imp__TlsAlloc@0") = reinterpret_cast<void*>(&RecordingTlsAlloc);
void* g_importedTlsFree asm("__imp__TlsFree@4") = reinterpret_cast<void*>(&RecordingTlsFree);
// The thread runtime's callback for the module's threads.
extern const PIMAGE_TLS_CALLBACK __xl_f;
}

void ReleaseModuleRuntime(HMODULE module)
{
    if (__xl_f)
        __xl_f(module, kThreadEnds, nullptr);
    __gnu_cxx::__freeres();
    const LONG count = g_slotCount < kLedgerCapacity ? g_slotCount : kLedgerCapacity;
    for (LONG i = 0; i < count; ++i)
        if (g_slots[i] != TLS_OUT_OF_INDEXES)
            RecordingTlsFree(g_slots[i]);
}
