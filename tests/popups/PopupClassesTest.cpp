// The two pop-up classes in this process, where their state can be read: the countdown and its
// animation, what they paint and where, the fonts they borrow, the hidden information link.
#include "base/DpiScale.h"
#include "notifications/DialogTrayMessage.h"
#include "notifications/DlgShutdownAfterTaskCompletion.h"
#include "notifications/GUIObjects.h"
#include "popups/PopupTestSupport.h"
#include "support/EnglishTexts.h"
#include "support/ScreenDpi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace popuptest;

// The environment is registered during static initialisation, before the tests run; Google Test
// takes ownership and runs its SetUp before the first test, so what EnglishTexts prepares is in
// place for every test here.
testing::Environment* const g_englishTexts = testing::AddGlobalTestEnvironment(new testsupport::EnglishTexts);

// A window's client area as 0x00RRGGBB pixels, row by row.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;

    // The index is y * width + x in size_t; for example, with width 242 the pixel (3, 2) is at
    // 487.
    DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Only pixels inside the area are compared, and both pictures must cover it; the first
    // difference returns false.
    bool SameIn(const Picture& other, const RECT& area) const
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (At(x, y) != other.At(x, y))
                    return false;
        return true;
    }
    int CountIn(const RECT& area, DWORD colour) const
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += At(x, y) == colour;
        return count;
    }
};

// Turns a COLORREF, which stores red in its low byte, into the 0x00RRGGBB layout of the captured
// pixels; RGB(0x11, 0x22, 0x33) is 0x00332211 and becomes 0x00112233.
DWORD Pixel(COLORREF colour)
{
    return (static_cast<DWORD>(GetRValue(colour)) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// Pure green fills each picture before drawing, so a pixel still this colour afterwards was never
// painted; the checks rely on the pop-ups never drawing this exact colour themselves.
const COLORREF kFill = RGB(0, 255, 0);

// Draws into a picture of the window's client size: filled with kFill first, then draw(dc).
template <class Draw>
Picture Capture(HWND window, Draw draw)
{
    RECT client = {};
    GetClientRect(window, &client);
    Picture picture;
    picture.width = client.right;
    picture.height = client.bottom;
    picture.pixels.resize(static_cast<size_t>(client.right) * client.bottom);
    HDC windowDC = GetDC(window);
    HDC memory = CreateCompatibleDC(windowDC);
    // The bitmap is made compatible with the window's DC, not the memory DC, whose default bitmap
    // would give a monochrome one.
    HBITMAP bitmap = CreateCompatibleBitmap(windowDC, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HBRUSH fill = CreateSolidBrush(kFill);
    // The fill comes before draw, so the drawing covers it wherever it paints.
    FillRect(memory, &client, fill);
    DeleteObject(fill);
    // draw gets both DCs: ContentOf paints into the memory DC alone, WindowPicture copies from the
    // window's DC.
    draw(memory, windowDC);
    // The bitmap is selected out before GetDIBits, which must not read a bitmap still selected
    // into a DC.
    SelectObject(memory, previous);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = client.right;
    // The negative height asks for a top-down layout, so row 0 is the top of the client area and
    // At(x, y) uses client coordinates.
    info.bmiHeader.biHeight = -client.bottom;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    GetDIBits(memory, bitmap, 0, client.bottom, picture.pixels.data(), &info, DIB_RGB_COLORS);
    for (DWORD& pixel : picture.pixels)
        pixel &= 0x00FFFFFF;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDC);
    return picture;
}

// What DrawContent paints into a DC of its own.
Picture ContentOf(CDlgShutdownAfterTaskCompletion& popup)
{
    // DrawContent paints into a bitmap of its own, so the result does not depend on the screen,
    // and untouched pixels stay kFill.
    return Capture(popup.m_hWnd, [&](HDC memory, HDC) { popup.DrawContent(memory); });
}

// What the window itself shows now.
Picture WindowPicture(HWND window)
{
    return Capture(window, [&](HDC memory, HDC windowDC) {
        RECT client = {};
        GetClientRect(window, &client);
        // The copy of what the window shows covers the whole fill.
        BitBlt(memory, 0, 0, client.right, client.bottom, windowDC, 0, 0, SRCCOPY);
    });
}

TEST(ShutdownAfterTasksPopup, CountsDownOverItsAnimatedIconAndPaintsOnlyThere)
{
    CDlgShutdownAfterTaskCompletion dialog;
    bool visited = false;
    PopupWatch watch(WhenShown([&](HWND popup) {
        visited = true;
        ASSERT_EQ(popup, dialog.m_hWnd);
        EXPECT_EQ(dialog.SecondsLeft(), 29) << "29 when it comes";
        EXPECT_EQ(dialog.FrameCount(), 23u);

        // The icon takes the place of the hidden control 1001, at the frames' size.
        HWND place = GetDlgItem(popup, 1001);
        EXPECT_FALSE(IsWindowVisible(place));
        RECT placeRect = {};
        GetWindowRect(place, &placeRect);
        // The two corners are mapped from screen to client coordinates of the pop-up, the space in
        // which IconPosition is compared.
        MapWindowPoints(nullptr, popup, reinterpret_cast<POINT*>(&placeRect), 2);
        EXPECT_EQ(dialog.IconPosition().x, placeRect.left);
        EXPECT_EQ(dialog.IconPosition().y, placeRect.top);
        EXPECT_EQ(dialog.IconSize().cx, ScaleToDpi(85, testsupport::ScreenDpi())) << "85 x 84 at 96 DPI";
        EXPECT_EQ(dialog.IconSize().cy, ScaleToDpi(84, testsupport::ScreenDpi()));
        const RECT icon = {dialog.IconPosition().x, dialog.IconPosition().y,
                           dialog.IconPosition().x + dialog.IconSize().cx,
                           dialog.IconPosition().y + dialog.IconSize().cy};

        // It paints the icon area and nothing else, with the counter in its colour.
        Picture before = ContentOf(dialog);
        RECT whole = {0, 0, before.width, before.height};
        // Every pixel but the icon's; a 300 x 200 client with an 85 x 84 icon gives 60000 - 7140 =
        // 52860 pixels outside it.
        const int outside = before.width * before.height - (icon.right - icon.left) * (icon.bottom - icon.top);
        EXPECT_EQ(before.CountIn(whole, Pixel(kFill)), outside);
        // With all outside pixels still kFill and none inside, DrawContent paints exactly the icon
        // rectangle.
        EXPECT_EQ(before.CountIn(icon, Pixel(kFill)), 0);
        EXPECT_GT(before.CountIn(icon, Pixel(CDlgShutdownAfterTaskCompletion::kCounterColour)), 20)
            << "the seconds are drawn over the icon";

        // One less each second, down to 0, where it stays.
        for (int expected = 28; expected >= 0; --expected)
        {
            SendMessageW(popup, WM_TIMER, kCountdownTimer, 0);
            EXPECT_EQ(dialog.SecondsLeft(), expected);
            const Picture after = ContentOf(dialog);
            EXPECT_FALSE(after.SameIn(before, icon)) << "the counter at " << expected << " was not repainted";
            before = after;
        }
        for (int tick = 0; tick < 3; ++tick)
        {
            SendMessageW(popup, WM_TIMER, kCountdownTimer, 0);
            EXPECT_EQ(dialog.SecondsLeft(), 0);
            EXPECT_TRUE(ContentOf(dialog).SameIn(before, icon));
        }

        // The animation steps through the 23 frames and wraps from 22 to 0.
        int frame = dialog.FrameIndex();
        Picture framePicture = ContentOf(dialog);
        bool wrapped = false;
        // Thirty ticks over 23 frames pass the wrap from 22 to 0 at least once whatever frame the
        // animation starts on, and each frame must look different from the one before.
        for (int tick = 0; tick < 30; ++tick)
        {
            SendMessageW(popup, WM_TIMER, kAnimationTimer, 0);
            const int expected = frame == 22 ? 0 : frame + 1;
            wrapped = wrapped || (frame == 22 && dialog.FrameIndex() == 0);
            EXPECT_EQ(dialog.FrameIndex(), expected);
            frame = dialog.FrameIndex();
            const Picture next = ContentOf(dialog);
            EXPECT_FALSE(next.SameIn(framePicture, icon)) << "frame " << frame << " looks like the one before";
            framePicture = next;
        }
        EXPECT_TRUE(wrapped);

        // The timers paint straight onto the window, without waiting for a WM_PAINT.
        DriveSlideIn(popup);
        SendMessageW(popup, WM_TIMER, kAnimationTimer, 0);
        // No messages are pumped between the tick and the copy, so a match shows the timer painted
        // the window itself.
        EXPECT_TRUE(WindowPicture(popup).SameIn(ContentOf(dialog), icon));

        AnswerAndDriveOut(popup, 1381);
    }));
    const PopupAnswer answer = dialog.ShowAndWait();
    EXPECT_TRUE(visited);
    EXPECT_EQ(answer.state, AnswerState::Given);
    // The first button answers 1; the window is gone and its frames freed once ShowAndWait
    // returns.
    EXPECT_EQ(answer.value, 1u);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.FrameCount(), 0u) << "the frames go with the window";
}

// 38 pixels at 96 DPI, scaled to the pop-up's resolution.
TEST(ShutdownAfterTasksPopup, DrawsTheCounterInBoldArialOf38PixelsAt96Dpi)
{
    CDlgShutdownAfterTaskCompletion dialog;
    bool visited = false;
    PopupWatch watch(WhenShown([&](HWND popup) {
        visited = true;
        LOGFONTW font = {};
        // GetObjectW returns the bytes written, so zero means the handle gave no font.
        EXPECT_TRUE(GetObjectW(dialog.CounterFont(), sizeof(font), &font));
        EXPECT_STREQ(font.lfFaceName, L"Arial");
        EXPECT_EQ(font.lfHeight, ScaleToDpi(38, testsupport::ScreenDpi()));
        EXPECT_EQ(font.lfWeight, FW_BOLD);
        EXPECT_EQ(font.lfQuality, CLEARTYPE_QUALITY);
        DriveSlideIn(popup);
        AnswerAndDriveOut(popup, 1381);
    }));
    EXPECT_EQ(dialog.ShowAndWait().state, AnswerState::Given);
    EXPECT_TRUE(visited);
}

TEST(ShutdownAfterTasksPopup, KeepsItsCloseButtonHiddenButHearsIt)
{
    CDlgShutdownAfterTaskCompletion dialog;
    PopupWatch watch(WhenShown([&](HWND popup) {
        HWND close = GetDlgItem(popup, 1095);
        ASSERT_NE(close, nullptr);
        EXPECT_FALSE(IsWindowVisible(close));
        RECT frame = {};
        GetWindowRect(close, &frame);
        // One frame of the close-button strip (39 x 17 at 96 DPI) drawn for the resolution: a third
        // of the strip, which may round otherwise than one frame alone.
        EXPECT_NEAR(frame.right - frame.left, ScaleToDpi(39, testsupport::ScreenDpi()), 1);
        EXPECT_NEAR(frame.bottom - frame.top, ScaleToDpi(17, testsupport::ScreenDpi()), 1);
        DriveSlideIn(popup);
        // Answering through the hidden close button still gives an answer, with the value 0.
        AnswerAndDriveOut(popup, 1095);
    }));
    const PopupAnswer answer = dialog.ShowAndWait();
    EXPECT_EQ(answer.state, AnswerState::Given);
    EXPECT_EQ(answer.value, 0u);
}

// Both blocking pop-ups take one road: an answer is what a command gave, kept when the window then
// goes another way; a window that went before any command answers nothing for the user.
template <class Popup>
void ExpectAnswerOnlyWhenAnswered(WORD command, DWORD expected)
{
    struct Case
    {
        const char* label;
        bool answerFirst;
        AnswerState state;
        DWORD value;  // none without an answer
    };
    const Case cases[] = {
        {"window gone before any answer", false, AnswerState::WentUnanswered, 0},
        {"answered while sliding in, then the window gone", true, AnswerState::Given, expected},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        Popup dialog;
        PopupWatch watch(WhenShown([&](HWND popup) {
            // With the command first the answer is Given with the expected value; with only
            // DestroyWindow it is WentUnanswered with 0.
            if (c.answerFirst)
                SendMessageW(popup, WM_COMMAND, MAKEWPARAM(command, 0), 0);
            DestroyWindow(popup);
        }));
        const PopupAnswer answer = dialog.ShowAndWait();
        // Done confirms the callback ran, so the case really went through the shown window.
        EXPECT_TRUE(watch.Done());
        EXPECT_EQ(answer.state, c.state);
        EXPECT_EQ(answer.value, c.value);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
}

TEST(BlockingPopups, AnswerOnlyWhatACommandOrTheirTimeGave)
{
    {
        SCOPED_TRACE("shutdown warning: the first button cancels the shutdown");
        // Value 1 for the warning's first button; for the other pop-up the second button's value
        // is 0.
        ExpectAnswerOnlyWhenAnswered<DialogTrayMessage>(1381, 1);
    }
    {
        SCOPED_TRACE("shutdown after tasks: the second button cancels");
        ExpectAnswerOnlyWhenAnswered<CDlgShutdownAfterTaskCompletion>(1382, 0);
    }
}

// The static texts borrow the shared fonts; none is made for one pop-up.
TEST(PopupFonts, TheStaticsUseTheSharedFonts)
{
    struct Row
    {
        int id;
        HFONT font;
    };
    // The fonts are compared by handle, so a control given an equal but separately made font
    // fails.
    const CGUIObjects& gui = GUIObjects(testsupport::ScreenDpi());
    const std::vector<Row> warningRows = {{1383, gui.GetArial18Bold()},
                                          {1384, gui.GetArial14Bold()},
                                          {1208, gui.GetArial14()},
                                          {1385, gui.GetArial14Bold()}};
    const std::vector<Row> afterTasksRows = {
        {1383, gui.GetArial18Bold()}, {1384, gui.GetArial14Bold()}, {1208, gui.GetArial14Bold()}};
    auto check = [](const std::vector<Row>& rows) {
        // rows is captured by copy, since the returned callback is kept by PopupWatch after check
        // has returned.
        return WhenShown([rows](HWND popup) {
            for (const Row& row : rows)
                EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(popup, row.id), WM_GETFONT, 0, 0)), row.font)
                    << "control " << row.id;
            DriveSlideIn(popup);
            AnswerAndDriveOut(popup, 1382);
        });
    };
    {
        DialogTrayMessage dialog;
        PopupWatch watch(check(warningRows));
        // The answer is not checked here; only the fonts are.
        dialog.ShowAndWait();
        EXPECT_TRUE(watch.Done());
    }
    {
        CDlgShutdownAfterTaskCompletion dialog;
        PopupWatch watch(check(afterTasksRows));
        dialog.ShowAndWait();
        EXPECT_TRUE(watch.Done());
    }
}

// Prepared as a command link with its icon and label, but never shown.
TEST(ShutdownWarningPopup, PreparesTheInformationLinkButLeavesItHidden)
{
    DialogTrayMessage dialog;
    PopupWatch watch(WhenShown([&](HWND popup) {
        const CHyperLinkIcon& link = dialog.InfoLink();
        EXPECT_EQ(link.m_hWnd, GetDlgItem(popup, 1347));
        EXPECT_FALSE(IsWindowVisible(link.m_hWnd));
        EXPECT_EQ(link.GetLinkExtendedStyle(), 0x44u) << "a click would be a command, with no tooltip";
        EXPECT_EQ(link.GetLabel(), EnglishText(L"XJNS_TRAY_INFO"));
        const UINT dpi = testsupport::ScreenDpi();
        // Each part is scaled on its own and then added; at 96 DPI the text starts at 21.
        EXPECT_EQ(link.GetLinkRect().left, ScaleToDpi(16, dpi) + ScaleToDpi(5, dpi))
            << "the text starts after the 16-pixel icon and 5 pixels, at 96 DPI";
        DriveSlideIn(popup);
        AnswerAndDriveOut(popup, 1382);
    }));
    const PopupAnswer answer = dialog.ShowAndWait();
    EXPECT_TRUE(watch.Done());
    // Answering with the second button gives the value 0, and the window is gone once ShowAndWait
    // returns.
    EXPECT_EQ(answer.state, AnswerState::Given);
    EXPECT_EQ(answer.value, 0u);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

} // namespace
