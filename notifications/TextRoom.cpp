/*
 * Plans a text control's new height and the shift of the control below it, and finds the longest
 * fitting prefix by binary search.
 */
#include "notifications/TextRoom.h"

#include <algorithm>

TextRoomPlan PlanTextRoom(const TextRoomInput& input)
{
    if (input.needed <= input.height)
        return {input.height, 0, false, false};
    const int fromBelow = std::max(0, input.belowHeight - input.belowLeast);
    const int most = input.height + input.freeBelow + fromBelow;
    const bool smallerFont = input.needed > most;
    const bool ellipsis = smallerFont && input.neededSmaller > most;
    // An ellipsis takes all the room there is; the smaller font never shrinks the control below
    // its current height.
    const int height = ellipsis ? most : (smallerFont ? std::max(input.height, input.neededSmaller) : input.needed);
    const int shift = std::max(0, height - input.height - input.freeBelow);
    return {height, shift, smallerFont, ellipsis};
}

size_t LongestFittingLength(size_t length, const std::function<bool(size_t)>& fits)
{
    size_t low = 0, high = length;
    while (low < high)
    {
        // Rounding up keeps low moving when high is low + 1, so the loop always ends.
        const size_t middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
