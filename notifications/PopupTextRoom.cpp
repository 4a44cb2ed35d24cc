#include "notifications/PopupTextRoom.h"

#include "notifications/TextRoom.h"
#include "winframe/WindowText.h"

#include <commctrl.h>

#include <string>

namespace {

// The control below keeps a usable picture: at least this part of its height.
constexpr int kGivingKeepsDivisor = 2;
constexpr wchar_t kEllipsis[] = L"\u2026";
// Wide enough for the whole text in a few lines, narrow enough to stay beside the pop-up.
constexpr int kTooltipWidth = 300;
constexpr int kFitsNoHeight = 1 << 20;  // far beyond any pop-up

RECT ChildRect(HWND dialog, HWND child)
{
    RECT rect = {};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The height the text needs wrapped at the width; a word wider than that (DrawTextW does not break
// it) makes the text fit no height.
int NeededHeight(HWND control, HFONT font, const std::wstring& text, int width)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    RECT needed = {0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return needed.right - needed.left > width ? kFitsNoHeight : needed.bottom - needed.top;
}

// The top of the nearest control below the text that shares some of its columns, else the
// dialog's bottom. Hidden ones count: a pop-up draws its countdown icon in a hidden one's place.
int NextTopBelow(HWND dialog, HWND text, const RECT& textRect)
{
    RECT client = {};
    GetClientRect(dialog, &client);
    int nextTop = client.bottom;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (child == text)
            continue;
        const RECT rect = ChildRect(dialog, child);
        if (rect.top >= textRect.bottom && rect.left < textRect.right && rect.right > textRect.left &&
            rect.top < nextTop)
            nextTop = rect.top;
    }
    return nextTop;
}

void SetHeight(HWND control, const RECT& rect, int top, int height)
{
    SetWindowPos(control, nullptr, rect.left, top, rect.right - rect.left, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

// A tooltip over the text with its whole wording; the dialog owns it, so it goes with the dialog.
void AddWholeTextTooltip(HWND dialog, HWND text, const std::wstring& whole)
{
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                               reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)), nullptr);
    if (!tip)
        return;
    // A static lets the mouse through to the dialog unless it notifies.
    SetWindowLongW(text, GWL_STYLE, GetWindowLongW(text, GWL_STYLE) | SS_NOTIFY);
    TTTOOLINFOW tool = {};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(text);
    tool.lpszText = const_cast<wchar_t*>(whole.c_str());
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, kTooltipWidth);
}

void EndInEllipsis(HWND text, HFONT font, const std::wstring& whole, int width, int height)
{
    const size_t kept = LongestFittingLength(whole.size(), [&](size_t length) {
        return NeededHeight(text, font, whole.substr(0, length) + kEllipsis, width) <= height;
    });
    SetWindowTextW(text, (whole.substr(0, kept) + kEllipsis).c_str());
}

} // namespace

void MakeRoomForText(HWND dialog, HWND text, HWND giving, HFONT smaller)
{
    const RECT textRect = ChildRect(dialog, text);
    const int width = textRect.right - textRect.left;
    const std::wstring whole = WindowText(text);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0));

    TextRoomInput input;
    input.height = textRect.bottom - textRect.top;
    input.needed = NeededHeight(text, font, whole, width);
    if (input.needed <= input.height)
        return;  // the template's layout stays wherever the text fits
    input.neededSmaller = NeededHeight(text, smaller, whole, width);
    input.freeBelow = NextTopBelow(dialog, text, textRect) - textRect.bottom;
    RECT givingRect = {};
    if (giving)
    {
        givingRect = ChildRect(dialog, giving);
        input.belowHeight = givingRect.bottom - givingRect.top;
        input.belowLeast = (input.belowHeight + kGivingKeepsDivisor - 1) / kGivingKeepsDivisor;
    }
    const TextRoomPlan plan = PlanTextRoom(input);
    SetHeight(text, textRect, textRect.top, plan.height);
    if (giving && plan.belowShift)
        SetHeight(giving, givingRect, givingRect.top + plan.belowShift, input.belowHeight - plan.belowShift);
    if (plan.smallerFont)
        SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(smaller), TRUE);
    if (plan.ellipsis)
    {
        EndInEllipsis(text, smaller, whole, width, plan.height);
        AddWholeTextTooltip(dialog, text, whole);
    }
}

void FitOneLineText(HWND dialog, HWND text, HFONT smaller)
{
    RECT client = {};
    GetClientRect(text, &client);
    const std::wstring whole = WindowText(text);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0));
    if (NeededHeight(text, font, whole, client.right) <= client.bottom)
        return;  // one line in the control's own font
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(smaller), TRUE);
    if (NeededHeight(text, smaller, whole, client.right) <= client.bottom)
        return;
    EndInEllipsis(text, smaller, whole, client.right, client.bottom);
    AddWholeTextTooltip(dialog, text, whole);
}
