#include "notifications/PopupControls.h"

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

// One of the two push buttons; false when it is not whole.
bool PreparePushButton(CSkinButton& button, HWND dialog, int id, const std::wstring& caption)
{
    const bool taken = button.SubclassWindow(GetDlgItem(dialog, id));
    const bool skinned = button.SetBitmapStrip(GUIObjects().GetButtonStrip(), 18, 21, 3, 2, 0);
    SetWindowTextW(button.m_hWnd, caption.c_str());
    return taken && skinned;
}

} // namespace

bool PreparePushButtons(CSkinButton& first, const std::wstring& firstCaption, CSkinButton& second,
                        const std::wstring& secondCaption, HWND dialog)
{
    const bool firstWhole = PreparePushButton(first, dialog, IDC_FIRST_BUTTON, firstCaption);
    const bool secondWhole = PreparePushButton(second, dialog, IDC_SECOND_BUTTON, secondCaption);
    return firstWhole && secondWhole;
}

const wchar_t* MissingSharedFont()
{
    const CGUIObjects& gui = GUIObjects();
    if (!gui.GetArial18Bold() || !gui.GetArial14Bold() || !gui.GetArial14())
        return L"a shared font";
    return nullptr;
}

void PrepareHiddenCloseButton(CSkinButton& button, HWND dialog)
{
    button.SubclassWindow(GetDlgItem(dialog, IDC_CLOSE_BUTTON));
    button.SetBitmapStrip(GUIObjects().GetCloseButtonStrip(), 39, 17, 0, 0xFFFF, 1);
    button.SetDrawFocusFrame(false);
    RECT client = {};
    GetClientRect(dialog, &client);
    SetWindowPos(button.m_hWnd, nullptr, client.right - 75, 7, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(button.m_hWnd, SW_HIDE);
}

HBRUSH PaintOverArtwork(HDC dc, std::optional<COLORREF> colour)
{
    // A text the description does not colour keeps its colour; high contrast takes the system's.
    SetTextColor(dc, RoleColour(ColourRole::WindowText, colour ? *colour : GetTextColor(dc)));
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
}
