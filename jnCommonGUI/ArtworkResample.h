#pragma once
#include <cstdint>
#include <vector>

// Smooth resizing of the artwork's pictures, for display scales that have no set of their own.

// A top-down picture of 0xAARRGGBB pixels, as a 32-bit DIB holds them.
struct ArgbPicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The colour key of the skin bitmaps (RGB 255, 0, 255): pixels of it are cut out of a window.
constexpr std::uint32_t kArtworkKey = 0x00FF00FF;

enum class ResampleKind
{
    // Straight alpha, interpolated premultiplied: a transparent pixel lends no colour.
    Alpha,
    // Opaque (the alpha byte is ignored and comes out 255). A key pixel lends no colour, and a
    // pixel is key exactly where its nearest source pixel is: the cut-out keeps its shape.
    Keyed,
};

// Each of frames pictures stacked top to bottom in source, resized bilinearly on its own (no
// frame bleeds into the next) to width x frameHeight; the result is those frames stacked.
// Empty when a size is not positive or source's height is not a whole number of frames.
ArgbPicture ResampleFrames(const ArgbPicture& source, int frames, int width, int frameHeight, ResampleKind kind);
