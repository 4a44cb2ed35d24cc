#pragma once
#include "base/PortableTypes.h"

// The taskbar's screen edge, as the shell numbers it (ABE_LEFT .. ABE_BOTTOM).
enum TaskbarEdge : int
{
    kEdgeLeft = 0,
    kEdgeTop = 1,
    kEdgeRight = 2,
    kEdgeBottom = 3,
};

bool IsTaskbarEdge(unsigned long edge);

// Pixels a tick at 96 DPI; at other resolutions the step scales, so the slide takes the same time.
constexpr int kSlideStep96 = 10;

// What the slide works with: the taskbar, the pop-up's size and the pace.
struct SlideParams
{
    int edge = kEdgeLeft;
    RECT taskbar = {};  // screen coordinates
    int width = 0;
    int height = 0;
    int step = kSlideStep96;  // pixels per tick period
    int margin = 0;     // gap kept from the taskbar's end
};

// Where the pop-up stands and which part of it shows.
struct SlideFrame
{
    POINT position = {};  // window's top-left corner, screen coordinates
    RECT visible = {};    // window coordinates; becomes the window region
};

// How far the pop-up reaches out of the taskbar when fully shown (its extent across the taskbar).
int SlideDepth(const SlideParams& params);

// How far the frame reaches out of the taskbar.
int ShownDepth(const SlideParams& params, const SlideFrame& frame);

// The frame with shown pixels of the pop-up out of the taskbar, against the taskbar's inner edge,
// at the taskbar's right (horizontal taskbar) or bottom (vertical taskbar) end.
SlideFrame FrameShowing(const SlideParams& params, int shown);

// One step's strip shows.
SlideFrame InitialPlacement(const SlideParams& params);

// The pixels a slide has covered elapsed ms after it began, at the nominal pace (step pixels per
// tick period).
int SlideDistance(const SlideParams& params, unsigned long elapsed, unsigned int tickPeriod);

// A slide-in tick: moves one step out of the taskbar, or further when the slide has covered more
// (covered pixels past the first strip: a late tick catches up with the clock). The last step is
// shortened so that the pop-up ends exactly fully out. Returns true when it is fully out.
bool SlideInStep(const SlideParams& params, SlideFrame& frame, int covered);

// A slide-out tick: moves one step back into the taskbar, or further when the slide has covered
// more. Returns true, and leaves the frame as it is, when that would leave less than nothing of
// the pop-up visible: the pop-up is then gone.
bool SlideOutStep(const SlideParams& params, SlideFrame& frame, int covered);
