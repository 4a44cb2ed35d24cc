#pragma once
// Where a pop-up's slide takes it against a 40-pixel taskbar at each edge of a 1280 x 1024
// screen, for its size and step in physical pixels.
#include "notifications/SlideGeometry.h"

struct EdgeCase
{
    const char* name;
    int edge;
    LONG innerEdge;     // the taskbar's inner edge
    POINT start;        // window position at Show
    RECT startRegion;   // window region at Show
    int inTicks;        // slide-in ticks until fully out
    int lastStep;       // length of the last, shortened step
    POINT end;          // window position when fully out
};

inline EdgeCase ExpectedSlide(const char* name, int edge, int width, int height, int step)
{
    constexpr LONG kScreenWidth = 1280, kScreenHeight = 1024, kTaskbar = 40;
    const bool sideways = edge == kEdgeLeft || edge == kEdgeRight;
    const int travel = (sideways ? width : height) - step;
    EdgeCase s = {name, edge, 0, {}, {}, (travel + step - 1) / step, travel % step ? travel % step : step, {}};
    switch (edge)
    {
    case kEdgeBottom:
        s.innerEdge = kScreenHeight - kTaskbar;
        s.start = {kScreenWidth - width, s.innerEdge - step};
        s.startRegion = {0, 0, width, step};
        s.end = {kScreenWidth - width, s.innerEdge - height};
        break;
    case kEdgeLeft:
        s.innerEdge = kTaskbar;
        s.start = {s.innerEdge - width + step, kScreenHeight - height};
        s.startRegion = {width - step, 0, width, height};
        s.end = {s.innerEdge, kScreenHeight - height};
        break;
    case kEdgeTop:
        s.innerEdge = kTaskbar;
        s.start = {kScreenWidth - width, s.innerEdge - height + step};
        s.startRegion = {0, height - step, width, height};
        s.end = {kScreenWidth - width, s.innerEdge};
        break;
    default:
        s.innerEdge = kScreenWidth - kTaskbar;
        s.start = {s.innerEdge - step, kScreenHeight - height};
        s.startRegion = {0, 0, step, height};
        s.end = {s.innerEdge - width, kScreenHeight - height};
        break;
    }
    return s;
}
