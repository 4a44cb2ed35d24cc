#pragma once
#include "base/PortableTypes.h"

// The resolution every layout, font size and picture of the pop-ups was drawn for.
constexpr UINT kReferenceDpi = 96;

// A length drawn for 96 DPI at another resolution, rounded to the nearest pixel (halves away
// from zero, so that a length and its negative scale alike). A dpi of 0 counts as 96.
int ScaleToDpi(int value96, UINT dpi);
RECT ScaleRectToDpi(const RECT& rect96, UINT dpi);
