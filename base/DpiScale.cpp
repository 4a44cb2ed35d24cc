/*
 * Scales 96-DPI lengths and rectangles to another DPI using 64-bit integer arithmetic.
 */
#include "base/DpiScale.h"

int ScaleToDpi(int value96, UINT dpi)
{
    if (dpi == 0 || dpi == kReferenceDpi)
        return value96;
    const long long scaled = static_cast<long long>(value96) * dpi;
    const long long half = kReferenceDpi / 2;
    // At 144 DPI, 15 gives (2160 + 48) / 96 = 23, and -15 gives -23.
    return static_cast<int>(scaled >= 0 ? (scaled + half) / kReferenceDpi : -((-scaled + half) / kReferenceDpi));
}

RECT ScaleRectToDpi(const RECT& r, UINT dpi)
{
    return {ScaleToDpi(r.left, dpi), ScaleToDpi(r.top, dpi), ScaleToDpi(r.right, dpi), ScaleToDpi(r.bottom, dpi)};
}
