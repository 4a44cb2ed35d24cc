/*
 * Paints the skin button. Paint fills the face from the current state's prepared image, clipped to
 * the button's region, or with system colours in high contrast. It then draws the icon, the
 * overlay icon, the caption, the second text and the focus frame, in that order. Images and
 * colours are chosen by ButtonStateIndex of m_state. PaintIcon can move the caption's left edge so
 * that PaintCaption starts the text after the icon.
 */
#include "jnCommonGUI/Imaging.h"

#include "base/DpiScale.h"
#include "jnCommonGUI/SkinButton.h"
#include "jnCommonGUI/SkinButtonTrace.h"
#include "logvane/include/Logvane.h"
#include "winframe/SystemColours.h"
#include "winframe/WindowText.h"

namespace {

// Gap in pixels between the icon and the caption when they are centred as one group; it is not
// scaled for the resolution.
constexpr int kIconTextGap = 4;

// High contrast: the system's button face, or its highlight on the focused button, framed in the
// button's text colour; no skin image.
void PaintContrastFace(HDC dc, const RECT& client, bool focused)
{
    ScopedBrush face(CreateSolidBrush(SystemColour(focused ? ColourRole::Highlight : ColourRole::ButtonFace)));
    FillRect(dc, &client, face.Get());
    ScopedBrush frame(CreateSolidBrush(SystemColour(focused ? ColourRole::HighlightText : ColourRole::ButtonText)));
    FrameRect(dc, &client, frame.Get());
}

// A text on the button: its skin colour, or in high contrast the colour that goes with its face.
COLORREF TextColour(COLORREF skin, bool focused)
{
    return RoleColour(focused ? ColourRole::HighlightText : ColourRole::ButtonText, skin);
}

} // namespace

void CSkinButton::Paint(HDC dc)
{
    // Leave a DC that a caller lent us (WM_PRINTCLIENT) as it came.
    ScopedDCState keepState(dc);
    // WM_GETFONT gives null when the button uses the system font, and then the DC keeps its
    // current font.
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    if (font)
    {
        const HGDIOBJ previous = SelectObject(dc, font);
        // A handle the DC cannot select gives null or HGDI_ERROR; painting goes on with the DC's
        // own font and only a trace records it.
        if (!previous || previous == HGDI_ERROR)
            WriteTraceEx(TRACE_ERROR, (L"Invalid font handle in button \"" + WindowText(m_hWnd)).c_str(),
                         kSkinButtonTraceSource, kSkinButtonFontFailedTraceLine);
    }

    RECT client{};
    GetClientRect(m_hWnd, &client);
    const std::wstring caption = WindowText(m_hWnd);
    const int index = ButtonStateIndex(m_state);
    // A state with no image index leaves the button unpainted; keepState still restores the DC.
    if (index < 0)
        return;

    if (HighContrastOn())
        PaintContrastFace(dc, client, (m_flags & FlagFocused) != 0);
    else if (HBITMAP image = m_stateImages[index].Get())
    {
        // A null region makes SelectClipRgn remove any clip, so the whole client is copied.
        SelectClipRgn(dc, m_clipRegion.Get());
        ScopedMemoryDC imageDC(dc);
        if (imageDC)
        {
            ScopedSelection select(imageDC.Get(), image);
            // Copies the client's size from the image's top-left corner without scaling, since the
            // state images are already made at the button's size.
            BitBlt(dc, 0, 0, client.right, client.bottom, imageDC.Get(), 0, 0, SRCCOPY);
        }
    }

    // A local copy, so PaintIcon can move its left edge for this paint without changing
    // m_captionRect.
    RECT captionRect = m_captionRect;
    if (m_icon)
        PaintIcon(dc, client, index, caption, captionRect);
    if (m_overlayIcon.Get())
        DrawIconEx(dc, m_overlayLeft, m_overlayTop, m_overlayIcon.Get(), m_overlayWidth, m_overlayHeight, 0, nullptr,
                   DI_NORMAL);
    if (!caption.empty())
        PaintCaption(dc, caption, index, captionRect, m_icon && m_iconBesideText);
    if (!m_secondText.empty())
        PaintSecondText(dc, client, index);

    // Example: with a focusInset of 3 on an 80x24 client, the frame runs from 3,3 to 77,21, and
    // its line width is ScaleToDpi(1, m_dpi).
    if ((m_flags & FlagFocused) && m_drawFocusFrame && !m_focusedShowsDefault)
    {
        RECT frame = client;
        InflateRect(&frame, -static_cast<int>(m_focusInset), -static_cast<int>(m_focusInset));
        DrawFocusFrame(dc, frame, ScaleToDpi(1, m_dpi));
    }
}

// Draws the icon; beside the text, it moves the caption's left edge behind the icon.
void CSkinButton::PaintIcon(HDC dc, const RECT& client, int stateIndex, const std::wstring& caption, RECT& captionRect)
{
    SIZE size{};
    // If the icon's size cannot be read, the icon is skipped and the caption rectangle is left
    // alone.
    if (!GetIconSize(m_icon, size))
        return;
    int left = m_iconLeft;
    if (m_iconBesideText)
    {
        RECT measured = captionRect;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, DT_CALCRECT | DT_NOPREFIX);
        const int group = size.cx + kIconTextGap + (measured.right - measured.left);
        // Example: a 16-pixel icon beside a 40-pixel caption, in a caption rectangle from 0 to
        // 100, makes a group of 16+4+40 = 60, so left = 50-30 = 20 and the caption then starts at
        // 20+16+4 = 40.
        left = (captionRect.left + captionRect.right) / 2 - group / 2;
    }
    // Example: a 16-pixel icon on a 24-pixel-high client is drawn at top 4.
    const int top = m_centreIconVertically ? (client.bottom - size.cy) / 2 : m_iconTop;
    if (stateIndex == ButtonStateIndex(StateDisabled) && !m_noGreyIcon)
        DrawGreyedIcon(dc, {left, top, left + size.cx, top + size.cy}, m_icon);
    else
        DrawIconEx(dc, left, top, m_icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    if (m_iconBesideText)
        captionRect.left = left + size.cx + kIconTextGap;
}

void CSkinButton::PaintCaption(HDC dc, const std::wstring& caption, int stateIndex, RECT captionRect,
                               bool iconBesideText)
{
    ScopedSelection selectFont(dc, reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColour(m_captionColours[stateIndex], (m_flags & FlagFocused) != 0));
    // Beside the icon, the left edge that PaintIcon set counts as fixed, so m_captionLeft is not
    // applied; otherwise a value of -1 keeps the style's horizontal alignment.
    const bool fixedLeft = iconBesideText || m_captionLeft != -1;
    const bool fixedTop = m_captionTop != -1;
    if (!iconBesideText && fixedLeft)
        captionRect.left = m_captionLeft;
    if (fixedTop)
        captionRect.top = m_captionTop;
    const UINT format = CaptionAlignment(GetWindowLongW(m_hWnd, GWL_STYLE), fixedLeft, fixedTop);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &captionRect, format | DT_NOPREFIX);
}

void CSkinButton::PaintSecondText(HDC dc, const RECT& client, int stateIndex)
{
    ScopedSelection selectFont(dc, m_secondTextFont);
    // With word breaking, the text stops 5 pixels short of the right edge; a single line runs to
    // the client's edge and DrawTextW clips it there.
    RECT area{m_secondTextLeft, m_secondTextTop, client.right - (m_secondTextWordBreak ? 5 : 0), client.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColour(m_secondTextColours[stateIndex], (m_flags & FlagFocused) != 0));
    DrawTextW(dc, m_secondText.c_str(), static_cast<int>(m_secondText.size()), &area,
              DT_NOPREFIX | (m_secondTextWordBreak ? DT_WORDBREAK : DT_SINGLELINE));
}
