/*
 * Makes a subclassed static control into a link that paints its own text and, on a click, Enter or
 * Space, either notifies its parent or opens its target through the shell. Changing the label,
 * target, font or style recomputes m_linkRect, the clickable area, and rebuilds the tooltip, whose
 * one tool covers that rectangle. Mouse moves track hovering and ask for WM_MOUSELEAVE; a button
 * press inside the link captures the mouse, and a release inside navigates. An underlined copy of
 * the normal font is made and owned unless a link font was given from outside.
 */
#include "winframe/HyperLink.h"

#include "winframe/ModuleInstance.h"
#include "winframe/PaintWindow.h"
#include "winframe/SystemColours.h"
#include "winframe/WindowText.h"

#include <algorithm>
#include <commctrl.h>
#include <shellapi.h>

namespace {

// A static's type lives in its low style bits, so it is tested by masking and comparing rather
// than as one flag.
constexpr LONG kOwnerDrawnStatic = 0x0D;

// A copy of the font with an underline, owned by the caller.
HFONT MakeUnderlinedFont(HFONT font)
{
    // When the font cannot be described, null comes back, and CurrentFont then draws with the
    // normal font.
    LOGFONTW description{};
    if (!GetObjectW(font, sizeof description, &description))
        return nullptr;
    description.lfUnderline = TRUE;
    return CreateFontIndirectW(&description);
}

} // namespace

// Default link colours until SubclassWindow is given others.
CHyperLink::CHyperLink()
{
    const LinkColours colours;
    m_linkColour = colours.link;
    m_visitedColour = colours.visited;
}

CHyperLink::~CHyperLink()
{
    // The tooltip is created lazily in UpdateTooltip; WM_DESTROY usually destroys it and clears
    // the handle first.
    if (m_tooltip && IsWindow(m_tooltip))
        DestroyWindow(m_tooltip);
}

bool CHyperLink::SubclassWindow(HWND control, const LinkColours& colours)
{
    if (!CWindowSubclass::SubclassWindow(control))
        return false;
    m_linkColour = colours.link;
    m_visitedColour = colours.visited;
    // A static control lets the pointer through to its parent unless it notifies.
    SetWindowLongW(m_hWnd, GWL_STYLE, GetWindowLongW(m_hWnd, GWL_STYLE) | SS_NOTIFY);
    // A label set before subclassing is kept; otherwise the control's own text becomes the label.
    if (m_label.empty())
        m_label = WindowText(m_hWnd);
    // The static itself is asked, because this class's WM_GETFONT answers m_normalFont, which is
    // not set yet.
    HFONT font = reinterpret_cast<HFONT>(CallDefaultProc(WM_GETFONT, 0, 0));
    UseNormalFont(font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    UpdateTooltip();
    return true;
}

DWORD CHyperLink::SetLinkExtendedStyle(DWORD style, DWORD mask)
{
    const DWORD previous = m_extendedStyle;
    // A zero mask replaces the whole style; otherwise only the masked bits change: previous 0x03,
    // style 0x04, mask 0x04 gives 0x07.
    m_extendedStyle = mask ? (m_extendedStyle & ~mask) | (style & mask) : style;
    UpdateTooltip();
    if (m_hWnd)
        Repaint();
    return previous;
}

void CHyperLink::SetLabel(const wchar_t* label)
{
    // Null is stored as empty; without a window the label is only kept, and SubclassWindow
    // measures it later.
    m_label = label ? label : L"";
    if (!m_hWnd)
        return;
    CalcLinkRect();
    UpdateTooltip();
}

void CHyperLink::SetHyperLink(const wchar_t* target)
{
    m_target = target ? target : L"";
    if (!m_hWnd)
        return;
    CalcLinkRect();
    UpdateTooltip();
}

bool CHyperLink::Navigate()
{
    if (!m_hWnd)
        return false;
    HWND parent = GetParent(m_hWnd);
    const int id = GetDlgCtrlID(m_hWnd);
    // The notify style is checked first and needs all its bits; then any command bit sends
    // WM_COMMAND with the control as lParam.
    if ((m_extendedStyle & kLinkNotifyButton) == kLinkNotifyButton)
    {
        NMHDR header{m_hWnd, static_cast<UINT_PTR>(id), static_cast<UINT>(NM_CLICK)};
        SendMessageW(parent, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header));
        return true;
    }
    if (m_extendedStyle & kLinkCommandButton)
    {
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(m_hWnd));
        return true;
    }
    if (m_target.empty())
        return false;
    // ShellExecuteW answers a value above 32 on success; a failure leaves the link unvisited.
    const auto opened = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", m_target.c_str(), nullptr, nullptr,
                                                                SW_SHOWNORMAL));
    if (opened <= 32)
        return false;
    m_visited = true;
    Repaint();
    return true;
}

UINT CHyperLink::TextAlignment() const
{
    const LONG style = GetWindowLongW(m_hWnd, GWL_STYLE);
    if ((style & kOwnerDrawnStatic) == kOwnerDrawnStatic)
        return DT_LEFT;
    if (style & SS_CENTER)
        return DT_CENTER;
    if (style & SS_RIGHT)
        return DT_RIGHT;
    return DT_LEFT;
}

SIZE CHyperLink::MeasureText(int maxWidth) const
{
    const std::wstring& text = DisplayText();
    // No DC or empty text gives 0 x 0; a width below 1 is raised to 1 so that DT_WORDBREAK has
    // room to measure.
    ScopedWindowDC dc(m_hWnd);
    if (!dc || text.empty())
        return {0, 0};
    ScopedSelection select(dc.Get(), m_linkFont ? m_linkFont : m_normalFont);
    RECT area{0, 0, std::max(maxWidth, 1), 0};
    DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &area, DT_CALCRECT | DT_WORDBREAK);
    return {area.right - area.left, area.bottom - area.top};
}

void CHyperLink::CalcLinkRect()
{
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // An owner-drawn static's link covers its whole client area.
    if ((GetWindowLongW(m_hWnd, GWL_STYLE) & kOwnerDrawnStatic) == kOwnerDrawnStatic)
    {
        SetLinkRect(client);
        return;
    }
    // The client's left is 0, so its right is the width: a 200-pixel client with 80-pixel centred
    // text gives {60, 0, 140, height}.
    const SIZE text = MeasureText(client.right);
    int left = 0;
    const UINT alignment = TextAlignment();
    if (alignment == DT_CENTER)
        left = (client.right - text.cx) / 2;
    else if (alignment == DT_RIGHT)
        left = client.right - text.cx;
    SetLinkRect({left, 0, left + text.cx, text.cy});
}

void CHyperLink::SetLinkRect(const RECT& rect)
{
    m_linkRect = rect;
    UpdateTooltip();
}

HFONT CHyperLink::CurrentFont() const
{
    // With kLinkUnderlineHover the link font is used only while the pointer hovers.
    if (!m_linkFont || ((m_extendedStyle & kLinkUnderlineHover) && !m_hovering))
        return m_normalFont;
    return m_linkFont;
}

void CHyperLink::SetLinkFont(HFONT font, bool owned)
{
    // Only an owned font goes into m_ownedLinkFont; a caller's font is kept by handle alone.
    m_ownedLinkFont.Reset(owned ? font : nullptr);
    m_linkFont = font;
}

void CHyperLink::UseNormalFont(HFONT font)
{
    m_normalFont = font;
    // Only a link font of our own follows the normal font; one given to us stays.
    if (m_ownedLinkFont || !m_linkFont)
        SetLinkFont(MakeUnderlinedFont(font), true);
    CalcLinkRect();
}

void CHyperLink::PaintBackground(HDC dc)
{
    HWND parent = GetParent(m_hWnd);
    if (!parent)
        return;
    // The parent's WM_CTLCOLORSTATIC brush is used so the background matches it; no parent or a
    // null brush leaves the background unpainted.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_hWnd)));
    if (!brush)
        return;
    RECT client{};
    GetClientRect(m_hWnd, &client);
    FillRect(dc, &client, brush);
}

void CHyperLink::DoPaint(HDC dc)
{
    PaintBackground(dc);
    SetBkMode(dc, TRANSPARENT);
    COLORREF colour = RoleColour(ColourRole::Link, m_visited ? m_visitedColour : m_linkColour);
    // A disabled link is grey, visited or not.
    if (!IsWindowEnabled(m_hWnd))
        colour = GetSysColor(COLOR_GRAYTEXT);
    SetTextColor(dc, colour);
    ScopedSelection select(dc, CurrentFont());
    const std::wstring& text = DisplayText();
    RECT area = m_linkRect;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, TextAlignment() | DT_WORDBREAK);
    // The focus rectangle appears only when the link has focus and is a tab stop.
    if (GetFocus() == m_hWnd && (GetWindowLongW(m_hWnd, GWL_STYLE) & WS_TABSTOP))
        DrawFocusRect(dc, &m_linkRect);
}

void CHyperLink::Paint(HDC dc)
{
    // The DC's state is restored after drawing, so the selected font, colour and mode do not stay
    // in a DC that belongs to the caller, as with WM_PRINTCLIENT.
    ScopedDCState keepState(dc);
    DoPaint(dc);
}

void CHyperLink::Repaint()
{
    // The parent's area under the control is redrawn first, then the control, both at once through
    // UpdateWindow.
    HWND parent = GetParent(m_hWnd);
    if (parent)
    {
        RECT area{};
        GetWindowRect(m_hWnd, &area);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
        InvalidateRect(parent, &area, TRUE);
        UpdateWindow(parent);
    }
    InvalidateRect(m_hWnd, nullptr, TRUE);
    UpdateWindow(m_hWnd);
}

void CHyperLink::UpdateTooltip()
{
    if (!m_hWnd)
        return;
    // The tip shows the target, or the label when there is no target; with neither, the tooltip is
    // destroyed.
    const std::wstring& tip = m_target.empty() ? m_label : m_target;
    if ((m_extendedStyle & kLinkNoTooltip) || tip.empty())
    {
        if (m_tooltip)
            DestroyWindow(m_tooltip);
        m_tooltip = nullptr;
        return;
    }
    if (!m_tooltip)
    {
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
        // Created on first need, owned by the link; if creation fails, nothing is shown until a
        // later update tries again.
        m_tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, ModuleInstance(),
                                    nullptr);
        if (!m_tooltip)
            return;
    }
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = m_hWnd;
    tool.uId = 1;
    // Tool 1 is deleted and added again, so its rectangle and text follow the current link
    // rectangle and tip.
    SendMessageW(m_tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    tool.rect = m_linkRect;
    tool.hinst = nullptr;
    tool.lpszText = const_cast<wchar_t*>(tip.c_str());
    SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool CHyperLink::IsActive() const
{
    // Only an active link shows the hand cursor and claims WM_SETCURSOR.
    return !m_target.empty() || (m_extendedStyle & kLinkCommandButton);
}

bool CHyperLink::PointInLink(LPARAM lParam) const
{
    // The casts to short keep negative coordinates, which arrive while the mouse is captured:
    // 0xFFF6 becomes -10.
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&m_linkRect, point) != FALSE;
}

void CHyperLink::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (m_tooltip)
    {
        // The tooltip sees mouse moves only when they are relayed to it.
        MSG relayed{m_hWnd, WM_MOUSEMOVE, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
        SendMessageW(m_tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    const bool inside = PointInLink(lParam);
    if (inside && !m_hovering)
    {
        m_hovering = true;
        Repaint();
        OnHoverEnter();
        // Leave notification is requested only once hovering starts; leaving through a move
        // cancels that request before EndHover.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, 0};
        TrackMouseEvent(&track);
    }
    else if (!inside && m_hovering)
    {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_CANCEL, m_hWnd, 0};
        TrackMouseEvent(&track);
        EndHover();
    }
    if (inside && IsActive())
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
}

void CHyperLink::EndHover()
{
    // A leave can be reported twice (a move outside, then WM_MOUSELEAVE): report it once.
    if (!m_hovering)
        return;
    m_hovering = false;
    Repaint();
    OnHoverLeave();
}

bool CHyperLink::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    case WM_PAINT:
        PaintWindow(m_hWnd, reinterpret_cast<HDC>(wParam), [this](HDC dc) { Paint(dc); });
        result = 0;
        return true;
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        return false;
    case WM_MOUSELEAVE:
        EndHover();
        return false;
    case WM_SETCURSOR:
    {
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(m_hWnd, &point);
        // Answering TRUE keeps the hand cursor set in OnMouseMove from being replaced by the class
        // cursor.
        if (IsActive() && PtInRect(&m_linkRect, point))
        {
            result = TRUE;
            return true;
        }
        return false;
    }
    case WM_LBUTTONDOWN:
        if (PointInLink(lParam))
        {
            SetFocus(m_hWnd);
            // Capture makes the button-up arrive even outside the control; navigation needs the
            // release inside the link as well.
            SetCapture(m_hWnd);
        }
        result = 0;
        return true;
    case WM_LBUTTONUP:
        if (GetCapture() == m_hWnd)
        {
            ReleaseCapture();
            if (PointInLink(lParam))
                Navigate();
        }
        result = 0;
        return true;
    case WM_CHAR:
        if (wParam == VK_RETURN || wParam == VK_SPACE)
        {
            Navigate();
            result = 0;
            return true;
        }
        return false;
    case WM_GETDLGCODE:
        // Asks the dialog manager for character messages, which the WM_CHAR branch uses for Enter
        // and Space.
        result = DLGC_WANTCHARS;
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        // The focus rectangle and the grey colour depend on these states, so the link is redrawn.
        Repaint();
        result = 0;
        return true;
    case WM_SETFONT:
        // The static keeps the font too, for whoever draws it after us; we draw, so no redraw there.
        CallDefaultProc(WM_SETFONT, wParam, FALSE);
        UseNormalFont(wParam ? reinterpret_cast<HFONT>(wParam) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        if (LOWORD(lParam))
            Repaint();
        result = 0;
        return true;
    case WM_GETFONT:
        result = reinterpret_cast<LRESULT>(m_normalFont);
        return true;
    case WM_DESTROY:
        // The tooltip goes with the link's window, and the cleared handle keeps the destructor
        // from destroying it again.
        if (m_tooltip)
            DestroyWindow(m_tooltip);
        m_tooltip = nullptr;
        return false;
    default:
        return false;
    }
}
