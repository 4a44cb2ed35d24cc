// Which artwork set a display scale takes, the sizes there, and the smooth resampling of a set
// for the scales between and above the sets: plain numbers, no window system.
#include "jnCommonGUI/ArtworkChoice.h"
#include "jnCommonGUI/ArtworkResample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

TEST(ArtworkChoice, EachDpiTakesItsOwnSetOrTheNextLargerOne)
{
    struct Case
    {
        unsigned dpi;
        int set;
        bool drawnForDpi;
    };
    const Case cases[] = {
        {96, 0, true},   {120, 1, true},  {144, 2, true},  {168, 3, true}, {192, 4, true},
        {1, 0, false},   {72, 0, false},  {95, 0, false},  // below 100 %: the 96-DPI set made smaller
        {97, 1, false},  {108, 1, false}, {119, 1, false}, // between: the larger set made smaller
        {121, 2, false}, {143, 2, false}, {145, 3, false}, {167, 3, false}, {169, 4, false},
        {191, 4, false}, {193, 4, false}, {288, 4, false}, {384, 4, false}, {480, 4, false}, // above: 200 % enlarged
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dpi);
        ArtworkChoice choice;
        ASSERT_TRUE(ChooseArtworkSet(c.dpi, choice));
        EXPECT_EQ(choice.set, c.set);
        EXPECT_EQ(choice.drawnForDpi, c.drawnForDpi);
    }
}

TEST(ArtworkChoice, NoSetForDpiZeroOrBeyondTheLargestScale)
{
    for (unsigned dpi : {0u, 481u, 4800u, 0xFFFFFFFFu})
    {
        ArtworkChoice choice;
        EXPECT_FALSE(ChooseArtworkSet(dpi, choice)) << dpi;
        EXPECT_EQ(ArtworkEdge(16, dpi), 0) << dpi;
    }
}

TEST(ArtworkChoice, EdgesScaleRoundedHalfUpAsTheGeneratedPictures)
{
    struct Case
    {
        int edge96;
        unsigned dpi;
        int edge;
    };
    const Case cases[] = {
        {242, 96, 242}, {242, 120, 303}, {274, 120, 343}, {242, 168, 424}, {242, 192, 484}, // 302.5, 342.5, 423.5
        {85, 120, 106}, {84, 120, 105},  {85, 144, 128},  {85, 168, 149},  {85, 192, 170},   // 106.25, 127.5, 148.75
        {18, 120, 23},  {21, 120, 26},   {39, 168, 68},   {17, 144, 26},   {2, 120, 3},      // 22.5, 26.25, 68.25, 25.5, 2.5
        {16, 120, 20},  {32, 120, 40},   {16, 144, 24},   {32, 168, 56},   {16, 192, 32},   {32, 192, 64},
        {21, 288, 63},  {21, 240, 53},   {16, 110, 18},   {1, 1, 0},       {1, 48, 1},
        {0, 120, 0},    {-5, 120, 0},    {0x7FFFFFFF, 96, 0x7FFFFFFF},     {0x7FFFFFFF, 192, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArtworkEdge(c.edge96, c.dpi), c.edge) << c.edge96 << " at " << c.dpi;
}

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kKey = 0xFF000000 | kArtworkKey;

ArgbPicture Picture(int width, int height, std::vector<std::uint32_t> pixels)
{
    return ArgbPicture{width, height, std::move(pixels)};
}

std::uint32_t At(const ArgbPicture& p, int x, int y)
{
    return p.pixels[static_cast<size_t>(y) * p.width + x];
}

TEST(ArtworkResample, TheSameSizeGivesTheSamePixels)
{
    const ArgbPicture source = Picture(3, 2, {0xFF102030, 0x80405060, 0x00000000, kKey, 0xFFFEFDFC, 0x01020304});
    EXPECT_EQ(ResampleFrames(source, 1, 3, 2, ResampleKind::Alpha).pixels, source.pixels);
    // Keyed pictures are opaque: only the alpha byte of the non-opaque ones changes.
    const ArgbPicture keyed = ResampleFrames(source, 1, 3, 2, ResampleKind::Keyed);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        EXPECT_EQ(keyed.pixels[i], source.pixels[i] | 0xFF000000) << i;
}

TEST(ArtworkResample, EnlargingBlendsSmoothlyBetweenPixels)
{
    // Black beside white, four times as wide: grey steps in between, not two blocks.
    const ArgbPicture out = ResampleFrames(Picture(2, 1, {kBlack, kWhite}), 1, 8, 1, ResampleKind::Keyed);
    ASSERT_EQ(out.width, 8);
    std::set<std::uint32_t> greys(out.pixels.begin(), out.pixels.end());
    EXPECT_GE(greys.size(), 4u);
    for (int x = 1; x < 8; ++x)
        EXPECT_GE(At(out, x, 0) & 0xFF, At(out, x - 1, 0) & 0xFF) << "brightness rises left to right, at " << x;
    EXPECT_EQ(At(out, 0, 0), kBlack);
    EXPECT_EQ(At(out, 7, 0), kWhite);
}

TEST(ArtworkResample, TheColourKeyStaysExactAndLendsNoColour)
{
    // A 4 x 4 white button whose top-left corner pixel is keyed, at several sizes up and down.
    std::vector<std::uint32_t> pixels(16, kWhite);
    pixels[0] = kKey;
    const ArgbPicture source = Picture(4, 4, pixels);
    for (int size : {3, 5, 6, 7, 8, 13})
    {
        SCOPED_TRACE(size);
        const ArgbPicture out = ResampleFrames(source, 1, size, size, ResampleKind::Keyed);
        ASSERT_EQ(out.pixels.size(), static_cast<size_t>(size * size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                // Key exactly where the nearest source pixel is the key; white (no pink) elsewhere.
                const bool key = (2 * x + 1) * 4 < 2 * size && (2 * y + 1) * 4 < 2 * size;
                EXPECT_EQ(At(out, x, y), key ? kKey : kWhite) << x << "," << y;
            }
    }
}

TEST(ArtworkResample, ABlendNeverBecomesTheKey)
{
    // Magenta-like neighbours that blend to exactly the key colour are kept one step off it.
    const ArgbPicture source = Picture(2, 1, {0xFFFE00FF, 0xFFFF00FE});
    const ArgbPicture out = ResampleFrames(source, 1, 3, 1, ResampleKind::Keyed);
    for (std::uint32_t p : out.pixels)
        EXPECT_NE(p & 0x00FFFFFF, kArtworkKey);
}

TEST(ArtworkResample, TransparentPixelsLendNoColour)
{
    // Transparent red beside opaque blue: every visible pixel of the result is pure blue.
    const ArgbPicture out = ResampleFrames(Picture(2, 2, {0x00FF0000, 0xFF0000FF, 0x00FF0000, 0xFF0000FF}), 1, 7, 7,
                                           ResampleKind::Alpha);
    int visible = 0, halfway = 0;
    for (std::uint32_t p : out.pixels)
    {
        const std::uint32_t alpha = p >> 24;
        if (alpha == 0)
            continue;
        ++visible;
        halfway += alpha > 0 && alpha < 0xFF;
        EXPECT_EQ(p & 0x00FFFFFF, 0x0000FFu) << std::hex << p;
    }
    EXPECT_GT(visible, 0);
    EXPECT_GT(halfway, 0) << "the edge fades, it is not cut";
}

TEST(ArtworkResample, FramesAreResampledEachOnItsOwn)
{
    // A red frame above a blue one, both stretched: no row of either takes the other's colour.
    constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
    const ArgbPicture source = Picture(2, 4, {kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue});
    const ArgbPicture out = ResampleFrames(source, 2, 3, 5, ResampleKind::Keyed);
    ASSERT_EQ(out.height, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(At(out, x, y), y < 5 ? kRed : kBlue) << x << "," << y;
}

TEST(ArtworkResample, BadSizesGiveAnEmptyPicture)
{
    const ArgbPicture source = Picture(2, 4, std::vector<std::uint32_t>(8, kWhite));
    struct Case
    {
        const char* name;
        ArgbPicture source;
        int frames, width, frameHeight;
    };
    const Case cases[] = {
        {"no frames", source, 0, 2, 2},
        {"height not whole frames", source, 3, 2, 2},
        {"more frames than rows", source, 5, 2, 2},
        {"zero width", source, 1, 0, 2},
        {"negative height", source, 1, 2, -1},
        {"empty source", ArgbPicture{}, 1, 2, 2},
        {"pixels missing", Picture(2, 4, std::vector<std::uint32_t>(7, kWhite)), 1, 2, 2},
    };
    for (const Case& c : cases)
    {
        const ArgbPicture out = ResampleFrames(c.source, c.frames, c.width, c.frameHeight, ResampleKind::Alpha);
        EXPECT_TRUE(out.pixels.empty()) << c.name;
        EXPECT_EQ(out.width * out.height, 0) << c.name;
    }
}

} // namespace
