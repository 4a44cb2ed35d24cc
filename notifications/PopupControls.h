#pragma once
#include "jnCommonGUI/ScrollEdit.h"
#include "jnCommonGUI/SkinButton.h"

#include <optional>
#include <string>

// What the notification pop-ups share when they set up and colour their controls.

// The text of a key in the pop-ups' section "XJNTrayNotifications" of the language table.
std::wstring PopupText(const wchar_t* key);

// Gives a control a font and redraws it.
void SetControlFont(HWND control, HFONT font);

// Gives a static control its text and font.
void SetStaticText(HWND control, const std::wstring& text, HFONT font);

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

// WM_CTLCOLORSTATIC for a text that lies on a pop-up's background bitmap: the colour given (none:
// the DC's stays), a transparent background and the hollow brush, so that the artwork shows through.
HBRUSH PaintOverArtwork(HDC dc, std::optional<COLORREF> colour);
