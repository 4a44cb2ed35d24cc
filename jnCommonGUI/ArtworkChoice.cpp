/*
 * Turns a DPI into an artwork set and an edge length, refusing DPI 0 and anything above
 * kArtworkMaxDpi.
 */
#include "jnCommonGUI/ArtworkChoice.h"

#include <limits>

namespace {

constexpr unsigned kBaseDpi = 96;

bool Served(unsigned dpi)
{
    return dpi != 0 && dpi <= kArtworkMaxDpi;
}

} // namespace

bool ChooseArtworkSet(unsigned dpi, ArtworkChoice& choice)
{
    if (!Served(dpi))
        return false;
    // First set at or above dpi: 130 takes set 2 (144) resampled, 120 takes set 1 as drawn; only
    // DPI above 192, such as 200, gets past the loop.
    for (int set = 0; set < kArtworkSetCount; ++set)
    {
        if (kArtworkSetDpis[set] >= dpi)
        {
            choice.set = set;
            choice.drawnForDpi = kArtworkSetDpis[set] == dpi;
            return true;
        }
    }
    choice.set = kArtworkSetCount - 1;
    choice.drawnForDpi = false;
    return true;
}

int ArtworkEdge(int edge96, unsigned dpi)
{
    if (edge96 < 1 || !Served(dpi))
        return 0;
    // Adding 48 before dividing rounds half up: 13 at 144 is 19.5 and comes out 20.
    const long long scaled = (static_cast<long long>(edge96) * dpi + kBaseDpi / 2) / kBaseDpi;
    return scaled > std::numeric_limits<int>::max() ? 0 : static_cast<int>(scaled);
}
