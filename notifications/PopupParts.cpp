/*
 * Keeps, for each described slot, the looked-up text and the control it went into, so that
 * colouring, relayout and alerts all walk one list. LoadTexts must run before Init, which only
 * reads the captions and texts it stored; Relayout repeats the text setup and restrips the buttons
 * without taking them over again.
 */
#include "notifications/PopupParts.h"

#include "notifications/GUIObjects.h"
#include "notifications/PopupControls.h"
#include "notifications/PopupTextRoom.h"

void CPopupParts::LoadTexts()
{
    // A null first key means the pop-up has no push buttons; the second key is then never looked
    // up.
    if (m_description.buttons.firstKey)
    {
        m_firstCaption = PopupText(m_description.buttons.firstKey);
        m_secondCaption = PopupText(m_description.buttons.secondKey);
    }
    // Cleared so that a repeated Show does not duplicate the list; a slot without a key shows the
    // product caption.
    m_texts.clear();
    for (const PopupTextSlot& slot : m_description.texts)
        m_texts.push_back({&slot, slot.key ? PopupText(slot.key) : std::wstring(kProductCaption), nullptr});
}

void CPopupParts::Init(HWND dialog, UINT dpi)
{
    for (ShownText& shown : m_texts)
        InitText(dialog, dpi, shown);
    InitButtons(dialog, dpi);
}

void CPopupParts::Relayout(HWND dialog, UINT dpi)
{
    for (ShownText& shown : m_texts)
        InitText(dialog, dpi, shown);
    if (m_description.buttons.hiddenCloseButton)
        PlaceHiddenCloseButton(m_closeButton, dialog, dpi);
    if (m_description.buttons.firstKey)
        m_buttonsWhole = RestripPushButtons(m_firstButton, m_secondButton, dpi);
}

void CPopupParts::InitText(HWND dialog, UINT dpi, ShownText& shown)
{
    const CGUIObjects& gui = GUIObjects(dpi);
    const PopupTextSlot& slot = *shown.slot;
    HWND control = GetDlgItem(dialog, slot.control);
    switch (slot.kind)
    {
    case TextKind::Title:
        SetStaticText(control, shown.text, gui.GetArial18Bold());
        FitOneLineText(dialog, control, gui.GetArial16Bold());
        break;
    case TextKind::Lines:
        SetStaticText(control, shown.text, gui.GetArial14Bold());
        // The smaller Arial 13 bold is what MakeRoomForText falls back to before it resorts to an
        // ellipsis.
        MakeRoomForText(dialog, control, slot.givingControl ? GetDlgItem(dialog, slot.givingControl) : nullptr,
                        gui.GetArial13Bold());
        break;
    case TextKind::Plain:
        SetStaticText(control, shown.text, gui.GetArial14Bold());
        break;
    case TextKind::ScrollingPlain:
    case TextKind::ScrollingText:
        m_scrollingText.Attach(control);
        m_scrollingText.SetTextAndScrollBars(shown.text.c_str());
        SetControlFont(control, slot.kind == TextKind::ScrollingText ? gui.GetArial14() : gui.GetArial14Bold());
        break;
    }
    // Stored so that ColourStatic can match the control of a WM_CTLCOLORSTATIC back to its slot's
    // role.
    shown.window = control;
}

void CPopupParts::InitButtons(HWND dialog, UINT dpi)
{
    const PopupButtons& buttons = m_description.buttons;
    if (buttons.hiddenCloseButton)
        PrepareHiddenCloseButton(m_closeButton, dialog, dpi);
    // Without push buttons the buttons count as whole, so MissingPart reports nothing for them.
    m_buttonsWhole = !buttons.firstKey ||
                     PreparePushButtons(m_firstButton, m_firstCaption, m_secondButton, m_secondCaption, dialog, dpi);
}

HBRUSH CPopupParts::ColourStatic(HDC dc, HWND control) const
{
    // A null window is skipped, so a text not yet set up never matches a null control.
    for (const ShownText& shown : m_texts)
        if (shown.window && shown.window == control)
            return PaintOverArtwork(dc, TextRoleColour(shown.slot->role));
    return PaintOverArtwork(dc, std::nullopt);
}

AlertTexts CPopupParts::Alert() const
{
    AlertTexts alert;
    for (const ShownText& shown : m_texts)
    {
        // The last Title slot wins, Caption texts stay out of what screen readers hear, and every
        // other role joins the message in slot order.
        if (shown.slot->role == TextRole::Title)
            alert.title = shown.text;
        else if (shown.slot->role != TextRole::Caption)
            alert.message = JoinLines(alert.message, shown.text);
    }
    return alert;
}

const wchar_t* CPopupParts::MissingPart() const
{
    return m_buttonsWhole ? nullptr : kMissingButtonImages;
}
