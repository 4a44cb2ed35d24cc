// The module's pictures at each display resolution: at 96 DPI exactly the resources, elsewhere
// scaled smoothly to DPI / 96 of their size, with the skins' magenta colour key kept crisp: a
// pixel is key exactly where the source pixel under it is, and no key colour bleeds into the
// pixels beside it (their colours stay within those of their non-key neighbours in the source).
#include "base/DpiScale.h"
#include "jnCommonGUI/Artwork.h"
#include "res/resource.h"
#include "winframe/ModuleInstance.h"
#include "winframe/Owners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kKey = 0x00FF00FF;  // magenta in a 32-bit DIB

struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
    // Keeps only the low 24 bits and drops the fourth byte of each 32-bit pixel, so matching kKey
    // and checking colour ranges look at colour alone.
    std::uint32_t At(int x, int y) const { return data[static_cast<size_t>(y) * width + x] & 0x00FFFFFF; }
};

// Reads a bitmap as top-down 32-bit rows through the screen DC. When GetObjectW cannot describe
// the handle, it returns an empty 0 × 0 Pixels.
Pixels PixelsOf(HBITMAP bitmap)
{
    Pixels p;
    BITMAP facts = {};
    if (!GetObjectW(bitmap, sizeof(facts), &facts))
        return p;
    p.width = facts.bmWidth;
    p.height = facts.bmHeight;
    p.data.resize(static_cast<size_t>(p.width) * p.height);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = p.width;
    // A negative height asks GetDIBits for top-down rows, so row y of data is row y as drawn and
    // At(x, y) needs no flipping.
    info.bmiHeader.biHeight = -p.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    ScopedWindowDC screen(nullptr);
    GetDIBits(screen.Get(), bitmap, 0, p.height, p.data.data(), &info, DIB_RGB_COLORS);
    return p;
}

// Loads the resource with no size and no flags, so its pixels are the 96-DPI reference that
// LoadArtworkBitmap is measured against. ScopedBitmap frees the handle on return.
Pixels ResourcePixels(UINT id)
{
    ScopedBitmap bitmap(static_cast<HBITMAP>(LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
    return PixelsOf(bitmap.Get());
}

// Both bitmap tests go through each of these resources, the second one at every DPI it checks.
const UINT kBitmaps[] = {IDB_POPUP_BACKGROUND, IDB_EMBLEM, IDB_CLOSE_BUTTON_STRIP, IDB_BUTTON_STRIP, IDB_SEPARATOR};

TEST(Artwork, At96DpiABitmapIsTheResourceItself)
{
    for (UINT id : kBitmaps)
    {
        SCOPED_TRACE(id);
        ScopedBitmap loaded(LoadArtworkBitmap(id, kReferenceDpi));
        const Pixels artwork = PixelsOf(loaded.Get());
        const Pixels resource = ResourcePixels(id);
        EXPECT_EQ(artwork.width, resource.width);
        EXPECT_EQ(artwork.height, resource.height);
        // Compares the raw data vector, so the fourth byte of every pixel must match too, not just
        // the colour that At returns.
        EXPECT_TRUE(artwork.data == resource.data);
    }
}

TEST(Artwork, ScaledBitmapsKeepTheirColourKeyCrisp)
{
    // Checks 125 %, 150 %, 175 % and 200 %.
    for (const UINT dpi : {120u, 144u, 168u, 192u})
        for (UINT id : kBitmaps)
        {
            SCOPED_TRACE(std::to_string(id) + " at " + std::to_string(dpi));
            const Pixels source = ResourcePixels(id);
            ScopedBitmap loaded(LoadArtworkBitmap(id, dpi));
            const Pixels scaled = PixelsOf(loaded.Get());
            // The sizes must equal ScaleToDpi exactly, for example 242 wide at 120 DPI gives 303.
            // Otherwise the mapping below would compare against the wrong source pixels.
            ASSERT_EQ(scaled.width, ScaleToDpi(source.width, dpi));
            ASSERT_EQ(scaled.height, ScaleToDpi(source.height, dpi));
            int keyMismatches = 0, bleeding = 0, keys = 0;
            for (int y = 0; y < scaled.height; ++y)
                for (int x = 0; x < scaled.width; ++x)
                {
                    // Maps the centre of output pixel x to its nearest source pixel:
                    // (2x+1)·sw/(2·dw) is floor((x+0.5)·sw/dw). With sw 4, dw 5 and x 2 this is
                    // 20/10 = 2. The min keeps the index within the source.
                    const int sx = std::min(source.width - 1, (2 * x + 1) * source.width / (2 * scaled.width));
                    const int sy = std::min(source.height - 1, (2 * y + 1) * source.height / (2 * scaled.height));
                    const bool key = scaled.At(x, y) == kKey;
                    keys += key;
                    // Counts both ways: a key where the nearest source pixel is not the key, and a
                    // non-key pixel where it is.
                    keyMismatches += key != (source.At(sx, sy) == kKey);
                    if (key)
                        continue;
                    // Within the channel ranges of the source's non-key pixels around it.
                    bool within = true;
                    // c runs over the three colour bytes at shifts 0, 8 and 16, which are blue,
                    // green and red in a DIB.
                    for (int c = 0; c < 3; ++c)
                    {
                        // Starts from an empty range. If every neighbour is the key, low stays 255
                        // above high 0, and the scaled pixel counts as bleeding.
                        int low = 255, high = 0;
                        // Takes the 3 × 3 block around the nearest source pixel, cut off at the
                        // picture's edges. Key pixels are skipped, so magenta cannot widen the
                        // allowed range.
                        for (int ny = std::max(0, sy - 1); ny <= std::min(source.height - 1, sy + 1); ++ny)
                            for (int nx = std::max(0, sx - 1); nx <= std::min(source.width - 1, sx + 1); ++nx)
                                if (source.At(nx, ny) != kKey)
                                {
                                    const int v = (source.At(nx, ny) >> (8 * c)) & 0xFF;
                                    low = std::min(low, v);
                                    high = std::max(high, v);
                                }
                        const int v = (scaled.At(x, y) >> (8 * c)) & 0xFF;
                        within = within && v >= low && v <= high;
                    }
                    bleeding += !within;
                }
            EXPECT_EQ(keyMismatches, 0) << "of " << keys << " key pixels";
            EXPECT_EQ(bleeding, 0) << "pixels tinted by the key or out of their neighbours' colours";
        }
}

TEST(Artwork, IconsComeAtTheirSizeForTheResolution)
{
    struct Case
    {
        UINT id;
        int size96;
        SIZE at96;  // the icon's own size when size96 is 0
    };
    // The countdown icon is asked for with size 0 and is expected at its own 85 × 84 scaled, for
    // example 106 × 105 at 120 DPI (106.25 rounded).
    const Case cases[] = {{IDI_INFO_SMALL, 16, {16, 16}}, {IDI_INFO, 32, {32, 32}}, {IDI_COUNTDOWN_FIRST, 0, {85, 84}}};
    for (const UINT dpi : {96u, 120u, 144u, 192u})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(dpi));
            ScopedIcon icon(LoadArtworkIcon(c.id, c.size96, dpi));
            ASSERT_TRUE(icon);
            ICONINFO parts = {};
            ASSERT_TRUE(GetIconInfo(icon.Get(), &parts));
            // GetIconInfo hands both bitmaps to the caller, and wrapping them frees them on each
            // pass. When there is no colour bitmap, the mask is measured instead.
            ScopedBitmap mask(parts.hbmMask);
            ScopedBitmap colour(parts.hbmColor);
            BITMAP facts = {};
            ASSERT_TRUE(GetObjectW(colour ? colour.Get() : mask.Get(), sizeof(facts), &facts));
            EXPECT_EQ(facts.bmWidth, ScaleToDpi(c.at96.cx, dpi));
            EXPECT_EQ(facts.bmHeight, ScaleToDpi(c.at96.cy, dpi));
        }
    // 64990 names no resource, so both loaders must give a null handle rather than an empty
    // picture.
    EXPECT_FALSE(ScopedIcon(LoadArtworkIcon(64990, 16, 144))) << "no such resource";
    EXPECT_FALSE(ScopedBitmap(LoadArtworkBitmap(64990, 144)));
}

} // namespace
