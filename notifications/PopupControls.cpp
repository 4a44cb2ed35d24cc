#include "notifications/PopupControls.h"

#include "base/DpiScale.h"
#include "lang/Language.h"
#include "notifications/GUIObjects.h"
#include "res/resource.h"
#include "winframe/AcquisitionFaults.h"
#include "winframe/SystemColours.h"

std::wstring PopupText(const wchar_t* key)
{
    RefuseAllocationIfArmed();
    return Language::GetInstance()->GetString(key, L"XJNTrayNotifications");
}

void SetControlFont(HWND control, HFONT font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void SetStaticText(HWND control, const std::wstring& text, HFONT font)
{
    SetWindowTextW(control, text.c_str());
    SetControlFont(control, font);
}

namespace {

// The shared strips hold their frames one below the other, each the same height.
constexpr int kPushButtonFrames = 5;   // Normal, Hot, Pressed, Disabled, Focused
constexpr int kCloseButtonFrames = 3;  // Normal, Hot, Pressed
// At 96 DPI: the push buttons' unstretched edge and focus frame inset, the close button's place.
constexpr int kPushButtonBorder96 = 3;
constexpr int kPushButtonFocusInset96 = 2;
constexpr int kCloseButtonFromRight96 = 75;
constexpr int kCloseButtonTop96 = 7;
constexpr WORD kNoFocusFrame = 0xFFFF;

// One frame of a strip of frames stacked top to bottom: its edges come from the strip itself,
// which is drawn for a resolution whatever its height is there.
SIZE FrameOfStrip(HBITMAP strip, int frames)
{
    BITMAP facts = {};
    if (!strip || !GetObjectW(strip, sizeof(facts), &facts))
        return {};
    return {facts.bmWidth, facts.bmHeight / frames};
}

bool SetPushButtonStrip(CSkinButton& button, UINT dpi)
{
    button.SetDpi(dpi);
    HBITMAP strip = GUIObjects(dpi).GetButtonStrip();
    const SIZE frame = FrameOfStrip(strip, kPushButtonFrames);
    return button.SetBitmapStrip(strip, static_cast<WORD>(frame.cx), static_cast<WORD>(frame.cy),
                                 static_cast<WORD>(ScaleToDpi(kPushButtonBorder96, dpi)),
                                 static_cast<WORD>(ScaleToDpi(kPushButtonFocusInset96, dpi)), 0);
}

// One of the two push buttons; false when it is not whole.
bool PreparePushButton(CSkinButton& button, HWND dialog, int id, const std::wstring& caption, UINT dpi)
{
    const bool taken = button.SubclassWindow(GetDlgItem(dialog, id));
    const bool skinned = SetPushButtonStrip(button, dpi);
    SetWindowTextW(button.m_hWnd, caption.c_str());
    return taken && skinned;
}

} // namespace

bool PreparePushButtons(CSkinButton& first, const std::wstring& firstCaption, CSkinButton& second,
                        const std::wstring& secondCaption, HWND dialog, UINT dpi)
{
    const bool firstWhole = PreparePushButton(first, dialog, IDC_FIRST_BUTTON, firstCaption, dpi);
    const bool secondWhole = PreparePushButton(second, dialog, IDC_SECOND_BUTTON, secondCaption, dpi);
    return firstWhole && secondWhole;
}

bool RestripPushButtons(CSkinButton& first, CSkinButton& second, UINT dpi)
{
    const bool firstWhole = SetPushButtonStrip(first, dpi);
    const bool secondWhole = SetPushButtonStrip(second, dpi);
    return firstWhole && secondWhole;
}

const wchar_t* MissingSharedFont(UINT dpi)
{
    const CGUIObjects& gui = GUIObjects(dpi);
    if (!gui.GetArial18Bold() || !gui.GetArial14Bold() || !gui.GetArial14())
        return L"a shared font";
    return nullptr;
}

void PrepareHiddenCloseButton(CSkinButton& button, HWND dialog, UINT dpi)
{
    button.SubclassWindow(GetDlgItem(dialog, IDC_CLOSE_BUTTON));
    button.SetDrawFocusFrame(false);
    PlaceHiddenCloseButton(button, dialog, dpi);
    ShowWindow(button.m_hWnd, SW_HIDE);
}

void PlaceHiddenCloseButton(CSkinButton& button, HWND dialog, UINT dpi)
{
    button.SetDpi(dpi);
    HBITMAP strip = GUIObjects(dpi).GetCloseButtonStrip();
    const SIZE frame = FrameOfStrip(strip, kCloseButtonFrames);
    button.SetBitmapStrip(strip, static_cast<WORD>(frame.cx), static_cast<WORD>(frame.cy), 0, kNoFocusFrame, 1);
    RECT client = {};
    GetClientRect(dialog, &client);
    SetWindowPos(button.m_hWnd, nullptr, client.right - ScaleToDpi(kCloseButtonFromRight96, dpi),
                 ScaleToDpi(kCloseButtonTop96, dpi), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH PaintOverArtwork(HDC dc, std::optional<COLORREF> colour)
{
    // A text the description does not colour keeps its colour; high contrast takes the system's.
    SetTextColor(dc, RoleColour(ColourRole::WindowText, colour ? *colour : GetTextColor(dc)));
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
}
