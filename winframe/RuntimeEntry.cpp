// The entry point of a module of ours that has no entry of its own (the trace library, the engine
// client): the compiler runtime's entry, then, when the module is freed while the process goes
// on, what that runtime leaves behind is given back.
#include "winframe/ModuleRuntime.h"

extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE instance, DWORD reason, LPVOID reserved);
extern "C" BOOL WINAPI XjnRuntimeEntry(HANDLE instance, DWORD reason, LPVOID reserved);

BOOL WINAPI XjnRuntimeEntry(HANDLE instance, DWORD reason, LPVOID reserved)
{
    const BOOL result = DllMainCRTStartup(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH && !reserved)
        ReleaseModuleRuntime(static_cast<HMODULE>(instance));
    return result;
}
