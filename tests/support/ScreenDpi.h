#pragma once
#include <windows.h>

namespace testsupport {

// The resolution the test's screen runs at (the prefix's LogPixels): under Wine every monitor's,
// so the pop-ups are laid out for it.
inline UINT ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

} // namespace testsupport
