/*
 * Resizes stacked frames of 32-bit pixels bilinearly, one frame at a time. ResampleFrames checks
 * the sizes and hands each frame's rows to ResampleFrame, which works out a Tap per column once
 * and per row as it goes, gathers the four source pixels and the nearest one into a Neighbourhood,
 * and lets BlendAlpha or BlendKeyed make one output pixel of it.
 */
#include "jnCommonGUI/ArtworkResample.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kColour = 0x00FFFFFF;
constexpr double kPerByte = 1.0 / 255.0;  // a byte's value as a fraction

// Where a destination pixel's centre falls between two source pixels.
struct Tap
{
    int low = 0, high = 0;
    double weight = 0.0;  // of high; low takes the rest
    int nearest = 0;      // the source pixel the centre lies in
};

Tap TapFor(int d, int destination, int source)
{
    const double position = (d + 0.5) * source / destination;
    const double centre = std::min(std::max(position - 0.5, 0.0), static_cast<double>(source - 1));
    Tap tap;
    tap.low = static_cast<int>(std::floor(centre));
    tap.high = std::min(tap.low + 1, source - 1);
    tap.weight = centre - tap.low;
    tap.nearest = std::min(static_cast<int>(position), source - 1);
    return tap;
}

int Channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xFF);
}

std::uint32_t Byte(double value, int shift)
{
    // Clamped to 0..255 and rounded half up: 127.5 becomes 128.
    return static_cast<std::uint32_t>(std::min(std::max(value, 0.0), 255.0) + 0.5) << shift;
}

// The four source pixels around one destination pixel, with their weights.
struct Neighbourhood
{
    std::uint32_t pixels[4];
    double weights[4];
    std::uint32_t nearest;
};

// Colour is summed weighted by weight × alpha and divided by the summed alpha. Half opaque red,
// half fully transparent green: alpha 0.5 gives an alpha byte of 128, red 255 and green 0.
std::uint32_t BlendAlpha(const Neighbourhood& n)
{
    double alpha = 0.0, red = 0.0, green = 0.0, blue = 0.0;
    for (int i = 0; i < 4; ++i)
    {
        const double a = n.weights[i] * Channel(n.pixels[i], 24) * kPerByte;
        alpha += a;
        red += a * Channel(n.pixels[i], 16);
        green += a * Channel(n.pixels[i], 8);
        blue += a * Channel(n.pixels[i], 0);
    }
    // All four transparent: a transparent black pixel, there being no alpha to divide by.
    if (alpha <= 0.0)
        return 0;
    const double straight = 1.0 / alpha;
    return Byte(alpha * 255.0, 24) | Byte(red * straight, 16) | Byte(green * straight, 8) | Byte(blue * straight, 0);
}

// A key nearest pixel makes the whole output key; otherwise key neighbours drop out and the rest
// are divided by their own total weight.
std::uint32_t BlendKeyed(const Neighbourhood& n)
{
    if ((n.nearest & kColour) == kArtworkKey)
        return kOpaque | kArtworkKey;
    double weight = 0.0, red = 0.0, green = 0.0, blue = 0.0;
    for (int i = 0; i < 4; ++i)
    {
        if ((n.pixels[i] & kColour) == kArtworkKey)
            continue;
        weight += n.weights[i];
        red += n.weights[i] * Channel(n.pixels[i], 16);
        green += n.weights[i] * Channel(n.pixels[i], 8);
        blue += n.weights[i] * Channel(n.pixels[i], 0);
    }
    // The nearest pixel is one of the four and weighs at least a quarter, so weight > 0.
    std::uint32_t colour = Byte(red / weight, 16) | Byte(green / weight, 8) | Byte(blue / weight, 0);
    // A blend that came out as the key would be cut out of the window: keep it one step off.
    if (colour == kArtworkKey)
        colour -= 1;
    return kOpaque | colour;
}

void ResampleFrame(const ArgbPicture& source, int top, int sourceHeight, ArgbPicture& out, int outTop,
                   int frameHeight, ResampleKind kind)
{
    // Rows are offset by top and taps are worked out over sourceHeight, so no read reaches a
    // neighbouring frame.
    auto at = [&](int x, int y) { return source.pixels[static_cast<size_t>(top + y) * source.width + x]; };
    // Column taps depend only on x, so they are worked out once for all rows.
    std::vector<Tap> columns(static_cast<size_t>(out.width));
    for (int x = 0; x < out.width; ++x)
        columns[x] = TapFor(x, out.width, source.width);
    for (int y = 0; y < frameHeight; ++y)
    {
        const Tap row = TapFor(y, frameHeight, sourceHeight);
        for (int x = 0; x < out.width; ++x)
        {
            const Tap& column = columns[x];
            const Neighbourhood n = {
                {at(column.low, row.low), at(column.high, row.low), at(column.low, row.high), at(column.high, row.high)},
                {(1 - column.weight) * (1 - row.weight), column.weight * (1 - row.weight),
                 (1 - column.weight) * row.weight, column.weight * row.weight},
                at(column.nearest, row.nearest)};
            out.pixels[static_cast<size_t>(outTop + y) * out.width + x] =
                kind == ResampleKind::Alpha ? BlendAlpha(n) : BlendKeyed(n);
        }
    }
}

} // namespace

ArgbPicture ResampleFrames(const ArgbPicture& source, int frames, int width, int frameHeight, ResampleKind kind)
{
    ArgbPicture out;
    // The source must split into frames equal parts and hold width × height pixels. Example: 16 ×
    // 64 in 4 frames to 24 × 24 gives 24 × 96, each 16-row frame enlarged.
    if (frames < 1 || width < 1 || frameHeight < 1 || source.width < 1 || source.height < frames ||
        source.height % frames != 0 || source.pixels.size() != static_cast<size_t>(source.width) * source.height)
        return out;
    out.width = width;
    out.height = frameHeight * frames;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    const int sourceFrameHeight = source.height / frames;
    for (int f = 0; f < frames; ++f)
        ResampleFrame(source, f * sourceFrameHeight, sourceFrameHeight, out, f * frameHeight, frameHeight, kind);
    return out;
}
