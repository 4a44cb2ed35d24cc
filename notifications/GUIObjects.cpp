/*
 * Builds, for one DPI, the GDI fonts, brush, bitmaps and icon the pop-ups share, and keeps one
 * such set per DPI in a locked map. GUIObjects(dpi) returns the set for a DPI, creating it on
 * first use. Fonts lists the font members in a fixed order, which Counterpart uses to map a font
 * of one set to the same slot of another.
 */
#include "notifications/GUIObjects.h"

#include "base/DpiScale.h"
#include "base/Sync.h"
#include "jnCommonGUI/Artwork.h"
#include "jnCommonGUI/ButtonStates.h"
#include "res/resource.h"

#include <map>
#include <memory>

namespace {

constexpr int kSmallInfoIconEdge = 16;  // the icon's edge at 96 DPI

HFONT MakeFont(int height96, UINT dpi, int weight, const wchar_t* face, bool underline = false)
{
    // A weight of 0 is FW_DONTCARE, the font's default weight.
    return CreateFontW(ScaleToDpi(height96, dpi), 0, 0, 0, weight, FALSE, underline ? TRUE : FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

} // namespace

// Each handle is made on its own; one that fails stays null without stopping the rest.
CGUIObjects::CGUIObjects(UINT dpi)
    : m_dpi(dpi),
      m_arial13Bold(MakeFont(13, dpi, FW_BOLD, L"Arial")),
      m_arial14Bold(MakeFont(14, dpi, FW_BOLD, L"Arial")),
      m_arial14(MakeFont(14, dpi, 0, L"Arial")),
      m_arial15Bold(MakeFont(15, dpi, FW_BOLD, L"Arial")),
      m_arial16Bold(MakeFont(16, dpi, FW_BOLD, L"Arial")),
      m_arial18Bold(MakeFont(18, dpi, FW_BOLD, L"Arial")),
      m_arial22(MakeFont(22, dpi, 0, L"Arial")),
      m_tahoma11(MakeFont(11, dpi, 0, L"Tahoma")),
      m_tahoma13(MakeFont(13, dpi, 0, L"Tahoma")),
      m_tahoma13Bold(MakeFont(13, dpi, FW_BOLD, L"Tahoma")),
      m_tahoma13Underline(MakeFont(13, dpi, 0, L"Tahoma", true)),
      m_whiteBrush(CreateSolidBrush(0xFFFFFF)),
      m_buttonStrip(LoadArtworkBitmap(IDB_BUTTON_STRIP, dpi)),
      m_emblem(LoadArtworkBitmap(IDB_EMBLEM, dpi)),
      m_closeButtonStrip(LoadArtworkBitmap(IDB_CLOSE_BUTTON_STRIP, dpi)),
      m_captionSeparator(LoadArtworkBitmap(IDB_SEPARATOR, dpi)),
      m_smallInfoIcon(LoadArtworkIcon(IDI_INFO_SMALL, kSmallInfoIconEdge, dpi))
{
}

CGUIObjects::~CGUIObjects() = default;

COLORREF CGUIObjects::GetButtonTextColour(int stateIndex) const
{
    // An index out of range falls back to 0, so -1 and 7 both give the Normal colour.
    return kButtonCaptionColours[stateIndex >= 0 && stateIndex < kButtonStateCount ? stateIndex : 0];
}

std::array<const ScopedFont*, CGUIObjects::kFontCount> CGUIObjects::Fonts() const
{
    // Counterpart pairs fonts across sets by their position here, so the order must stay the same
    // and match kFontCount.
    return {&m_arial13Bold, &m_arial14Bold, &m_arial14,     &m_arial15Bold, &m_arial16Bold,     &m_arial18Bold,
            &m_arial22,     &m_tahoma11,    &m_tahoma13,    &m_tahoma13Bold, &m_tahoma13Underline};
}

HFONT CGUIObjects::Counterpart(HFONT font, const CGUIObjects& other) const
{
    if (!font)
        return nullptr;
    const auto mine = Fonts();
    const auto theirs = other.Fonts();
    // For example, font being other's Tahoma 11 at index 7 yields this set's Tahoma 11.
    for (size_t i = 0; i < kFontCount; ++i)
        if (theirs[i]->Get() == font)
            return mine[i]->Get();
    // A font from outside other's set, such as a control's own font, has no counterpart.
    return nullptr;
}

namespace {

// The sets are made under a lock (pop-ups may show on several threads) and never go before the
// library unloads, so a borrowed handle stays good while its pop-up lives.
class GUIObjectSets
{
public:
    // The 96-DPI set is built eagerly, along with the object itself.
    GUIObjectSets() { m_sets.emplace(kReferenceDpi, std::make_unique<CGUIObjects>(kReferenceDpi)); }

    const CGUIObjects& For(UINT dpi)
    {
        // A DPI of 0 is treated as 96.
        if (dpi == 0)
            dpi = kReferenceDpi;
        SyncObject hold(&m_lock);
        // operator[] inserts an empty slot for a new DPI, which is filled below; map nodes never
        // move and no set is ever erased, so the reference stays good after the lock is released.
        std::unique_ptr<CGUIObjects>& set = m_sets[dpi];
        if (!set)
            set = std::make_unique<CGUIObjects>(dpi);
        return *set;
    }

private:
    CriticalSection m_lock;
    std::map<UINT, std::unique_ptr<CGUIObjects>> m_sets;
};

// Built while the library loads, before any export runs.
GUIObjectSets g_guiObjects;

} // namespace

const CGUIObjects& GUIObjects(UINT dpi)
{
    return g_guiObjects.For(dpi);
}
