#pragma once
#include "winframe/Owners.h"

#include <array>

// The fonts, brush, bitmaps, icon and button caption colours that every pop-up shares, made for
// one display resolution (the font heights in the names are those at 96 DPI). Borrowers never
// delete them. A handle that could not be made stays null.
class CGUIObjects
{
public:
    explicit CGUIObjects(UINT dpi);
    virtual ~CGUIObjects();
    CGUIObjects(const CGUIObjects&) = delete;
    CGUIObjects& operator=(const CGUIObjects&) = delete;

    HFONT GetArial13Bold() const { return m_arial13Bold.Get(); }
    HFONT GetArial14Bold() const { return m_arial14Bold.Get(); }
    HFONT GetArial14() const { return m_arial14.Get(); }
    HFONT GetArial15Bold() const { return m_arial15Bold.Get(); }
    HFONT GetArial16Bold() const { return m_arial16Bold.Get(); }
    HFONT GetArial18Bold() const { return m_arial18Bold.Get(); }
    HFONT GetArial22() const { return m_arial22.Get(); }
    HFONT GetTahoma11() const { return m_tahoma11.Get(); }
    HFONT GetTahoma13() const { return m_tahoma13.Get(); }
    HFONT GetTahoma13Bold() const { return m_tahoma13Bold.Get(); }
    HFONT GetTahoma13Underline() const { return m_tahoma13Underline.Get(); }
    HBRUSH GetWhiteBrush() const { return m_whiteBrush.Get(); }
    HBITMAP GetButtonStrip() const { return m_buttonStrip.Get(); }
    HBITMAP GetEmblem() const { return m_emblem.Get(); }
    HBITMAP GetCloseButtonStrip() const { return m_closeButtonStrip.Get(); }
    HBITMAP GetCaptionSeparator() const { return m_captionSeparator.Get(); }
    HICON GetSmallInfoIcon() const { return m_smallInfoIcon.Get(); }
    // Skin-button caption colour by state index: Normal, Hot, Pressed, Disabled, Focused.
    COLORREF GetButtonTextColour(int stateIndex) const;
    UINT Dpi() const { return m_dpi; }

    // The same object of this set as font is of other's (a control's font after a change of
    // resolution); null when font is none of other's.
    HFONT Counterpart(HFONT font, const CGUIObjects& other) const;

private:
    static constexpr size_t kFontCount = 11;
    std::array<const ScopedFont*, kFontCount> Fonts() const;

    UINT m_dpi;
    ScopedFont m_arial13Bold;  // a message's one smaller size when it needs more room than it has
    ScopedFont m_arial14Bold;
    ScopedFont m_arial14;
    ScopedFont m_arial15Bold;
    ScopedFont m_arial16Bold;
    ScopedFont m_arial18Bold;
    ScopedFont m_arial22;
    ScopedFont m_tahoma11;
    ScopedFont m_tahoma13;
    ScopedFont m_tahoma13Bold;
    ScopedFont m_tahoma13Underline;
    ScopedBrush m_whiteBrush;
    ScopedBitmap m_buttonStrip;
    ScopedBitmap m_emblem;
    ScopedBitmap m_closeButtonStrip;
    ScopedBitmap m_captionSeparator;
    ScopedIcon m_smallInfoIcon;
};

// The module-wide set for a resolution: the 96-DPI one is built when the library loads, any
// other on first use; all are freed when it unloads.
const CGUIObjects& GUIObjects(UINT dpi);
