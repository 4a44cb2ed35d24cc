#pragma once
#include <windows.h>

// What a static text of a pop-up is to the reader. Pop-ups name a role, never a colour, so that
// one place decides how each role looks.
enum class TextRole
{
    Title,    // the pop-up's headline
    Warning,  // the line that says what is wrong
    Body,     // the explanation or message
    Caption   // the product's name in the top line
};

// The colour a role's text is drawn in (0x00BBGGRR).
COLORREF TextRoleColour(TextRole role);

// The product's caption, the one text that no language file translates.
inline constexpr wchar_t kProductCaption[] = L"Lumeris";
