#pragma once
#include <windows.h>

// Gives a multi-line static text of a pop-up the room its text needs (the order is in
// TextRoom.h): the free space below it first (down to the next control, shown or not), then room from `giving`, the control below that may
// move down and shrink to half its height (null: none), then the font `smaller` instead of the
// control's own, then an ellipsis with the whole text in a tooltip. The window text keeps the
// whole text unless it ends in an ellipsis; screen readers get the pop-up's own copy of it.
void MakeRoomForText(HWND dialog, HWND text, HWND giving, HFONT smaller);

// A one-line text (a title): when it is wider than its control, the font `smaller`, and when even
// that is too wide, an ellipsis at its end with the whole text in a tooltip.
void FitOneLineText(HWND dialog, HWND text, HFONT smaller);
