#pragma once

class CCoreLogErrors;
class CXJNTrayNotificationsApp;

// The module-wide objects, built by the library's attach and destroyed in reverse order when it
// unloads: the trace error sink first, then the module object that hands it to its trace log,
// then the engine client (monitor/EngineClient.h, reached through EngineClientEngine()).
// False when they could not all be built; nothing of them is left then.
bool BuildModuleObjects();
void DestroyModuleObjects();
// Only while they exist, that is while ModuleStarted() or inside the attach.
CCoreLogErrors& CoreLogErrors();
CXJNTrayNotificationsApp& TrayApp();

// True once the library's attach has run to its end. A library whose start-up never ran (its
// crash handler could not be set up, so none of the objects above exists) stays false, and its
// exports refuse.
bool ModuleStarted();
void MarkModuleStarted();

// The steps of the start-up where the tests' build of the library can make memory run out.
enum class StartupStep
{
    ModuleObjects,
    TraceLog,
    Language,
};
// Throws std::bad_alloc at the step the tests chose; does nothing in the library that ships.
void FailStartupStepForTests(StartupStep step);
