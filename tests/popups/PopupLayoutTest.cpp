// Where the real pop-ups' controls sit on their artwork: every control of templates 666 and 668
// in the pop-up's window, in client pixels. The layout is the one of 96 DPI scaled to the screen's
// resolution: this program runs at 96 DPI, where the dialog manager lays the template out, and
// again at 120, 144 and 192 DPI, where the pop-ups lay it out again with the 8-point font of 96 DPI
// and scale every length by DPI / 96, as their artwork is.
//
// The expected pixels follow from the template's dialog units and that font's base units, each
// length rounded on its own: x = trunc(x * Ux / 4 + 0.5), width = trunc(cx * Ux / 4 + 0.5), y and
// height alike with Uy / 8. Wine gives "Microsoft Sans Serif" of height -11 as Liberation Sans,
// whose base units are 6 x 12 (the test checks that first).
#include "notifications/DialogTrayMessage.h"
#include "notifications/DlgShutdownAfterTaskCompletion.h"
#include "base/DpiScale.h"
#include "popups/PopupTestSupport.h"
#include "support/FontBaseUnits.h"
#include "support/ScreenDpi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace popuptest;

constexpr SIZE kBaseUnits = {6, 12};

struct ControlRow
{
    int id;
    RECT units;   // the template's x, y, cx, cy
    RECT pixels;  // where it lies: left, top, right, bottom
    bool shown;
    bool placedByThePopup;  // moved and sized by the pop-up after the layout
};

const std::vector<ControlRow> kShutdownWarning = {
    {1382, {85, 140, 65, 18}, {128, 210, 226, 237}, true, false},
    {1347, {9, 119, 148, 11}, {14, 179, 236, 196}, false, false},
    {1383, {37, 25, 121, 14}, {56, 38, 238, 59}, true, false},
    // The warning's second line needs 28 pixels of the 27 laid out: it takes one of the two free
    // pixels above the text box.
    {1384, {8, 48, 149, 18}, {12, 72, 236, 100}, true, true},
    {1208, {8, 67, 149, 47}, {12, 101, 236, 172}, true, false},
    {1381, {12, 140, 65, 18}, {18, 210, 116, 237}, true, false},
    {1385, {5, 6, 121, 9}, {8, 9, 190, 23}, true, false},
};

// The close button takes the size of its frame (39 x 17) and moves to 75 pixels left of the
// right edge of the laid-out dialog (180 units: 270 pixels), 7 down; then it is hidden.
const std::vector<ControlRow> kShutdownAfterTasks = {
    {1095, {143, 3, 12, 10}, {195, 7, 234, 24}, false, true},
    {1382, {85, 140, 65, 18}, {128, 210, 226, 237}, true, false},
    {1383, {37, 25, 121, 14}, {56, 38, 238, 59}, true, false},
    {1384, {8, 48, 149, 25}, {12, 72, 236, 110}, true, false},
    {1381, {12, 140, 65, 18}, {18, 210, 116, 237}, true, false},
    {1001, {51, 74, 15, 13}, {77, 111, 100, 131}, false, false},
    {1208, {5, 6, 121, 9}, {8, 9, 190, 23}, true, false},
};

int ByTheRule(int units, int baseUnit, int divisor)
{
    return static_cast<int>(units * baseUnit / static_cast<double>(divisor) + 0.5);
}

RECT LaidOut(const RECT& units)
{
    const int x = ByTheRule(units.left, kBaseUnits.cx, 4), y = ByTheRule(units.top, kBaseUnits.cy, 8);
    return {x, y, x + ByTheRule(units.right, kBaseUnits.cx, 4), y + ByTheRule(units.bottom, kBaseUnits.cy, 8)};
}

std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

using testsupport::ScreenDpi;

// Each edge within a pixel of the other's: lengths scaled one by one round on their own.
bool WithinAPixel(const RECT& a, const RECT& b)
{
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 && std::abs(a.right - b.right) <= 1 &&
           std::abs(a.bottom - b.bottom) <= 1;
}

void ExpectLayout(HWND popup, const std::vector<ControlRow>& rows, UINT dpi)
{
    RECT client = {};
    GetClientRect(popup, &client);
    EXPECT_EQ(client.right, ScaleToDpi(242, dpi)) << "the artwork's size";
    EXPECT_EQ(client.bottom, ScaleToDpi(274, dpi));
    for (const ControlRow& row : rows)
    {
        SCOPED_TRACE(row.id);
        const RECT byTheRule = LaidOut(row.units);
        if (!row.placedByThePopup)
        {
            EXPECT_TRUE(EqualRect(&row.pixels, &byTheRule))
                << "the table's " << Text(row.pixels) << " against the rule's " << Text(byTheRule);
        }
        HWND control = GetDlgItem(popup, row.id);
        ASSERT_NE(control, nullptr);
        RECT rect = {};
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, popup, reinterpret_cast<POINT*>(&rect), 2);
        const RECT scaled = ScaleRectToDpi(row.pixels, dpi);
        EXPECT_TRUE(WithinAPixel(rect, scaled)) << Text(rect) << " against " << Text(scaled);
        EXPECT_EQ(IsWindowVisible(control) != FALSE, row.shown);
    }
}

TEST(PopupLayout, TheControlsSitOnTheArtworkAsLaidOutAt96DpiScaledToTheScreen)
{
    SCOPED_TRACE("at " + std::to_string(ScreenDpi()) + " DPI");
    // The template's font at 96 DPI: 8 points, height -11.
    const SIZE units = testsupport::DialogBaseUnitsOf(-11, L"Microsoft Sans Serif");
    ASSERT_EQ(units.cx, kBaseUnits.cx) << "the table assumes other base units";
    ASSERT_EQ(units.cy, kBaseUnits.cy) << "the table assumes other base units";
    {
        SCOPED_TRACE("shutdown warning, template 666");
        DialogTrayMessage dialog;
        PopupWatch watch(WhenShown([&](HWND popup) {
            DriveSlideIn(popup);
            ExpectLayout(popup, kShutdownWarning, ScreenDpi());
            AnswerAndDriveOut(popup, 1382);
        }));
        EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
        EXPECT_TRUE(watch.Done());
    }
    {
        SCOPED_TRACE("shutdown after tasks, template 668");
        CDlgShutdownAfterTaskCompletion dialog;
        PopupWatch watch(WhenShown([&](HWND popup) {
            DriveSlideIn(popup);
            ExpectLayout(popup, kShutdownAfterTasks, ScreenDpi());
            AnswerAndDriveOut(popup, 1381);
        }));
        EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
        EXPECT_TRUE(watch.Done());
    }
}

// Moved to a monitor of another resolution (WM_DPICHANGED, sent by hand: Wine never sends it): the
// same layout, now for that resolution.
TEST(PopupLayout, AfterWmDpichangedTheControlsSitOnTheArtworkOfTheNewResolution)
{
    const UINT dpi = ScreenDpi() == 144 ? 192 : 144;
    const auto moveTo = [dpi](HWND popup) {
        RECT suggested = {};
        GetWindowRect(popup, &suggested);
        SendMessageW(popup, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    };
    {
        SCOPED_TRACE("shutdown warning, template 666");
        DialogTrayMessage dialog;
        PopupWatch watch(WhenShown([&](HWND popup) {
            DriveSlideIn(popup);
            moveTo(popup);
            ExpectLayout(popup, kShutdownWarning, dpi);
            AnswerAndDriveOut(popup, 1382);
        }));
        EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
        EXPECT_TRUE(watch.Done());
    }
    {
        SCOPED_TRACE("shutdown after tasks, template 668");
        CDlgShutdownAfterTaskCompletion dialog;
        PopupWatch watch(WhenShown([&](HWND popup) {
            DriveSlideIn(popup);
            moveTo(popup);
            ExpectLayout(popup, kShutdownAfterTasks, dpi);
            EXPECT_EQ(dialog.IconSize().cx, ScaleToDpi(85, dpi)) << "the countdown's frames for the new resolution";
            AnswerAndDriveOut(popup, 1381);
        }));
        EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
        EXPECT_TRUE(watch.Done());
    }
}

} // namespace
