#pragma once
// How a pop-up's text that needs more lines than its control has gets room, in this order: the
// free space below it, then room taken from the control below (which moves down and keeps at
// least its least height), then one smaller font size, then an ellipsis. All in pixels.

#include <cstddef>
#include <functional>

struct TextRoomInput
{
    int height = 0;          // the text control's height now
    int needed = 0;          // what the text needs at the control's width in its font
    int neededSmaller = 0;   // the same in the smaller font
    int freeBelow = 0;       // from the control's bottom to the next control below
    int belowHeight = 0;     // the height of the control below that may give room (0: none)
    int belowLeast = 0;      // the least height that control keeps
};

struct TextRoomPlan
{
    int height = 0;          // the text control's new height
    int belowShift = 0;      // the control below moves down and shrinks by this much
    bool smallerFont = false;
    bool ellipsis = false;   // even the smaller font does not fit: the text ends in an ellipsis
};

TextRoomPlan PlanTextRoom(const TextRoomInput& input);

// The longest length n of a text's start for which fits(n) holds (0 when none does), for a
// fits that holds up to some length and not beyond.
size_t LongestFittingLength(size_t length, const std::function<bool(size_t)>& fits);
