#pragma once
#include <windows.h>

// The system's per-thread DPI calls, looked up at run time: systems before Windows 10 1607 have
// none of them, and the library must still load there.

// Sets the calling thread's context; the one before, or null when the system refuses the context
// or has no such call.
DPI_AWARENESS_CONTEXT SwapThreadDpiContext(DPI_AWARENESS_CONTEXT context);
// The calling thread's context, or null where the system has none.
DPI_AWARENESS_CONTEXT CurrentThreadDpiContext();
// True when both name the same awareness; false where the system cannot compare them.
bool SameDpiContext(DPI_AWARENESS_CONTEXT a, DPI_AWARENESS_CONTEXT b);
// The effective DPI of the monitor that holds most of rect (physical pixels of a per-monitor
// aware thread); the screen's DPI where the system cannot tell per monitor.
UINT DpiOfMonitorAt(const RECT& rect);
