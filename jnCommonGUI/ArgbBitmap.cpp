/*
 * Moves pixels between a GDI bitmap and an ArgbPicture: ReadArgbPicture copies a bitmap out
 * through GetDIBits as 32-bit top-down rows, and MakeArgbBitmap copies a picture into a new DIB
 * section.
 */
#include "jnCommonGUI/ArgbBitmap.h"

#include "jnCommonGUI/DibInfo.h"
#include "winframe/Owners.h"

#include <cstring>

bool ReadArgbPicture(HBITMAP bitmap, ArgbPicture& picture)
{
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info) || info.bmWidth < 1 || info.bmHeight < 1)
        return false;
    picture.width = info.bmWidth;
    picture.height = info.bmHeight;
    // Zero-filled to width × height before the read, so the buffer always matches the size just
    // recorded.
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
    BITMAPINFO format = DibInfo(picture.width, -picture.height, 32);
    const ScopedWindowDC screen(nullptr);
    // GetDIBits returns the number of rows it copied; anything short of every row counts as
    // failure.
    return screen && GetDIBits(screen.Get(), bitmap, 0, picture.height, picture.pixels.data(), &format,
                               DIB_RGB_COLORS) == picture.height;
}

HBITMAP MakeArgbBitmap(const ArgbPicture& picture)
{
    if (picture.width < 1 || picture.height < 1)
        return nullptr;
    const BITMAPINFO format = DibInfo(picture.width, -picture.height, 32);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap)
        std::memcpy(bits, picture.pixels.data(), picture.pixels.size() * sizeof(picture.pixels[0]));
    return bitmap;
}
