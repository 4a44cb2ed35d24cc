#pragma once
#include <windows.h>

// What a colour on a pop-up is for. Outside high contrast each part keeps its skin's colour; in
// high contrast every part takes the system's colour for its role, so that the user's palette
// decides what is readable.
enum class ColourRole
{
    Window,          // backgrounds
    WindowText,      // texts on them, frames and axes
    ButtonFace,
    ButtonText,
    Highlight,       // the focused button
    HighlightText,   // its caption
    Link,
    DisabledText,
    GraphFirstLine,  // a graph's series, in turn: colours a palette keeps apart from each other
    GraphSecondLine,
    GraphGrid,
};

// Whether high contrast is on: the system's answer (SPI_GETHIGHCONTRAST), or the tests' one.
bool HighContrastOn();

// Tests decide high contrast here (Wine always answers off); null gives the system's answer back.
using HighContrastAnswer = bool (*)();
void SetHighContrastAnswer(HighContrastAnswer answer);

// The system's colour for a role.
COLORREF SystemColour(ColourRole role);

// The colour a part draws in: its skin's colour, or in high contrast the system's for its role.
COLORREF RoleColour(ColourRole role, COLORREF skin);
