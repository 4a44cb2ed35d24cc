#pragma once
#include "jnCommonGUI/ArtworkResample.h"

#include <windows.h>

// A bitmap's pixels as a top-down 32-bit picture. False when the bitmap cannot be read.
bool ReadArgbPicture(HBITMAP bitmap, ArgbPicture& picture);

// A new top-down 32-bit DIB section holding the picture (the caller owns it); null on failure.
HBITMAP MakeArgbBitmap(const ArgbPicture& picture);
