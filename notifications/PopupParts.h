#pragma once
#include "jnCommonGUI/AccessibleFacts.h"
#include "jnCommonGUI/ScrollEdit.h"
#include "jnCommonGUI/SkinButton.h"
#include "notifications/PopupDescription.h"

#include <string>
#include <vector>

// The texts and buttons a pop-up's description gives it: looked up in the language table, set
// into the controls with their fonts and the room they need, and coloured by their roles.
class CPopupParts
{
public:
    explicit CPopupParts(const PopupDescription& description) : m_description(description) {}
    CPopupParts(const CPopupParts&) = delete;
    CPopupParts& operator=(const CPopupParts&) = delete;

    // Before the window is made: the first lookup of the process reads the language file.
    void LoadTexts();
    // The texts in the description's order, then the close button, then the push buttons, in the
    // shared fonts and strips for dpi.
    void Init(HWND dialog, UINT dpi);
    // After the layout for another dpi: the texts fitted again in its fonts, the buttons' strips
    // and the close button's place for it.
    void Relayout(HWND dialog, UINT dpi);
    // WM_CTLCOLORSTATIC: a described text in its role's colour, any other static in the DC's;
    // always transparent with the hollow brush, so the artwork shows through.
    HBRUSH ColourStatic(HDC dc, HWND control) const;
    // The title, and the warning and body texts below it, for screen readers.
    AlertTexts Alert() const;
    // What of the parts could not be made, or null.
    const wchar_t* MissingPart() const;

private:
    struct ShownText
    {
        const PopupTextSlot* slot;
        std::wstring text;
        HWND window;
    };

    void InitText(HWND dialog, UINT dpi, ShownText& shown);
    void InitButtons(HWND dialog, UINT dpi);

    const PopupDescription& m_description;
    std::vector<ShownText> m_texts;
    CScrollEdit m_scrollingText;
    std::wstring m_firstCaption;
    std::wstring m_secondCaption;
    CSkinButton m_firstButton;
    CSkinButton m_secondButton;
    CSkinButton m_closeButton;
    bool m_buttonsWhole = false;
};
