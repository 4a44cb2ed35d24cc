/*
 * Chooses each pop-up part's colour: its skin colour normally, or in high contrast the system
 * colour that its role maps to. A test can install its own high-contrast answer at any time, and
 * passing null restores the system's answer.
 */
#include "winframe/SystemColours.h"

#include <atomic>

namespace {

// Null means the system decides; it is atomic so tests can swap it while other threads read it.
std::atomic<HighContrastAnswer> g_answer{nullptr};

bool SystemHighContrast()
{
    HIGHCONTRASTW contrast = {};
    contrast.cbSize = sizeof contrast;
    // A failed query counts as off.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

int SystemIndex(ColourRole role)
{
    switch (role)
    {
    case ColourRole::Window: return COLOR_WINDOW;
    case ColourRole::WindowText: return COLOR_WINDOWTEXT;
    case ColourRole::ButtonFace: return COLOR_BTNFACE;
    case ColourRole::ButtonText: return COLOR_BTNTEXT;
    case ColourRole::Highlight: return COLOR_HIGHLIGHT;
    case ColourRole::HighlightText: return COLOR_HIGHLIGHTTEXT;
    case ColourRole::Link: return COLOR_HOTLIGHT;
    case ColourRole::DisabledText: return COLOR_GRAYTEXT;
    // Graph roles reuse other roles' indices, so each graph colour matches that role's colour.
    case ColourRole::GraphFirstLine: return COLOR_HIGHLIGHT;
    case ColourRole::GraphSecondLine: return COLOR_HOTLIGHT;
    case ColourRole::GraphGrid: return COLOR_GRAYTEXT;
    }
    // A value outside the enumerators falls back to window text.
    return COLOR_WINDOWTEXT;
}

} // namespace

bool HighContrastOn()
{
    // Loaded once, so the test and the call see the same function.
    const HighContrastAnswer answer = g_answer.load();
    return answer ? answer() : SystemHighContrast();
}

void SetHighContrastAnswer(HighContrastAnswer answer)
{
    g_answer.store(answer);
}

COLORREF SystemColour(ColourRole role)
{
    return GetSysColor(SystemIndex(role));
}

COLORREF RoleColour(ColourRole role, COLORREF skin)
{
    return HighContrastOn() ? SystemColour(role) : skin;
}
