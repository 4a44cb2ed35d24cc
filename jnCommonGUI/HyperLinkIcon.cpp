/*
 * Draws a link as an icon followed by its text. The icon is either loaded from artwork and owned,
 * or borrowed; it is drawn at m_iconLeft and m_top. Each setter that changes size or placement
 * calls CalcLinkRect once the window exists, so the text rectangle follows the icon. DoPaint draws
 * the background, the icon, an optional focus frame and then the text. Hover callbacks reach the
 * parent as WM_NOTIFY. The accessible server sees each message before the base link does, and its
 * default action comes back as a posted private message.
 */
#include "jnCommonGUI/HyperLinkIcon.h"

#include "base/DpiScale.h"
#include "jnCommonGUI/Artwork.h"

#include "jnCommonGUI/Imaging.h"
#include "jnCommonGUI/LinkColours.h"
#include "winframe/ModuleInstance.h"
#include "winframe/SystemColours.h"

CHyperLinkIcon::CHyperLinkIcon() = default;

CHyperLinkIcon::~CHyperLinkIcon() = default;

bool CHyperLinkIcon::SubclassWindow(HWND control)
{
    // The base link is given the colours read at the moment of subclassing; later
    // SetLinkFontAndColour calls override the normal and disabled ones.
    return CHyperLink::SubclassWindow(control, ReadLinkColours());
}

void CHyperLinkIcon::ReleaseIcon()
{
    // Resetting m_ownedIcon destroys only an icon this link loaded; a borrowed icon lives on in
    // m_icon alone, so clearing m_icon is enough for it.
    m_ownedIcon.Reset();
    m_icon = nullptr;
    m_iconWidth = 0;
    m_iconHeight = 0;
}

bool CHyperLinkIcon::SetIcon(UINT id, BYTE edge96)
{
    // The recorded width and height are the scaled edge, while the loader is given the 96 DPI edge
    // and the resolution and scales on its own.
    const BYTE edge = static_cast<BYTE>(ScaleToDpi(edge96, m_dpi));
    return TakeIcon(LoadArtworkIcon(id, edge96, m_dpi), true, edge, edge);
}

bool CHyperLinkIcon::SetIcon(HICON icon, BYTE width, BYTE height)
{
    return TakeIcon(icon, false, width, height);
}

bool CHyperLinkIcon::TakeIcon(HICON icon, bool owned, BYTE width, BYTE height)
{
    // Releasing first means a null icon leaves the link with no icon at all, and CalcLinkRect then
    // falls back to the plain link's rectangle.
    ReleaseIcon();
    if (icon)
    {
        m_icon = icon;
        // Only resource icons are adopted by m_ownedIcon; a borrowed one is never destroyed here.
        if (owned)
            m_ownedIcon.Reset(icon);
        m_iconWidth = width;
        m_iconHeight = height;
    }
    // Before subclassing there is no window to measure, so the rectangle is placed later.
    if (m_hWnd)
        CalcLinkRect();
    return icon != nullptr;
}

void CHyperLinkIcon::SetIconFlags(bool centreVertically, bool shiftTextByIconWidth)
{
    m_centreVertically = centreVertically;
    m_shiftTextByIconWidth = shiftTextByIconWidth;
    if (m_hWnd)
        CalcLinkRect();
}

void CHyperLinkIcon::SetIconPosition(int iconLeft, int centringReference, int textLeft, int top)
{
    m_iconLeft = iconLeft;
    m_centringReference = centringReference;
    m_textLeft = textLeft;
    m_top = top;
    if (m_hWnd)
        CalcLinkRect();
}

void CHyperLinkIcon::SetHoverColour(bool use, COLORREF colour)
{
    m_useHoverColour = use;
    m_hoverColour = colour;
}

void CHyperLinkIcon::SetShowIcon(bool show)
{
    m_showIcon = show;
    if (m_hWnd)
        Repaint();
}

void CHyperLinkIcon::SetLinkFontAndColour(HFONT font, COLORREF linkColour, COLORREF disabledColour)
{
    SetLinkFont(font, false);
    SetLinkColour(linkColour);
    m_disabledColour = disabledColour;
    if (m_hWnd)
        CalcLinkRect();
}

void CHyperLinkIcon::CalcLinkRect()
{
    // Without an icon the base class places the text and the position fields are ignored.
    if (!m_icon)
    {
        CHyperLink::CalcLinkRect();
        return;
    }
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // For example, textLeft 4 with a 16-pixel icon and shifting on gives left 20, and the text may
    // wrap within the client width minus 20.
    const int left = m_textLeft + (m_shiftTextByIconWidth ? m_iconWidth : 0);
    const SIZE text = MeasureText(client.right - left);
    // Centring puts the text's middle at the icon's middle: reference 10, icon height 16 and text
    // height 14 give top 10 + 8 - 7 = 11.
    const int top = m_centreVertically ? m_centringReference + m_iconHeight / 2 - text.cy / 2 : m_top;
    SetLinkRect({left, top, left + text.cx, top + text.cy});
}

void CHyperLinkIcon::DoPaint(HDC dc)
{
    PaintBackground(dc);
    if (m_showIcon && m_icon)
        DrawIconEx(dc, m_iconLeft, m_top, m_icon, m_iconWidth, m_iconHeight, 0, nullptr, DI_NORMAL);
    SetBkMode(dc, TRANSPARENT);
    COLORREF colour = GetLinkColour();
    // Disabled wins over visited, and visited over hover; hover applies only when a hover colour
    // was enabled.
    if (!IsWindowEnabled(m_hWnd))
        colour = m_disabledColour;
    else if (IsVisited())
        colour = GetVisitedColour();
    else if (IsHovering() && m_useHoverColour)
        colour = m_hoverColour;
    SetTextColor(dc, RoleColour(IsWindowEnabled(m_hWnd) ? ColourRole::Link : ColourRole::DisabledText, colour));
    ScopedSelection select(dc, CurrentFont());
    const RECT& link = GetLinkRect();
    // The frame surrounds the text rectangle alone, not the icon, and only a focused tab stop
    // shows it.
    if (GetFocus() == m_hWnd && (GetWindowLongW(m_hWnd, GWL_STYLE) & WS_TABSTOP))
        DrawFocusFrame(dc, link, ScaleToDpi(1, m_dpi));
    const std::wstring& text = DisplayText();
    RECT area = link;
    // The text is drawn into a copy of the link rectangle, so DrawTextW cannot change the stored
    // one.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, TextAlignment() | DT_WORDBREAK);
}

void CHyperLinkIcon::SendHoverNotification(UINT code)
{
    NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID(m_hWnd)), code};
    SendMessageW(GetParent(m_hWnd), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void CHyperLinkIcon::OnHoverEnter()
{
    SendHoverNotification(kLinkHoverEnter);
}

void CHyperLinkIcon::OnHoverLeave()
{
    SendHoverNotification(kLinkHoverLeave);
}

bool CHyperLinkIcon::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Accessibility messages are answered before any link handling and never reach the base class.
    if (m_accessible.ProcessWindowMessage(window, message, wParam, lParam, result))
        return true;
    // The accessible object posts this message, so Navigate runs outside the screen reader's call.
    if (message == kLinkDefaultActionMessage)
    {
        Navigate();
        result = 0;
        return true;
    }
    return CHyperLink::ProcessWindowMessage(window, message, wParam, lParam, result);
}

AccessibleFacts CHyperLinkIcon::DescribeAccessible() const
{
    LinkConditions conditions;
    conditions.window = WindowConditionsOf(m_hWnd);
    conditions.visited = IsVisited();
    return LinkFacts(GetLabel(), GetHyperLink(), conditions);
}

// Followed once the screen reader's call has returned.
void CHyperLinkIcon::StartDefaultAction()
{
    PostMessageW(m_hWnd, kLinkDefaultActionMessage, 0, 0);
}
