/*
 * Loads the module's bitmap and icon resources for a display DPI. A bitmap is drawn for 96 DPI; at
 * any other nonzero DPI its pixels are read out as 32-bit, resized by ScaleKeyedPixels and made
 * into a new bitmap. An icon is instead loaded again by the system at the size the DPI asks for.
 */
#include "jnCommonGUI/Artwork.h"

#include "base/DpiScale.h"
#include "winframe/ModuleInstance.h"
#include "winframe/Owners.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Until every picture is drawn for each resolution, the 96-DPI one is scaled: bilinear, in 32-bit
// pixels. The skins' magenta colour key decides the shapes of windows, so it must neither spread
// nor fade: a scaled pixel is key exactly when the source pixel under its centre is, and key
// pixels never blend into their neighbours (they are left out of the weights).

namespace {

constexpr std::uint32_t kKeyPixel = 0x00FF00FF;  // magenta as a 32-bit DIB holds it (blue, green, red)
constexpr std::uint32_t kColourMask = 0x00FFFFFF;

// Only the low 24 bits are compared, so the alpha byte never stops a pixel from counting as key.
bool IsKey(std::uint32_t pixel)
{
    return (pixel & kColourMask) == kKeyPixel;
}

// Each output centre is mapped back into the source: the nearest source pixel decides key,
// otherwise the non-key pixels of the four around it are averaged by bilinear weight. Example, 10
// to 15 columns: x = 1 gives sx = 1.5 × 10 / 15 − 0.5 = 0.5, so columns 0 and 1 weigh half each,
// and nearestX = 1.
std::vector<std::uint32_t> ScaleKeyedPixels(const std::vector<std::uint32_t>& source, int width, int height,
                                            int scaledWidth, int scaledHeight)
{
    std::vector<std::uint32_t> scaled(static_cast<size_t>(scaledWidth) * scaledHeight);
    const auto at = [&](int x, int y) { return source[static_cast<size_t>(y) * width + x]; };
    for (int y = 0; y < scaledHeight; ++y)
    {
        const double sy = (y + 0.5) * height / scaledHeight - 0.5;
        // Clamping keeps edge rows in range: when enlarging, sy on the first row is negative, y0
        // becomes 0 and fy clamps to 0, so only row 0 counts.
        const int y0 = std::max(0, std::min(height - 1, static_cast<int>(std::floor(sy))));
        const int y1 = std::min(height - 1, y0 + 1);
        const double fy = std::max(0.0, std::min(1.0, sy - y0));
        const int nearestY = std::min(height - 1, static_cast<int>((y + 0.5) * height / scaledHeight));
        for (int x = 0; x < scaledWidth; ++x)
        {
            std::uint32_t& out = scaled[static_cast<size_t>(y) * scaledWidth + x];
            const int nearestX = std::min(width - 1, static_cast<int>((x + 0.5) * width / scaledWidth));
            if (IsKey(at(nearestX, nearestY)))
            {
                out = kKeyPixel;
                continue;
            }
            const double sx = (x + 0.5) * width / scaledWidth - 0.5;
            const int x0 = std::max(0, std::min(width - 1, static_cast<int>(std::floor(sx))));
            const int x1 = std::min(width - 1, x0 + 1);
            const double fx = std::max(0.0, std::min(1.0, sx - x0));
            const struct
            {
                std::uint32_t pixel;
                double weight;
            } taps[] = {{at(x0, y0), (1 - fx) * (1 - fy)},
                        {at(x1, y0), fx * (1 - fy)},
                        {at(x0, y1), (1 - fx) * fy},
                        {at(x1, y1), fx * fy}};
            double sum[3] = {};
            double total = 0;
            for (const auto& tap : taps)
            {
                // Key taps and taps of zero weight drop out, so total is the weight of the colour
                // really blended.
                if (IsKey(tap.pixel) || tap.weight <= 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    sum[c] += ((tap.pixel >> (8 * c)) & 0xFF) * tap.weight;
                total += tap.weight;
            }
            // No non-key tap had weight: the nearest pixel, known not to be key, is copied as it
            // is.
            if (total <= 0)
            {
                out = at(nearestX, nearestY);
                continue;
            }
            std::uint32_t pixel = 0;
            for (int c = 0; c < 3; ++c)
                pixel |= static_cast<std::uint32_t>(std::lround(sum[c] / total)) << (8 * c);
            // A blend must not land on the key by chance: it would cut a hole into the shape.
            out = IsKey(pixel) ? pixel ^ 1 : pixel;
        }
    }
    return scaled;
}

// Negative height makes row 0 the top row, the order in which ScaleKeyedPixels indexes the pixels.
BITMAPINFO TopDown32(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

HBITMAP ScaleBitmap(HBITMAP source, UINT dpi)
{
    BITMAP facts = {};
    if (!GetObjectW(source, sizeof(facts), &facts) || facts.bmWidth <= 0 || facts.bmHeight <= 0)
        return nullptr;
    const int width = facts.bmWidth;
    const int height = facts.bmHeight;
    const int scaledWidth = std::max(1, ScaleToDpi(width, dpi));
    const int scaledHeight = std::max(1, ScaleToDpi(height, dpi));
    ScopedWindowDC screen(nullptr);
    BITMAPINFO info = TopDown32(width, height);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    if (GetDIBits(screen.Get(), source, 0, height, pixels.data(), &info, DIB_RGB_COLORS) != height)
        return nullptr;
    const std::vector<std::uint32_t> scaled = ScaleKeyedPixels(pixels, width, height, scaledWidth, scaledHeight);
    BITMAPINFO scaledInfo = TopDown32(scaledWidth, scaledHeight);
    // CBM_INIT fills a bitmap compatible with the DC from the scaled top-down pixels.
    return CreateDIBitmap(screen.Get(), &scaledInfo.bmiHeader, CBM_INIT, scaled.data(), &scaledInfo, DIB_RGB_COLORS);
}

HICON LoadIconAt(UINT id, int width, int height)
{
    return static_cast<HICON>(LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, 0));
}

} // namespace

HBITMAP LoadArtworkBitmap(UINT id, UINT dpi)
{
    ScopedBitmap at96(static_cast<HBITMAP>(LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
    // DPI 0 and kReferenceDpi hand back the loaded bitmap itself; Release gives up ownership so
    // the caller receives it.
    if (!at96 || dpi == 0 || dpi == kReferenceDpi)
        return at96.Release();
    return ScaleBitmap(at96.Get(), dpi);
}

HICON LoadArtworkIcon(UINT id, int size96, UINT dpi)
{
    if (size96 > 0)
        return LoadIconAt(id, ScaleToDpi(size96, dpi), ScaleToDpi(size96, dpi));
    // Width and height 0 without size flags load the icon at its own size, which is then measured
    // to find the size to load again at.
    ScopedIcon own(LoadIconAt(id, 0, 0));
    if (!own || dpi == 0 || dpi == kReferenceDpi)
        return own.Release();
    SIZE size = {};
    ICONINFO parts = {};
    if (!GetIconInfo(own.Get(), &parts))
        return nullptr;
    // GetIconInfo hands over new mask and colour bitmaps that the caller must delete; the scoped
    // owners hold them here.
    ScopedBitmap mask(parts.hbmMask);
    ScopedBitmap colour(parts.hbmColor);
    BITMAP facts = {};
    if (!GetObjectW(mask.Get(), sizeof(facts), &facts))
        return nullptr;
    // Example: a 32 × 64 mask with no colour bitmap is a 32 × 32 icon.
    size = {facts.bmWidth, colour ? facts.bmHeight : facts.bmHeight / 2};  // a monochrome icon stacks two masks
    return LoadIconAt(id, ScaleToDpi(size.cx, dpi), ScaleToDpi(size.cy, dpi));
}
