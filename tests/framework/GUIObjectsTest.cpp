/*
 * Checks the shared GDI objects that GUIObjects(dpi) hands out, one set per resolution. Each
 * font's LOGFONT is read back with GetObjectW, the lookup must return the same set on every call
 * for one DPI, and Counterpart must map a font of one set to the font of the same kind in another.
 * The white brush, the button strip and the button caption colours are checked too. Font heights
 * are listed at 96 DPI and compared after ScaleToDpi, so one table serves every resolution.
 */
#include "notifications/GUIObjects.h"

#include "base/DpiScale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The sizes in the names are those at 96 DPI; the set for another resolution scales them.
TEST(GUIObjects, FontsAreMadeAsTheirNamesSayAtEachResolution)
{
    struct Case
    {
        const char* name;
        HFONT font;
        LONG height;
        LONG weight;
        const wchar_t* face;
        bool underline;
    };
    // Each resolution is looked up in turn, and the set's Dpi() must echo the one asked for.
    for (const UINT dpi : {96u, 120u, 144u, 192u})
    {
        SCOPED_TRACE(dpi);
        const CGUIObjects& g = GUIObjects(dpi);
        EXPECT_EQ(g.Dpi(), dpi);
        const Case cases[] = {
            {"Arial 13 bold", g.GetArial13Bold(), 13, FW_BOLD, L"Arial", false},
            {"Arial 14 bold", g.GetArial14Bold(), 14, FW_BOLD, L"Arial", false},
            {"Arial 14", g.GetArial14(), 14, 0, L"Arial", false},
            {"Arial 15 bold", g.GetArial15Bold(), 15, FW_BOLD, L"Arial", false},
            {"Arial 16 bold", g.GetArial16Bold(), 16, FW_BOLD, L"Arial", false},
            {"Arial 18 bold", g.GetArial18Bold(), 18, FW_BOLD, L"Arial", false},
            {"Arial 22", g.GetArial22(), 22, 0, L"Arial", false},
            {"Tahoma 11", g.GetTahoma11(), 11, 0, L"Tahoma", false},
            {"Tahoma 13", g.GetTahoma13(), 13, 0, L"Tahoma", false},
            {"Tahoma 13 bold", g.GetTahoma13Bold(), 13, FW_BOLD, L"Tahoma", false},
            {"Tahoma 13 underlined", g.GetTahoma13Underline(), 13, 0, L"Tahoma", true},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            LOGFONTW font = {};
            ASSERT_TRUE(GetObjectW(c.font, sizeof(font), &font));
            // Only the height scales; weight, face and the flags are the same in every set.
            EXPECT_EQ(font.lfHeight, ScaleToDpi(c.height, dpi));
            // A weight of 0 is FW_DONTCARE, so the fonts without "bold" in their name carry no
            // explicit weight.
            EXPECT_EQ(font.lfWeight, c.weight);
            EXPECT_STREQ(font.lfFaceName, c.face);
            EXPECT_EQ(font.lfUnderline != 0, c.underline);
            EXPECT_EQ(font.lfItalic, 0);
            EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
            EXPECT_EQ(font.lfQuality, ANTIALIASED_QUALITY);
        }
    }
}

TEST(GUIObjects, OneSetPerResolutionAndTheSameFontOfAnother)
{
    const CGUIObjects& at96 = GUIObjects(kReferenceDpi);
    const CGUIObjects& at144 = GUIObjects(144);
    EXPECT_EQ(&GUIObjects(144), &at144) << "made once, then borrowed";
    EXPECT_EQ(&GUIObjects(0), &at96) << "an unknown resolution is 96 DPI";
    EXPECT_NE(&at144, &at96);
    // Counterpart finds which font of the other set it was given and returns the font of the same
    // kind from this set; both directions, 96 to 144 and back, are checked.
    EXPECT_EQ(at144.Counterpart(at96.GetArial18Bold(), at96), at144.GetArial18Bold());
    EXPECT_EQ(at144.Counterpart(at96.GetTahoma13Underline(), at96), at144.GetTahoma13Underline());
    EXPECT_EQ(at96.Counterpart(at144.GetArial13Bold(), at144), at96.GetArial13Bold());
    EXPECT_EQ(at144.Counterpart(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), at96), nullptr)
        << "a font that is none of the set's";
    EXPECT_EQ(at144.Counterpart(nullptr, at96), nullptr);
    BITMAP strip = {};
    ASSERT_TRUE(GetObjectW(at144.GetButtonStrip(), sizeof(strip), &strip));
    // At 144 DPI the width is 18 × 1.5 = 27 pixels.
    EXPECT_EQ(strip.bmWidth, ScaleToDpi(18, 144)) << "the artwork made for the resolution";
    // The height is five times the scaled frame, so each frame is rounded on its own rather than
    // the whole strip being scaled at once.
    EXPECT_EQ(strip.bmHeight, 5 * ScaleToDpi(21, 144)) << "five frames, each drawn for the resolution";
}

TEST(GUIObjects, BrushAndButtonCaptionColours)
{
    LOGBRUSH brush = {};
    ASSERT_TRUE(GetObjectW(GUIObjects(kReferenceDpi).GetWhiteBrush(), sizeof(brush), &brush));
    EXPECT_EQ(brush.lbColor, 0xFFFFFFu);
    // One caption colour per button frame, indexed 0 to 4: frame 3 is grey, RGB(100, 100, 100),
    // and the others are black.
    const COLORREF expected[] = {0, 0, 0, 0x646464, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(GUIObjects(kReferenceDpi).GetButtonTextColour(i), expected[i]) << i;
    // Indices outside 0 to 4 answer black.
    EXPECT_EQ(GUIObjects(kReferenceDpi).GetButtonTextColour(-1), 0u);
    EXPECT_EQ(GUIObjects(kReferenceDpi).GetButtonTextColour(5), 0u);
}

} // namespace
