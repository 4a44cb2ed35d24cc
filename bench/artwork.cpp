// What a pop-up's artwork costs to load at each display scale: a set drawn for the DPI is read as
// it is; another DPI resamples the next larger set, which should stay well under the pop-up's
// slide-in time (a few hundred ms) for everything a pop-up loads.
#include "BenchSupport.h"
#include "jnCommonGUI/Artwork.h"
#include "res/resource.h"
#include "winframe/Owners.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 10;
constexpr UINT kBitmaps[] = {IDB_POPUP_BACKGROUND, IDB_BUTTON_STRIP, IDB_CLOSE_BUTTON_STRIP, IDB_SEPARATOR};

double LoadBitmaps(UINT dpi)
{
    const double start = MillisecondsNow();
    for (UINT id : kBitmaps)
        ScopedBitmap bitmap(LoadArtworkBitmap(id, dpi));
    return MillisecondsNow() - start;
}

double LoadIcons(UINT dpi)
{
    const double start = MillisecondsNow();
    for (int frame = 0; frame < IDI_COUNTDOWN_FRAMES; ++frame)
        ScopedIcon icon(LoadArtworkIcon(IDI_COUNTDOWN_FIRST + frame, 0, dpi));
    ScopedIcon info(LoadArtworkIcon(IDI_INFO_SMALL, 16, dpi));
    return MillisecondsNow() - start;
}

void Print(const char* what, const std::vector<double>& times)
{
    const Spread spread = SpreadOf(times);
    std::printf("  %s best %7.2f ms, median %7.2f ms, worst %7.2f ms", what, spread.best, spread.median, spread.worst);
}

} // namespace

// Everything the shutdown-after-tasks notice loads: its bitmaps, then the countdown's frames and
// the small sign.
int main()
{
    std::printf("artwork: 4 bitmaps; 23 countdown frames and the small sign; %d rounds\n", kRounds);
    for (UINT dpi : {96u, 120u, 144u, 168u, 192u, 110u, 132u, 180u, 240u, 288u, 480u})
    {
        std::vector<double> bitmaps, icons;
        for (int round = 0; round < kRounds; ++round)
        {
            bitmaps.push_back(LoadBitmaps(dpi));
            icons.push_back(LoadIcons(dpi));
        }
        std::printf("%3u DPI:", dpi);
        Print("bitmaps", bitmaps);
        Print("| icons", icons);
        std::printf("\n");
    }
    return 0;
}
