// The pop-ups in high contrast: the system's palette instead of the skin, every text readable,
// and a new palette shown at once. Wine always answers "off" to the system's question, so the
// tests answer it themselves; the palette is the prefix's own (SetSysColors).
#include "notifications/DialogTrayMessage.h"
#include "notifications/DlgShutdownAfterTaskCompletion.h"
#include "popups/PopupTestSupport.h"
#include "res/resource.h"
#include "support/HighContrastPalette.h"
#include "support/MessagePump.h"
#include "support/ScreenPixels.h"
#include "winframe/SystemColours.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace popuptest;
using testsupport::ScreenPicture;
using testsupport::HighContrast;
using testsupport::kBlack;
using testsupport::kWhite;
using testsupport::Palette;
using testsupport::SetPalette;

// Paints the pop-up and its controls now and waits until the screen shows it: what the system
// still had to repaint after the palette changed (it repaints every window) comes first.
void PaintAndShow(HWND popup)
{
    testsupport::RepaintNow(popup);
    for (int i = 0; i < 10; ++i)
    {
        testsupport::DispatchWaitingMessages();
        RedrawWindow(popup, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(5);
    }
    testsupport::LetTheScreenCatchUp();
}

RECT ChildRect(HWND popup, int id)
{
    HWND control = GetDlgItem(popup, id);
    RECT rect = {};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, popup, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// How many pixels of the area have the colour.
int Count(const ScreenPicture& screen, const RECT& area, COLORREF colour)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += screen.At(x, y) == colour;
    return n;
}

// How many pixels of the area are ink of a text: nearer its colour than the background's
// (smoothed glyphs blend the two at their edges).
int Inked(const ScreenPicture& screen, const RECT& area, COLORREF text, COLORREF background)
{
    const auto distance = [](COLORREF a, COLORREF b) {
        return abs(GetRValue(a) - GetRValue(b)) + abs(GetGValue(a) - GetGValue(b)) + abs(GetBValue(a) - GetBValue(b));
    };
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += distance(screen.At(x, y), text) < distance(screen.At(x, y), background);
    return n;
}

// Every point of the pop-up that no control covers shows the palette's window colour: no skin.
void ExpectWindowColourOutsideControls(HWND popup, const ScreenPicture& screen, COLORREF window)
{
    RECT client = {};
    GetClientRect(popup, &client);
    int checked = 0, differing = 0;
    for (int y = 0; y < client.bottom; y += 3)
        for (int x = 0; x < client.right; x += 3)
        {
            if (ChildWindowFromPointEx(popup, {x, y}, CWP_SKIPINVISIBLE) != popup)
                continue;
            ++checked;
            differing += screen.At(x, y) != window;
        }
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(differing, 0) << "of " << checked << " points outside the controls";
}

// After a change the screen shows the palette: its window colour outside the controls, and the
// title in its text colour.
void ExpectRepaintedIn(HWND popup, const Palette& palette)
{
    RECT client = {};
    GetClientRect(popup, &client);
    const ScreenPicture screen(popup, client);
    ExpectWindowColourOutsideControls(popup, screen, palette.window);
    EXPECT_GT(Count(screen, ChildRect(popup, IDC_TITLE), palette.windowText), 10) << "the title repainted too";
}

const struct
{
    const char* name;
    Palette palette;
} kPalettes[] = {{"black", kBlack}, {"white", kWhite}};

TEST(HighContrastPopup, TheShutdownWarningDrawsInThePalettesColoursAndEveryTextReads)
{
    for (const auto& p : kPalettes)
    {
        SCOPED_TRACE(p.name);
        const HighContrast contrast(p.palette);
        DialogTrayMessage dialog;
        bool visited = false;
        PopupWatch watch(WhenShown([&](HWND popup) {
            visited = true;
            DriveSlideIn(popup);
            PaintAndShow(popup);
            RECT client = {};
            GetClientRect(popup, &client);
            const ScreenPicture screen(popup, client);
            ExpectWindowColourOutsideControls(popup, screen, p.palette.window);

            // The static texts: in the window text colour, which differs from the window behind.
            for (int id : {IDC_CAPTION, IDC_TITLE, IDC_MESSAGE})
            {
                SCOPED_TRACE(id);
                HWND control = GetDlgItem(popup, id);
                EXPECT_EQ(ColouringOf(popup, control).textColour, p.palette.windowText);
                EXPECT_NE(p.palette.windowText, p.palette.window);
                const RECT area = ChildRect(popup, id);
                EXPECT_GT(Inked(screen, area, p.palette.windowText, p.palette.window), 10) << "its text shows";
            }
            // The scrolling text.
            EXPECT_GT(Inked(screen, ChildRect(popup, IDC_SCROLL_TEXT), p.palette.windowText, p.palette.window), 10);
            // The buttons: face and caption in the button colours, the caption on the face.
            for (int id : {IDC_FIRST_BUTTON, IDC_SECOND_BUTTON})
            {
                SCOPED_TRACE(id);
                RECT area = ChildRect(popup, id);
                InflateRect(&area, -2, -2);  // inside the frame
                const int face = Count(screen, area, p.palette.buttonFace);
                const int caption = Count(screen, area, p.palette.buttonText);
                EXPECT_GT(face, (area.right - area.left) * (area.bottom - area.top) / 2) << "the face";
                EXPECT_GT(caption, 10) << "the caption";
            }

            // The focused button takes the highlight, its caption the highlight's text colour.
            SetFocus(GetDlgItem(popup, IDC_FIRST_BUTTON));
            PaintAndShow(popup);
            {
                const ScreenPicture focused(popup, client);
                RECT area = ChildRect(popup, IDC_FIRST_BUTTON);
                InflateRect(&area, -2, -2);
                EXPECT_GT(Count(focused, area, p.palette.highlight), (area.right - area.left) * (area.bottom - area.top) / 3);
                EXPECT_GT(Count(focused, area, p.palette.highlightText), 10);
            }
            AnswerAndDriveOut(popup, IDC_SECOND_BUTTON);
        }));
        EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
        EXPECT_TRUE(visited);
    }
}

// A new palette (the system sends WM_SYSCOLORCHANGE) shows without anything else asking.
TEST(HighContrastPopup, ANewPaletteShowsAtOnce)
{
    const HighContrast contrast(kBlack);
    DialogTrayMessage dialog;
    bool visited = false;
    PopupWatch watch(WhenShown([&](HWND popup) {
        visited = true;
        DriveSlideIn(popup);
        PaintAndShow(popup);
        const POINT corner = {3, 3};
        EXPECT_EQ(testsupport::ScreenPixelOf(popup, corner), kBlack.window);
        SetPalette(kWhite);
        for (int i = 0; i < 20; ++i)
        {
            testsupport::DispatchWaitingMessages();
            UpdateWindow(popup);
        }
        ExpectRepaintedIn(popup, kWhite);
        AnswerAndDriveOut(popup, IDC_SECOND_BUTTON);
    }));
    EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
    EXPECT_TRUE(visited);
}

// High contrast switched on while the pop-up is up: the system tells top-level windows with
// WM_SETTINGCHANGE (a palette change with WM_SYSCOLORCHANGE), and the pop-up paints again.
bool g_switchedOn = false;

bool Switched()
{
    return g_switchedOn;
}

TEST(HighContrastPopup, SwitchedOnWhileUpItPaintsAgain)
{
    const struct
    {
        UINT message;
        WPARAM wParam;
    } notices[] = {{WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST}, {WM_SYSCOLORCHANGE, 0}};
    for (const auto& notice : notices)
    {
        SCOPED_TRACE(notice.message);
        const HighContrast contrast(kBlack);
        g_switchedOn = false;
        SetHighContrastAnswer(&Switched);
        DialogTrayMessage dialog;
        bool visited = false;
        PopupWatch watch(WhenShown([&](HWND popup) {
            visited = true;
            DriveSlideIn(popup);
            PaintAndShow(popup);
            const POINT corner = {3, 3};
            EXPECT_NE(testsupport::ScreenPixelOf(popup, corner), kBlack.window) << "the skin first";
            g_switchedOn = true;
            SendMessageW(popup, notice.message, notice.wParam, 0);
            testsupport::DispatchWaitingMessages();
            testsupport::LetTheScreenCatchUp();
            ExpectRepaintedIn(popup, kBlack);
            AnswerAndDriveOut(popup, IDC_SECOND_BUTTON);
        }));
        EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
        EXPECT_TRUE(visited);
    }
}

// The countdown's seconds read in the palette: no skin frame behind them, only the window colour
// and the seconds in the text colour.
TEST(HighContrastPopup, TheCountdownsSecondsStandOnThePalettesWindowColour)
{
    for (const Palette& palette : {kBlack, kWhite})
    {
        const HighContrast contrast(palette);
        CDlgShutdownAfterTaskCompletion dialog;
        bool visited = false;
        PopupWatch watch(WhenShown([&](HWND popup) {
            visited = true;
            DriveSlideIn(popup);
            PaintAndShow(popup);
            const POINT at = dialog.IconPosition();
            const RECT icon = {at.x, at.y, at.x + dialog.IconSize().cx, at.y + dialog.IconSize().cy};
            const ScreenPicture screen(popup, icon);
            const int area = (icon.right - icon.left) * (icon.bottom - icon.top);
            const int window = Count(screen, icon, palette.window);
            EXPECT_GT(Inked(screen, icon, palette.windowText, palette.window), 20) << "the seconds show";
            EXPECT_GT(window, area / 2) << "the frame's picture is not drawn";
            EXPECT_EQ(Count(screen, icon, CDlgShutdownAfterTaskCompletion::kCounterColour), 0);
            AnswerAndDriveOut(popup, IDC_SECOND_BUTTON);
        }));
        EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
        EXPECT_TRUE(visited);
    }
}

// Outside high contrast the skin stays: the same pop-up shows its background bitmap.
TEST(HighContrastPopup, OffTheSkinStays)
{
    DialogTrayMessage dialog;
    bool visited = false;
    PopupWatch watch(WhenShown([&](HWND popup) {
        visited = true;
        DriveSlideIn(popup);
        PaintAndShow(popup);
        HDC skin = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(skin, dialog.BackgroundBitmap());
        const POINT corner = {3, 3};
        EXPECT_EQ(testsupport::ScreenPixelOf(popup, corner), GetPixel(skin, corner.x, corner.y));
        SelectObject(skin, previous);
        DeleteDC(skin);
        AnswerAndDriveOut(popup, IDC_SECOND_BUTTON);
    }));
    EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
    EXPECT_TRUE(visited);
}

} // namespace
