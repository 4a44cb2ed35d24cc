// What the compiler's thread runtime, linked statically into each of our modules, leaves behind
// when a module is unloaded while the process goes on. Its own detach keeps its slot of thread
// local storage for ever (after some 360 loads of three modules the process has none left and
// the runtime aborts the next load), and the record of each thread that used it (a duplicated
// thread handle, an event) until that thread ends, when the module is long gone; the C++ runtime
// keeps a reserve of some 18 KB for exceptions.
#pragma once
#include <windows.h>

// Gives back the unloading thread's record, the C++ runtime's reserve for exceptions and every
// thread local storage slot the module's code took and still holds. Call it last in the module's entry point, after the runtime's own
// detach, and only when the module is freed while the process goes on.
void ReleaseModuleRuntime(HMODULE module);
