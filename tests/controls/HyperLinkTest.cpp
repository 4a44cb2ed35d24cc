// The hyperlink control and the hyperlink with an icon, on static controls of a real dialog.
#include "TestSupport.h"
#include "support/FileBytes.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"

#include "jnCommonGUI/HyperLinkIcon.h"
#include "jnCommonGUI/LinkColours.h"
#include "winframe/SystemColours.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>

using namespace testing_controls;
using testsupport::FileExists;
using testsupport::RegistryValueOverride;
using testsupport::TempFolder;

namespace {

// The control id of every link static made by MakeStatic. Notifications and commands are checked
// against it.
constexpr int kLinkId = 1347;
// The test icon's colour, so counting it measures the icon's pixels.
constexpr COLORREF kIconColour = RGB(220, 20, 20);
// The grey that a disabled link's text is expected in.
constexpr COLORREF kDisabledText = RGB(100, 100, 100);

class HyperLinkTest : public ::testing::Test
{
protected:
    // Clears the shared dialog and moves the real pointer to the fixed point the tests return it
    // to. It also builds a fresh 14-pixel Arial font without antialiasing, so text pixels come out
    // in the exact link colour and can be counted.
    void SetUp() override
    {
        dialog->Clear();
        SetCursorPos(1270, 1010);
        PumpMessages(1);
        m_font = CreateFontW(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Arial");
        m_icon = MakeIcon(16, 0, kIconColour);
        dialog->staticBrush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    }
    // Clears the dialog before freeing the icon and font, so no control still draws with them when
    // they go.
    void TearDown() override
    {
        dialog->Clear();
        DestroyIcon(m_icon);
        DeleteObject(m_font);
    }

    // Adds a static at 20,20 in the shared dialog with kLinkId and the test font. The font is set
    // without a redraw.
    HWND MakeStatic(const wchar_t* text, DWORD style = 0, int width = 200, int height = 20)
    {
        HWND window = dialog->AddControl(L"STATIC", text, style, 20, 20, width, height, kLinkId);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        return window;
    }

    // The information link as the shutdown warning prepares it.
    HWND MakePopupLink(CHyperLinkIcon& link, const wchar_t* label, DWORD style = 0)
    {
        HWND window = MakeStatic(L"#Click here for more information", style);
        EXPECT_TRUE(link.SubclassWindow(window));
        link.SetLinkExtendedStyle(0x44);
        EXPECT_TRUE(link.SetIcon(m_icon, 16, 16));
        link.SetIconFlags(false, true);
        link.SetIconPosition(0, 0, 5, 0);
        link.SetLabel(label);
        return window;
    }

    // Prints the client area onto a white image and counts the pixels exactly equal to colour,
    // from column fromX on. The tests use it to tell which colour the text is drawn in.
    static int CountPixels(HWND window, COLORREF colour, int fromX = 0)
    {
        RECT client{};
        GetClientRect(window, &client);
        Dib image(client.right, client.bottom, RGB(255, 255, 255));
        PrintClient(window, image);
        int count = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = fromX; x < image.Width(); ++x)
                count += image.At(x, y) == colour;
        return count;
    }

    // All tests share one dialog, and SetUp and TearDown clear it so no control carries over.
    TestDialog* dialog = &TestDialog::Shared();
    HFONT m_font = nullptr;
    HICON m_icon = nullptr;
};

// The user's link colour values for one test; what was there before comes back afterwards.
struct LinkColourValues
{
    RegistryValueOverride link{HKEY_CURRENT_USER, kLinkColoursKey, kLinkColourValue};
    RegistryValueOverride visited{HKEY_CURRENT_USER, kLinkColoursKey, kVisitedColourValue};
};

// Checks for the file after up to 150 rounds of PumpMessages(1), so messages keep running while
// the opened target works. The final check gives the answer whether the loop ended on the file or
// on the count.
bool WaitForFile(const std::wstring& path)
{
    for (int i = 0; i < 150 && !FileExists(path); ++i)
        PumpMessages(1);
    return FileExists(path);
}

} // namespace

TEST_F(HyperLinkTest, PopupSettingsPutTheIconAtTheOriginAndTheTextAfterIt)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    // A 16-pixel icon at x 0 plus the 5 passed to SetIconPosition puts the text at 21.
    EXPECT_EQ(link.GetLinkRect().left, 21);
    EXPECT_EQ(link.GetLinkRect().top, 0);
    EXPECT_GT(link.GetLinkRect().right, 21);

    Dib image(200, 20);
    PrintClient(window, image);
    // The icon covers columns and rows 0 to 15, so column 16 is already past it.
    EXPECT_EQ(image.At(0, 0), kIconColour);
    EXPECT_EQ(image.At(15, 15), kIconColour);
    EXPECT_NE(image.At(16, 8), kIconColour);
    int firstText = -1;
    // Finds the first column from 16 on that holds a link-coloured pixel. The bounds allow the
    // first glyph a few blank columns after 21.
    for (int x = 16; x < 200 && firstText < 0; ++x)
        for (int y = 0; y < 20; ++y)
            if (image.At(x, y) == link.GetLinkColour())
            {
                firstText = x;
                break;
            }
    EXPECT_GE(firstText, 21);
    EXPECT_LT(firstText, 25);
    EXPECT_EQ(link.GetTooltip(), nullptr) << "0x40: no tooltip";
}

TEST_F(HyperLinkTest, OnlyTheTextReactsAndHoverIsReportedOnceEachWay)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(8, 8));  // over the icon
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(dialog->CountNotifies(kLinkHoverEnter), 0);

    // Several moves over the text, as a real pointer would send. Hover entry must be reported once
    // however many moves arrive.
    for (int x = 25; x < 60; x += 5)
        SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, 6));
    EXPECT_TRUE(link.IsHovering());
    // Back over the icon, then leaving the window: both end the hover, but the leave is reported
    // only once.
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(8, 8));
    SendMessageW(window, WM_MOUSELEAVE, 0, 0);
    PumpMessages(2);
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(dialog->CountNotifies(kLinkHoverEnter), 1);
    EXPECT_EQ(dialog->CountNotifies(kLinkHoverLeave), 1);
    // Every notification carries the link's own control id.
    for (const auto& n : dialog->notifies)
        EXPECT_EQ(n.id, static_cast<UINT_PTR>(kLinkId));
}

TEST_F(HyperLinkTest, RealPointerEntersAndLeavesTheText)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    const auto moveTo = [&](int x, int y) { PointAt(window, x, y, 3); };
    moveTo(8, 8);
    EXPECT_EQ(dialog->CountNotifies(kLinkHoverEnter), 0);
    moveTo(30, 6);
    moveTo(40, 7);
    EXPECT_TRUE(link.IsHovering());
    // The hand appears only while the pointer is over the text.
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    moveTo(8, 8);
    moveTo(400, 300);  // out of the control altogether
    EXPECT_EQ(dialog->CountNotifies(kLinkHoverEnter), 1);
    EXPECT_EQ(dialog->CountNotifies(kLinkHoverLeave), 1);
    moveTo(30, 6);
    moveTo(600, 500);  // straight out of the window: WM_MOUSELEAVE ends the hover
    // The system notices the leave on its own timer.
    for (int i = 0; i < 100 && dialog->CountNotifies(kLinkHoverLeave) < 2; ++i)
        PumpMessages(1);
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(dialog->CountNotifies(kLinkHoverEnter), 2);
    EXPECT_EQ(dialog->CountNotifies(kLinkHoverLeave), 2);
    // Returns the pointer to where SetUp put it, so later tests do not begin hovering.
    SetCursorPos(1270, 1010);
}

TEST_F(HyperLinkTest, ClickSendsTheCommandToTheDialog)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    // Pressing on the text captures the mouse and takes focus. The command is sent only on the
    // release.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 6));
    EXPECT_EQ(GetCapture(), window);
    EXPECT_EQ(GetFocus(), window);
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(30, 6));
    EXPECT_NE(GetCapture(), window);
    ASSERT_EQ(dialog->commands.size(), 1u);
    // The command carries the link's control id.
    EXPECT_EQ(dialog->commands[0], kLinkId);

    // Pressed on the text, released elsewhere: nothing.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 6));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(190, 6));
    EXPECT_EQ(dialog->commands.size(), 1u);
    // Pressed on the icon: not the link.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(dialog->commands.size(), 1u);
}

TEST_F(HyperLinkTest, KeyboardActivatesTheLink)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    // Asking only for characters lets the dialog keep Tab, while Enter and Space arrive at the
    // link as WM_CHAR.
    EXPECT_EQ(SendMessageW(window, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS);
    SendMessageW(window, WM_CHAR, VK_RETURN, 0);
    SendMessageW(window, WM_CHAR, VK_SPACE, 0);
    SendMessageW(window, WM_CHAR, 'a', 0);
    // Enter and Space each send a command and 'a' sends none, so there are 2.
    EXPECT_EQ(dialog->commands.size(), 2u);
}

TEST_F(HyperLinkTest, NotifyStyleSendsAClickNotification)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    // With the notify style, activation goes to the dialog as NM_CLICK instead of WM_COMMAND.
    link.SetLinkExtendedStyle(kLinkNotifyButton);
    SendMessageW(window, WM_CHAR, VK_RETURN, 0);
    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_EQ(dialog->CountNotifies(static_cast<UINT>(NM_CLICK)), 1);
}

TEST_F(HyperLinkTest, DisabledTextIsGreyWhateverItsState)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    link.SetHoverColour(true, RGB(0, 150, 0));
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(30, 6));
    ASSERT_TRUE(link.IsHovering());
    EXPECT_GT(CountPixels(window, RGB(0, 150, 0)), 10) << "hover colour while enabled";
    EnableWindow(window, FALSE);
    // Once disabled, the link draws neither the hover colour nor its normal colour, though it was
    // hovering just before.
    EXPECT_EQ(CountPixels(window, RGB(0, 150, 0)), 0);
    EXPECT_EQ(CountPixels(window, link.GetLinkColour()), 0);
    EXPECT_GT(CountPixels(window, kDisabledText), 10);
    EnableWindow(window, TRUE);
    // x 190 lies past the end of the text, so the hover ends and the normal link colour returns
    // once the link is enabled.
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(190, 6));
    EXPECT_GT(CountPixels(window, link.GetLinkColour()), 10);
}

// Handed to SetHighContrastAnswer so that the link sees high contrast as switched on.
bool HighContrastAnswersOn()
{
    return true;
}

// In high contrast a link takes the system's link colour (the palette's hot-track colour).
TEST_F(HyperLinkTest, InHighContrastTheLinkTakesTheSystemsLinkColour)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    // The counts are taken first and checked only after the system colour and the high-contrast
    // answer are set back. A failing check therefore leaves the system's hot-track colour as it
    // was.
    const int index = COLOR_HOTLIGHT;
    const COLORREF before = GetSysColor(index);
    const COLORREF palette = RGB(255, 255, 0);
    SetSysColors(1, &index, &palette);
    SetHighContrastAnswer(&HighContrastAnswersOn);
    const int inPalette = CountPixels(window, palette);
    const int inSkin = CountPixels(window, link.GetLinkColour());
    SetHighContrastAnswer(nullptr);
    SetSysColors(1, &index, &before);
    EXPECT_GT(inPalette, 10);
    EXPECT_EQ(inSkin, 0);
    EXPECT_GT(CountPixels(window, link.GetLinkColour()), 10) << "its own colour again outside high contrast";
}

TEST_F(HyperLinkTest, ALinkWithoutLabelShowsAndOpensItsTarget)
{
    TempFolder folder;
    const std::wstring marker = folder.File(L"opened.txt");
    const std::wstring script = folder.File(L"open.bat");
    // The target is a script given the marker path. The file appearing later shows that the shell
    // ran it.
    ASSERT_TRUE(WriteMarkerScript(script, marker));

    CHyperLinkIcon link;
    // Empty text, no label and 600 pixels wide, so the link shows its whole target path.
    HWND window = MakeStatic(L"", 0, 600, 20);
    ASSERT_TRUE(link.SubclassWindow(window));
    link.SetHyperLink(script.c_str());
    EXPECT_EQ(link.GetLabel(), L"");
    EXPECT_GT(link.GetLinkRect().right, 100) << "measured from the target text";
    EXPECT_GT(CountPixels(window, link.GetLinkColour()), 20) << "the target is shown";
    ASSERT_NE(link.GetTooltip(), nullptr) << "a tooltip with the target";

    // Enter navigates. WaitForFile keeps pumping messages while the script runs.
    SendMessageW(window, WM_CHAR, VK_RETURN, 0);
    EXPECT_TRUE(WaitForFile(marker)) << "the shell opened the target";
    EXPECT_TRUE(link.IsVisited());
    EXPECT_GT(CountPixels(window, link.GetVisitedColour()), 20) << "drawn as visited";
}

TEST_F(HyperLinkTest, AFailedOpenLeavesTheLinkUnvisited)
{
    CHyperLinkIcon link;
    HWND window = MakeStatic(L"Nowhere");
    ASSERT_TRUE(link.SubclassWindow(window));
    // A path that does not exist: Navigate reports failure, and the link stays unvisited.
    link.SetHyperLink(L"C:\\no\\such\\folder\\file.xjnnothing");
    EXPECT_FALSE(link.Navigate());
    EXPECT_FALSE(link.IsVisited());
    // A link that was never subclassed onto a window cannot navigate.
    CHyperLinkIcon empty;
    EXPECT_FALSE(empty.Navigate()) << "no window";
}

TEST_F(HyperLinkTest, CursorIsAHandOnlyOverAnActiveLink)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information");
    PointAt(window, 30, 6);
    // Returning TRUE from WM_SETCURSOR tells the system the link has set the cursor itself.
    EXPECT_EQ(SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    // Reset to the arrow first, so a hand after the move can only come from the link.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(30, 6));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    SetCursorPos(1270, 1010);
    PumpMessages(2);

    // Without a target and without the command style the text is only text.
    CHyperLinkIcon plain;
    // A second static below the first, with its own id 1348.
    HWND plainWindow = dialog->AddControl(L"STATIC", L"Plain", 0, 20, 60, 200, 20, 1348);
    ASSERT_TRUE(plain.SubclassWindow(plainWindow));
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(plainWindow, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(HyperLinkTest, FocusFrameAroundTheTextWhenFocusedTabStop)
{
    CHyperLinkIcon link;
    HWND window = MakePopupLink(link, L"More information", WS_TABSTOP);
    Dib before(200, 20);
    PrintClient(window, before);
    SetFocus(window);
    Dib focused(200, 20);
    PrintClient(window, focused);
    const RECT rect = link.GetLinkRect();
    // The dotted frame inverts every other pixel of the link rectangle's edges.
    for (int x = rect.left; x < rect.right; ++x)
    {
        const COLORREF plain = before.At(x, rect.top);
        // XOR with 0xFFFFFF inverts all three colour bytes. Which pixels are inverted alternates
        // with x + top.
        ASSERT_EQ(focused.At(x, rect.top), (x + rect.top) % 2 ? plain ^ 0xFFFFFF : plain) << x;
    }
    EXPECT_EQ(focused.At(5, 5), before.At(5, 5)) << "the icon has no frame";
}

TEST_F(HyperLinkTest, CentredTextAndHiddenIcon)
{
    CHyperLinkIcon link;
    HWND window = MakeStatic(L"Centred");
    ASSERT_TRUE(link.SubclassWindow(window));
    ASSERT_TRUE(link.SetIcon(m_icon, 16, 16));
    link.SetIconFlags(true, false);
    link.SetIconPosition(2, 10, 30, 0);
    const RECT rect = link.GetLinkRect();
    // The text's left edge is the 30 given to SetIconPosition, not the icon width plus a gap.
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ((rect.top + rect.bottom) / 2, 10 + 8) << "centred on the reference plus half the icon";
    EXPECT_GT(CountPixels(window, kIconColour), 100);
    // Hiding the icon must leave none of its colour in the control.
    link.SetShowIcon(false);
    EXPECT_EQ(CountPixels(window, kIconColour), 0);
}

TEST_F(HyperLinkTest, MissingIconResourceLeavesTheTextAtItsLeft)
{
    CHyperLinkIcon link;
    HWND window = MakeStatic(L"Text");
    ASSERT_TRUE(link.SubclassWindow(window));
    link.SetIconFlags(false, true);
    link.SetIconPosition(0, 0, 5, 0);
    // 64998 names no icon resource and a null handle is no icon. Both calls fail, so the text
    // starts at 0.
    EXPECT_FALSE(link.SetIcon(64998u, 16));
    EXPECT_FALSE(link.SetIcon(static_cast<HICON>(nullptr), 16, 16));
    EXPECT_EQ(link.GetLinkRect().left, 0) << "measured by the plain link";
}

TEST_F(HyperLinkTest, UnderlineOnlyWhileHoveringWithThatStyle)
{
    CHyperLink link;
    HWND window = MakeStatic(L"Underline");
    ASSERT_TRUE(link.SubclassWindow(window));
    link.SetHyperLink(L"C:\\nothing");
    // Drawn with the style from before the change, where the underline is always on, so it holds
    // more link-coloured pixels than the plain image.
    Dib underlined(200, 20);
    PrintClient(window, underlined);
    // With underline-on-hover, the underline appears only while hovering. The hovered image must
    // then have exactly the ink of the always-underlined one.
    link.SetLinkExtendedStyle(kLinkUnderlineHover);
    Dib plain(200, 20);
    PrintClient(window, plain);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(link.IsHovering());
    Dib hovered(200, 20);
    PrintClient(window, hovered);
    int plainInk = 0, underlinedInk = 0, hoveredInk = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x)
        {
            plainInk += plain.At(x, y) == link.GetLinkColour();
            underlinedInk += underlined.At(x, y) == link.GetLinkColour();
            hoveredInk += hovered.At(x, y) == link.GetLinkColour();
        }
    EXPECT_LT(plainInk, underlinedInk);
    EXPECT_EQ(hoveredInk, underlinedInk);
}

TEST_F(HyperLinkTest, TooltipCarriesTheTargetUnlessSwitchedOff)
{
    CHyperLink link;
    HWND window = MakeStatic(L"Tip");
    ASSERT_TRUE(link.SubclassWindow(window));
    link.SetHyperLink(L"C:\\target.txt");
    HWND tooltip = link.GetTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    // The tool is looked up by the link window and id 1, and its text is copied into the
    // 80-character buffer.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window;
    tool.uId = 1;
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, L"C:\\target.txt");
    // Setting the no-tooltip bit destroys the tooltip window itself, so the old handle no longer
    // names a window.
    link.SetLinkExtendedStyle(kLinkNoTooltip, kLinkNoTooltip);
    EXPECT_EQ(link.GetTooltip(), nullptr);
    EXPECT_FALSE(IsWindow(tooltip));
}

TEST_F(HyperLinkTest, FontMessagesReplaceTheNormalFont)
{
    CHyperLinkIcon link;
    HWND window = MakeStatic(L"Fonts");
    ASSERT_TRUE(link.SubclassWindow(window));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), m_font);
    HFONT bigger = CreateFontW(20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    const LONG widthBefore = link.GetLinkRect().right;
    // WM_SETFONT replaces the normal font and the text is measured again. The link font is derived
    // from the new one, underlined and of the same height, 20.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(bigger), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), bigger);
    EXPECT_GT(link.GetLinkRect().right, widthBefore) << "measured again in the new font";
    LOGFONTW description{};
    GetObjectW(link.GetLinkFont(), sizeof description, &description);
    EXPECT_TRUE(description.lfUnderline);
    EXPECT_EQ(description.lfHeight, 20);
    // Clears the dialog before deleting the bold font, so no control still holds it.
    dialog->Clear();
    DeleteObject(bigger);
}

TEST(LinkColoursFromRegistry, UserValuesReplaceTheDefaults)
{
    {
        // Read before LinkColourValues exists, so the values are whatever the registry holds; blue
        // and purple are expected.
        LinkColours defaults = ReadLinkColours();
        EXPECT_EQ(defaults.link, RGB(0, 0, 255));
        EXPECT_EQ(defaults.visited, RGB(128, 0, 128));
    }
    LinkColourValues values;
    // Colours are stored as "r,g,b" decimal strings.
    values.link.SetString(L"10,20,30");
    values.visited.SetString(L"40,50,60");
    LinkColours colours = ReadLinkColours();
    EXPECT_EQ(colours.link, RGB(10, 20, 30));
    EXPECT_EQ(colours.visited, RGB(40, 50, 60));

    // A string that does not parse and a DWORD where a string is expected each fall back to the
    // default for that colour only.
    values.link.SetString(L"garbage");
    values.visited.SetDword(0x123456);
    colours = ReadLinkColours();
    EXPECT_EQ(colours.link, RGB(0, 0, 255)) << "malformed text";
    EXPECT_EQ(colours.visited, RGB(128, 0, 128)) << "wrong value type";
}

TEST_F(HyperLinkTest, SubclassingTakesTheUsersLinkColour)
{
    LinkColourValues values;
    // The value is set before subclassing, where the link picks up the user's colour.
    values.link.SetString(L"0,120,0");
    CHyperLinkIcon link;
    HWND window = MakeStatic(L"Green");
    ASSERT_TRUE(link.SubclassWindow(window));
    EXPECT_EQ(link.GetLinkColour(), RGB(0, 120, 0));
    link.SetHyperLink(L"C:\\x");
    EXPECT_GT(CountPixels(window, RGB(0, 120, 0)), 10);
}
