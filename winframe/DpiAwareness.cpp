/*
 * Resolves user32's per-thread DPI calls by name on first use and keeps each pointer in a
 * function-local static, answering null or false where the system lacks the call. DpiOfMonitorAt
 * loads shcore for each question and falls back to the screen's logical DPI when the per-monitor
 * call is missing, fails or answers zero.
 */
#include "winframe/DpiAwareness.h"

#include "winframe/Owners.h"

#include <shellscalingapi.h>

namespace {

using SetThreadContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetThreadContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)();
using SameContextFn = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
using MonitorDpiFn = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);

// user32 is loaded in every process that has windows, and stays: its address is good for life.
template <class Fn>
Fn User32Function(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

UINT ScreenDpi()
{
    ScopedWindowDC screen(nullptr);
    // A missing screen DC or a zero answer falls back to USER_DEFAULT_SCREEN_DPI, so callers never
    // divide by or scale with zero.
    const int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : 0;
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

DPI_AWARENESS_CONTEXT SwapThreadDpiContext(DPI_AWARENESS_CONTEXT context)
{
    // The lookup runs once, on the first call; every later call reuses the cached pointer, which
    // may be null.
    static const auto set = User32Function<SetThreadContextFn>("SetThreadDpiAwarenessContext");
    return set ? set(context) : nullptr;
}

DPI_AWARENESS_CONTEXT CurrentThreadDpiContext()
{
    static const auto get = User32Function<GetThreadContextFn>("GetThreadDpiAwarenessContext");
    return get ? get() : nullptr;
}

bool SameDpiContext(DPI_AWARENESS_CONTEXT a, DPI_AWARENESS_CONTEXT b)
{
    static const auto same = User32Function<SameContextFn>("AreDpiAwarenessContextsEqual");
    return same && same(a, b);
}

UINT DpiOfMonitorAt(const RECT& rect)
{
    // shcore is not one of the library's imports: held only for the question.
    ScopedLibrary shcore(LoadLibraryW(L"shcore.dll"));
    const auto monitorDpi = shcore ? reinterpret_cast<MonitorDpiFn>(reinterpret_cast<void*>(
                                         GetProcAddress(shcore.Get(), "GetDpiForMonitor")))
                                   : nullptr;
    UINT x = 0;
    UINT y = 0;
    // MONITOR_DEFAULTTONEAREST gives even a rect off every screen a monitor; only the horizontal
    // DPI is answered.
    if (monitorDpi && SUCCEEDED(monitorDpi(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), MDT_EFFECTIVE_DPI, &x, &y))
        && x > 0)
        return x;
    return ScreenDpi();
}
