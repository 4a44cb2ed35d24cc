#include "app/ModuleObjects.h"

#include "app/CoreLogErrors.h"
#include "app/XJNTrayNotificationsApp.h"
#include "monitor/EngineClient.h"

#include <atomic>
#include <new>

namespace {

// Declaration order is construction order: the sink outlives the log that reports to it; the
// engine client last: it may wait up to 1.8 s for the engine, and it is released first at unload.
struct ModuleObjectSet
{
    CCoreLogErrors coreLogErrors;
    CXJNTrayNotificationsApp app{coreLogErrors};
    CModuleEngineClient engineClient;
};

// Built by the attach, not by the runtime's start-up: a failure there (memory running out in a
// constructor) then fails the load instead of ending the host.
alignas(ModuleObjectSet) unsigned char g_storage[sizeof(ModuleObjectSet)];
ModuleObjectSet* g_objects = nullptr;
// Constant-initialised: false also in a module whose start-up never ran.
std::atomic<bool> g_started{false};

} // namespace

bool BuildModuleObjects()
{
    if (g_objects)
        return true;
    try
    {
        FailStartupStepForTests(StartupStep::ModuleObjects);
        g_objects = new (g_storage) ModuleObjectSet;
        return true;
    }
    catch (...)
    {
        return false;  // what was built of the set is gone again
    }
}

void DestroyModuleObjects()
{
    g_started = false;
    if (!g_objects)
        return;
    g_objects->~ModuleObjectSet();
    g_objects = nullptr;
}

CCoreLogErrors& CoreLogErrors()
{
    return g_objects->coreLogErrors;
}

CXJNTrayNotificationsApp& TrayApp()
{
    return g_objects->app;
}

bool ModuleStarted()
{
    return g_started;
}

void MarkModuleStarted()
{
    g_started = true;
}
