#pragma once
#include <windows.h>

// A legend's swatch: the box filled with the series' colour, with a one-pixel outline. False,
// with nothing drawn, when the outline's pen cannot be made.
bool PaintSwatch(HDC dc, const RECT& box, COLORREF fill, COLORREF outline);
