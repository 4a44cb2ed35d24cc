// High contrast for a test: Wine always answers "off", so the test answers through the seam and
// sets a palette of the kind the system's themes set in its own prefix (SetSysColors).
#pragma once
#include "winframe/SystemColours.h"

#include <windows.h>

#include <vector>

namespace testsupport {

// A palette of the kind the system's high-contrast themes set.
struct Palette
{
    COLORREF window, windowText, buttonFace, buttonText, highlight, highlightText, hotLight, grayText;
};

inline constexpr Palette kBlack = {RGB(0, 0, 0),      RGB(255, 255, 255), RGB(0, 0, 0),     RGB(255, 255, 255),
                                   RGB(26, 235, 255), RGB(0, 0, 0),       RGB(255, 255, 0), RGB(63, 242, 63)};
inline constexpr Palette kWhite = {RGB(255, 255, 255), RGB(0, 0, 0),       RGB(255, 255, 255), RGB(0, 0, 0),
                                   RGB(55, 0, 110),    RGB(255, 255, 255), RGB(0, 0, 159),     RGB(96, 0, 0)};

inline constexpr int kPaletteIndices[] = {COLOR_WINDOW,    COLOR_WINDOWTEXT,    COLOR_BTNFACE,  COLOR_BTNTEXT,
                                          COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_HOTLIGHT, COLOR_GRAYTEXT};

inline std::vector<COLORREF> Colours(const Palette& p)
{
    return {p.window, p.windowText, p.buttonFace, p.buttonText, p.highlight, p.highlightText, p.hotLight, p.grayText};
}

inline void SetPalette(const Palette& p)
{
    const std::vector<COLORREF> colours = Colours(p);
    SetSysColors(static_cast<int>(colours.size()), kPaletteIndices, colours.data());
}

inline bool HighContrastAnswersOn()
{
    return true;
}

// High contrast on, with a palette, for the test; the system's answer and colours afterwards.
class HighContrast
{
public:
    explicit HighContrast(const Palette& palette)
    {
        for (int index : kPaletteIndices)
            m_before.push_back(GetSysColor(index));
        SetPalette(palette);
        SetHighContrastAnswer(&HighContrastAnswersOn);
    }
    ~HighContrast()
    {
        SetHighContrastAnswer(nullptr);
        SetSysColors(static_cast<int>(m_before.size()), kPaletteIndices, m_before.data());
    }
    HighContrast(const HighContrast&) = delete;
    HighContrast& operator=(const HighContrast&) = delete;

private:
    std::vector<COLORREF> m_before;
};

} // namespace testsupport
