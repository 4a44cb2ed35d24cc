#pragma once

// Which of the library's artwork sets a display scale takes, and how large a picture is there.
// Plain numbers only, so that the rules are tested without a window system.

// The sets, as DPI (100, 125, 150, 175 and 200 %). A set's index is its place in the resource
// ids (IDR_ARTWORK_SET_STEP); res/artwork/scale.py draws the same list.
constexpr unsigned kArtworkSetDpis[] = {96, 120, 144, 168, 192};
constexpr int kArtworkSetCount = sizeof(kArtworkSetDpis) / sizeof(kArtworkSetDpis[0]);

// The largest DPI served: 500 %, the largest scale the system offers. Above it a picture would
// only cost memory.
constexpr unsigned kArtworkMaxDpi = 480;

struct ArtworkChoice
{
    int set = 0;               // index into kArtworkSetDpis
    bool drawnForDpi = false;  // the set's pictures as they are; else resampled to the DPI's size
};

// A DPI takes its own set when there is one. Between two sets it takes the larger one, resampled
// down to its size, so that a picture is never a smaller set enlarged; above 200 % the 200 % set
// is resampled up. False for DPI 0 and above kArtworkMaxDpi.
bool ChooseArtworkSet(unsigned dpi, ArtworkChoice& choice);

// An edge of edge96 pixels at 96 DPI, at dpi: rounded half up, as MulDiv rounds and as the
// generated pictures are sized. 0 for an edge below 1, a DPI outside ChooseArtworkSet's range or
// an edge too large for an int.
int ArtworkEdge(int edge96, unsigned dpi);
