/*
 * Computes where the pop-up stands and which strip of it shows while it slides between the taskbar
 * and full view. Each frame is rebuilt from a shown depth, so a tick needs only the current
 * frame's depth and the pixels the clock says were covered.
 */
#include "notifications/SlideGeometry.h"

#include <algorithm>

bool IsTaskbarEdge(unsigned long edge)
{
    // Edges are numbered 0 to 3 and the value is unsigned, so anything above bottom is rejected.
    return edge <= kEdgeBottom;
}

namespace {

bool AcrossHorizontally(int edge)
{
    return edge == kEdgeLeft || edge == kEdgeRight;
}

} // namespace

int SlideDepth(const SlideParams& p)
{
    return AcrossHorizontally(p.edge) ? p.width : p.height;
}

int ShownDepth(const SlideParams& p, const SlideFrame& f)
{
    return AcrossHorizontally(p.edge) ? f.visible.right - f.visible.left : f.visible.bottom - f.visible.top;
}

SlideFrame FrameShowing(const SlideParams& p, int shown)
{
    const RECT& t = p.taskbar;
    SlideFrame f;
    f.visible = {0, 0, p.width, p.height};
    switch (p.edge)
    {
    case kEdgeLeft:
        f.position = {t.right - p.width + shown, t.bottom - p.height - p.margin};
        f.visible.left = p.width - shown;
        break;
    case kEdgeTop:
        f.position = {t.right - p.width - p.margin, t.bottom - p.height + shown};
        f.visible.top = p.height - shown;
        break;
    case kEdgeRight:
        // Right taskbar with its left at 1800, shown 30: the window's left is 1770 and only its
        // leftmost 30 columns are visible.
        f.position = {t.left - shown, t.bottom - p.height - p.margin};
        f.visible.right = shown;
        break;
    default:
        f.position = {t.right - p.width - p.margin, t.top - shown};
        f.visible.bottom = shown;
        break;
    }
    return f;
}

SlideFrame InitialPlacement(const SlideParams& p)
{
    return FrameShowing(p, p.step);
}

int SlideDistance(const SlideParams& p, unsigned long elapsed, unsigned int tickPeriod)
{
    // A zero period would divide by zero, so the slide counts as already complete.
    if (tickPeriod == 0)
        return SlideDepth(p);
    // 64 bits: a slide that waited for minutes (a stalled message loop) must not wrap round.
    const unsigned long long covered = static_cast<unsigned long long>(elapsed) * p.step / tickPeriod;
    return static_cast<int>(std::min<unsigned long long>(covered, SlideDepth(p)));
}

bool SlideInStep(const SlideParams& p, SlideFrame& f, int covered)
{
    const int depth = SlideDepth(p);
    // Depth 100, shown 95, step 10, covered 0: max(105, 10) is capped to 100, and the step reports
    // true.
    const int shown = std::min(depth, std::max(ShownDepth(p, f) + p.step, p.step + covered));
    f = FrameShowing(p, shown);
    return shown == depth;
}

bool SlideOutStep(const SlideParams& p, SlideFrame& f, int covered)
{
    // The smaller of one step back and the clock's position is taken; below zero the pop-up is
    // gone.
    const int shown = std::min(ShownDepth(p, f) - p.step, SlideDepth(p) - covered);
    if (shown < 0)
        return true;
    f = FrameShowing(p, shown);
    return false;
}
