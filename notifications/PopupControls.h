#pragma once
#include "jnCommonGUI/ScrollEdit.h"
#include "jnCommonGUI/SkinButton.h"

#include <initializer_list>
#include <string>

// What the notification pop-ups share when they set up and colour their controls.

// The text of a key in the pop-ups' section "XJNTrayNotifications" of the language table.
std::wstring PopupText(const wchar_t* key);

// Gives a control a font and redraws it.
void SetControlFont(HWND control, HFONT font);

// Gives a static control its text and font.
void SetStaticText(HWND control, const std::wstring& text, HFONT font);

// The three texts of the pop-ups on template 668's frame: the title (1383, bold Arial 18), the
// message (1384, bold Arial 14) and the caption line (1208, bold Arial 14), in the shared fonts
// for dpi. Hands back the title's and the message's windows.
void InitHeaderTexts(HWND dialog, UINT dpi, const std::wstring& title, const std::wstring& message,
                     const std::wstring& caption, HWND& titleWindow, HWND& messageWindow, CScrollEdit& captionLine);

// Takes over a pop-up's two push buttons, the first (1381) then the second (1382), as skin buttons
// drawn from the shared button strip for dpi, and gives them their captions. False when either is
// not whole (not taken over, or an image of a state missing): the pop-up then names
// kMissingButtonImages as what it lacks.
bool PreparePushButtons(CSkinButton& first, const std::wstring& firstCaption, CSkinButton& second,
                        const std::wstring& secondCaption, HWND dialog, UINT dpi);
// Gives both push buttons taken over before the strip for another dpi; false as above.
bool RestripPushButtons(CSkinButton& first, CSkinButton& second, UINT dpi);
constexpr wchar_t kMissingButtonImages[] = L"a button's images";

// "a shared font" when one of the fonts the pop-ups' texts use could not be made, else null.
const wchar_t* MissingSharedFont(UINT dpi);

// Takes over the close button (1095) as a skin button of the close-button strip, puts it into the
// top-right corner and hides it: its command still counts, but the pop-up never shows it. Again
// for another dpi: its strip and place for that resolution.
void PrepareHiddenCloseButton(CSkinButton& button, HWND dialog, UINT dpi);
void PlaceHiddenCloseButton(CSkinButton& button, HWND dialog, UINT dpi);

// One static control and the colour of its text.
struct StaticColour
{
    HWND control;
    COLORREF colour;
};

// WM_CTLCOLORSTATIC for texts that lie on a pop-up's background bitmap: the control's colour
// from the list (a control not listed keeps the DC's), a transparent background and the hollow
// brush, so that the artwork shows through.
HBRUSH ColourPopupStatic(HDC dc, HWND control, std::initializer_list<StaticColour> colours);
