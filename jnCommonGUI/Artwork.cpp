#include "jnCommonGUI/Artwork.h"

#include "jnCommonGUI/ArgbBitmap.h"
#include "jnCommonGUI/ArtworkChoice.h"
#include "res/resource.h"
#include "winframe/ModuleInstance.h"
#include "winframe/Owners.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// The strips whose frames lie one below the other: each frame is resampled on its own, so that
// no state bleeds into the next and each keeps its height.
struct Strip
{
    UINT id;
    int frames;
};
constexpr Strip kStrips[] = {{IDB_BUTTON_STRIP, 5},         // Normal, Hot, Pressed, Disabled, Focused
                             {IDB_CLOSE_BUTTON_STRIP, 3}};  // Normal, Hot, Pressed

int FramesOf(UINT id)
{
    for (const Strip& strip : kStrips)
        if (strip.id == id)
            return strip.frames;
    return 1;
}

// A 96-DPI artwork id: the scaled sets' ids lie above IDR_ARTWORK_SET_STEP and are not asked for.
bool IsArtworkId(UINT id, LPCWSTR type)
{
    return id != 0 && id < IDR_ARTWORK_SET_STEP && FindResourceW(ModuleInstance(), MAKEINTRESOURCEW(id), type);
}

LPCWSTR SetResource(UINT id, int set)
{
    return MAKEINTRESOURCEW(id + set * IDR_ARTWORK_SET_STEP);
}

// The first bytes of a 96-DPI resource; false when it is shorter.
bool ResourceStart(UINT id, LPCWSTR type, void* start, DWORD length)
{
    const HRSRC found = FindResourceW(ModuleInstance(), MAKEINTRESOURCEW(id), type);
    const void* bytes = found ? LockResource(LoadResource(ModuleInstance(), found)) : nullptr;
    if (!bytes || SizeofResource(ModuleInstance(), found) < length)
        return false;
    std::memcpy(start, bytes, length);
    return true;
}

// The 96-DPI bitmap's size, from its resource's header.
bool BaseBitmapSize(UINT id, SIZE& size)
{
    BITMAPINFOHEADER header{};
    if (!ResourceStart(id, RT_BITMAP, &header, sizeof header))
        return false;
    size = {header.biWidth, header.biHeight < 0 ? -header.biHeight : header.biHeight};
    return true;
}

// The 96-DPI icon's size: its first image's, from the group's directory (a directory of three
// words, then an entry per image starting with its width and height in a byte each, 0 for 256).
bool BaseIconSize(UINT id, SIZE& size)
{
    constexpr DWORD kDirectoryBytes = 6;
    BYTE start[kDirectoryBytes + 2] = {};
    if (!ResourceStart(id, RT_GROUP_ICON, start, sizeof start))
        return false;
    constexpr int kByteEdge = 256;
    size = {start[kDirectoryBytes] ? start[kDirectoryBytes] : kByteEdge,
            start[kDirectoryBytes + 1] ? start[kDirectoryBytes + 1] : kByteEdge};
    return true;
}

HBITMAP ResampledBitmap(UINT id, const ArtworkChoice& choice, UINT dpi)
{
    SIZE base{};
    const int frames = FramesOf(id);
    if (!BaseBitmapSize(id, base) || base.cy % frames != 0)
        return nullptr;
    const ScopedBitmap source(static_cast<HBITMAP>(
        LoadImageW(ModuleInstance(), SetResource(id, choice.set), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    ArgbPicture pixels;
    if (!ReadArgbPicture(source.Get(), pixels))
        return nullptr;
    return MakeArgbBitmap(ResampleFrames(pixels, frames, ArtworkEdge(base.cx, dpi),
                                         ArtworkEdge(base.cy / frames, dpi), ResampleKind::Keyed));
}

// edge 0: the image's own size.
HICON LoadIconImage(LPCWSTR resource, int edge)
{
    return static_cast<HICON>(LoadImageW(ModuleInstance(), resource, IMAGE_ICON, edge, edge, 0));
}

// An icon of the picture, its mask cut where the picture is fully transparent.
HICON MakeArgbIcon(const ArgbPicture& picture)
{
    const ScopedBitmap colour(MakeArgbBitmap(picture));
    if (!colour)
        return nullptr;
    const int stride = (picture.width + 15) / 16 * 2;  // monochrome rows are padded to words
    std::vector<BYTE> maskBits(static_cast<size_t>(stride) * picture.height, 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((picture.pixels[static_cast<size_t>(y) * picture.width + x] >> 24) == 0)
                maskBits[static_cast<size_t>(y) * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    const ScopedBitmap mask(CreateBitmap(picture.width, picture.height, 1, 1, maskBits.data()));
    ICONINFO info{TRUE, 0, 0, mask.Get(), colour.Get()};
    return mask ? CreateIconIndirect(&info) : nullptr;
}

HICON ResampledIcon(UINT id, int size96, const ArtworkChoice& choice, UINT dpi)
{
    SIZE base{size96, size96};
    if (size96 == 0 && !BaseIconSize(id, base))
        return nullptr;
    const SIZE target{ArtworkEdge(base.cx, dpi), ArtworkEdge(base.cy, dpi)};
    const ScopedIcon source(LoadIconImage(SetResource(id, choice.set), ArtworkEdge(size96, kArtworkSetDpis[choice.set])));
    ICONINFO info{};
    if (!source || !GetIconInfo(source.Get(), &info))
        return nullptr;
    const ScopedBitmap colour(info.hbmColor);
    const ScopedBitmap mask(info.hbmMask);
    ArgbPicture pixels;
    if (!ReadArgbPicture(colour.Get(), pixels))
        return nullptr;
    return MakeArgbIcon(ResampleFrames(pixels, 1, target.cx, target.cy, ResampleKind::Alpha));
}

} // namespace

HBITMAP LoadArtworkBitmap(UINT id, UINT dpi)
{
    try
    {
        ArtworkChoice choice;
        if (!IsArtworkId(id, RT_BITMAP) || !ChooseArtworkSet(dpi, choice))
            return nullptr;
        if (choice.drawnForDpi)
            return static_cast<HBITMAP>(LoadImageW(ModuleInstance(), SetResource(id, choice.set), IMAGE_BITMAP, 0, 0, 0));
        return ResampledBitmap(id, choice, dpi);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

HICON LoadArtworkIcon(UINT id, int size96, UINT dpi)
{
    try
    {
        ArtworkChoice choice;
        if (size96 < 0 || !IsArtworkId(id, RT_GROUP_ICON) || !ChooseArtworkSet(dpi, choice))
            return nullptr;
        if (choice.drawnForDpi)
            return LoadIconImage(SetResource(id, choice.set), ArtworkEdge(size96, dpi));
        return ResampledIcon(id, size96, choice, dpi);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
