#pragma once
#include <windows.h>

// Whether the user lets windows animate (Ease of Access, "Show animations in Windows"). Asked at
// the start of each movement, so a change while a pop-up is up applies to its next one. When the
// system cannot say, animations are on, as Windows has them by default.
bool AnimationsOn();
