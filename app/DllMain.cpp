#include "app/CrashTestCheckpoint.h"
#include "app/ModuleObjects.h"
#include "app/XJNTrayNotificationsApp.h"

#include <windows.h>

// Nothing else needs doing on the thread reasons. A start-up that cannot complete fails the load:
// the loader then calls the detach, which destroys what was built.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_DETACH)
        DestroyModuleObjects();
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    CrashTestCheckpoint(25);
    if (!BuildModuleObjects() || TrayApp().InitFailed())
        return FALSE;
    try
    {
        if (!TrayApp().Init(instance))
            return FALSE;
    }
    catch (...)
    {
        return FALSE;
    }
    MarkModuleStarted();
    return TRUE;
}
