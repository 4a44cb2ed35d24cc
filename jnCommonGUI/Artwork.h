#pragma once
#include <windows.h>

// The skin's bitmaps and icons for a display scale. The library carries a set drawn for each of
// 96, 120, 144, 168 and 192 DPI; another DPI gets the next larger set resampled smoothly to its
// size, the 192 set above it (jnCommonGUI/ArtworkChoice.h). Sizes at a DPI are the 96-DPI ones
// times dpi / 96, rounded half up (per frame for the button strips). Both give null for an id
// that is not a 96-DPI artwork id of its kind, for DPI 0 or above 500 %, and when the system
// refuses; the caller owns what they give.

// id: a bitmap id of res/resource.h (IDB_...).
HBITMAP LoadArtworkBitmap(UINT id, UINT dpi);

// id: an icon id of res/resource.h (IDI_...); size96: the icon's edge at 96 DPI, or 0 for the
// icon's own size (the countdown's frames are 85 x 84).
HICON LoadArtworkIcon(UINT id, int size96, UINT dpi);
