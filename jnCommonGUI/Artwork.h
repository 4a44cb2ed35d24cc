#pragma once
#include <windows.h>

// The module's pictures at a display resolution. Both hand the caller a handle it owns; null when
// the picture cannot be made.

// The bitmap of resource id in the set made for dpi.
HBITMAP LoadArtworkBitmap(UINT id, UINT dpi);
// The icon of resource id at its size for dpi; size96 is its edge at 96 DPI (0: the icon's own size).
HICON LoadArtworkIcon(UINT id, int size96, UINT dpi);
