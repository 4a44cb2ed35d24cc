// A pop-up moved to a monitor of another resolution: the system sends WM_DPICHANGED with the new
// DPI and a suggested rectangle (Wine never sends it, so the test does). The pop-up is laid out
// again for the DPI the message names, whatever the window's own DPI answers, at the suggested
// position, and painted again.
#include "base/DpiScale.h"
#include "framework/TestPopup.h"
#include "support/ScreenDpi.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// At 96 DPI: the skin's size and where the title lies on it (template 666).
constexpr SIZE kSkin96 = {242, 274};
constexpr RECT kTitle96 = {56, 38, 238, 59};

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

RECT RegionBox(HWND window)
{
    ScopedRegion region(CreateRectRgn(0, 0, 0, 0));
    RECT box = {};
    if (GetWindowRgn(window, region.Get()) != ERROR)
        GetRgnBox(region.Get(), &box);
    return box;
}

RECT ChildRect(HWND window, int id)
{
    RECT rect = WindowRect(GetDlgItem(window, id));
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool WithinAPixel(const RECT& a, const RECT& b)
{
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 && std::abs(a.right - b.right) <= 1 &&
           std::abs(a.bottom - b.bottom) <= 1;
}

void SlideIn(CTestPopup& popup)
{
    for (int tick = 0; tick < 200 && !popup.IsFullyShown(); ++tick)
        SendMessageW(popup.m_hWnd, WM_TIMER, kSlideInTimer, 0);
}

TEST(PopupDpi, WmDpichangedLaysThePopupOutForTheResolutionItNames)
{
    const UINT screen = testsupport::ScreenDpi();
    for (const UINT dpi : {96u, 120u, 144u, 192u})
    {
        if (dpi == screen)
            continue;
        SCOPED_TRACE(dpi);
        CTestPopup popup;
        popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
        popup.Show(nullptr);
        HWND window = popup.m_hWnd;
        ASSERT_TRUE(IsWindow(window));
        EXPECT_EQ(popup.Dpi(), screen) << "shown for the screen's resolution";
        SlideIn(popup);
        ASSERT_TRUE(popup.IsFullyShown());
        UpdateWindow(window);
        const int drawsBefore = popup.drawCalls;

        const SIZE skin = {ScaleToDpi(kSkin96.cx, dpi), ScaleToDpi(kSkin96.cy, dpi)};
        RECT suggested = {100, 200, 100 + skin.cx, 200 + skin.cy};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));

        EXPECT_EQ(popup.Dpi(), dpi);
        const RECT frame = WindowRect(window);
        EXPECT_TRUE(EqualRect(&frame, &suggested)) << frame.left << "," << frame.top << " " << frame.right - frame.left
                                                   << " x " << frame.bottom - frame.top;
        const RECT whole = {0, 0, skin.cx, skin.cy};
        const RECT region = RegionBox(window);
        EXPECT_TRUE(EqualRect(&region, &whole)) << "fully shown, all of it";
        BITMAP background = {};
        ASSERT_TRUE(GetObjectW(popup.BackgroundBitmap(), sizeof(background), &background));
        EXPECT_EQ(background.bmWidth, skin.cx) << "the skin made for the new resolution";
        EXPECT_EQ(background.bmHeight, skin.cy);
        EXPECT_EQ(popup.Slide().step, ScaleToDpi(kSlideStep96, dpi));
        EXPECT_EQ(popup.Slide().width, skin.cx);
        EXPECT_EQ(popup.Slide().height, skin.cy);
        EXPECT_TRUE(WithinAPixel(ChildRect(window, IDC_TITLE), ScaleRectToDpi(kTitle96, dpi)));
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(window, IDC_TITLE), WM_GETFONT, 0, 0)),
                  GUIObjects(dpi).GetArial18Bold())
            << "the shared font of the same kind, for the new resolution";

        RECT due = {};
        EXPECT_TRUE(GetUpdateRect(window, &due, FALSE)) << "a repaint is due";
        UpdateWindow(window);
        EXPECT_GT(popup.drawCalls, drawsBefore) << "and painted";
        popup.Close();
        EXPECT_FALSE(IsWindow(window));
    }
}

// A careless sender without a suggested rectangle: the pop-up takes the new resolution where it
// stands, instead of reading through a null pointer.
TEST(PopupDpi, WithoutASuggestedRectangleThePopupStaysWhereItIs)
{
    const UINT dpi = testsupport::ScreenDpi() == 144 ? 192 : 144;
    CTestPopup popup;
    popup.SetTaskbarProbes(TaskbarAt(kEdgeBottom));
    popup.Show(nullptr);
    HWND window = popup.m_hWnd;
    ASSERT_TRUE(IsWindow(window));
    SlideIn(popup);
    const RECT before = WindowRect(window);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
    EXPECT_EQ(popup.Dpi(), dpi);
    const RECT after = WindowRect(window);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, ScaleToDpi(kSkin96.cx, dpi));
    popup.Close();
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
