/*
 * Works out where each part of the graph goes inside the control's client rectangle. The frame is
 * the client less its border and one more pixel, and the legend strip is then cut from one side of
 * it. The plot is the frame less the tick room and the plot border. ComputeLayout sizes the legend
 * first, because the legend's width or height is what the frame loses. It then places the axes and
 * builds one tick rectangle per grid offset. The GraphLayout it returns is a plain value that the
 * paint code reads, and it reuses the tick rectangles as grid line positions.
 */
#include "monitor/UsageHistoryLayout.h"

#include <algorithm>

namespace usagehistory {

namespace {

// The room the ticks of an axis take from the plot on the axis' side: all of it when they point
// away from the plot, half and one when they point both ways, none when they point inward.
int TickRoom(int length, int direction, int outward)
{
    if (direction == outward)
        return length;
    // Centred ticks reach half their length each way. For example, a length of 10 gives 10 / 2 + 1
    // = 6 pixels of room.
    if (direction == kCentred)
        return length / 2 + 1;
    return 0;
}

void MakeRoomForTicks(const GraphSettings& settings, RECT& plot)
{
    // Ticks take room only when they are drawn and the axis has grid lines, because zero grid
    // lines make GridOffsets return no ticks at all.
    if (settings.switches[kDrawVerticalAxisTicks] && settings.gridLines[kAxisY] != 0)
    {
        const int length = settings.tickLength[kAxisY];
        const int direction = settings.modes[kVerticalTickMode];
        // Only an axis on a side of the plot takes room. A centred axis has its ticks inside the
        // plot.
        if (settings.modes[kVerticalAxisMode] == kLeft)
            plot.left += TickRoom(length, direction, kLeft);
        else if (settings.modes[kVerticalAxisMode] == kRight)
            plot.right -= TickRoom(length, direction, kRight);
    }
    if (settings.switches[kDrawHorizontalAxisTicks] && settings.gridLines[kAxisX] != 0)
    {
        const int length = settings.tickLength[kAxisX];
        const int direction = settings.modes[kHorizontalTickMode];
        if (settings.modes[kHorizontalAxisMode] == kTop)
            plot.top += TickRoom(length, direction, kTop);
        else if (settings.modes[kHorizontalAxisMode] == kBottom)
            plot.bottom -= TickRoom(length, direction, kBottom);
    }
}

void LayOutLegend(const GraphSettings& settings, const std::vector<int>& visibleNameWidths, int spaceHeight,
                  GraphLayout& layout)
{
    const int columns = LegendColumns(settings);
    const int visible = static_cast<int>(visibleNameWidths.size());
    const int swatch = settings.swatchSize;
    const int legendBorder = settings.borders[kLegendBorder].TotalWidth();

    // Each visible name goes to column k % columns, and a column starts as wide as its widest
    // name. For example, widths 40, 30, 50 in two columns give 50 and 30.
    layout.columnWidths.assign(columns, 0);
    for (int k = 0; k < visible; ++k)
        layout.columnWidths[k % columns] = std::max(layout.columnWidths[k % columns], visibleNameWidths[k]);
    int sum = 0;
    for (int k = 0; k < visible; ++k)
    {
        layout.columnWidths[k % columns] += swatch + settings.legendGap;
        sum += layout.columnWidths[k % columns];
    }
    // The legend has a gap before the first column, one between each pair of columns and one after
    // the last, so there are columns + 1 gaps.
    layout.legendWidth = (columns + 1) * settings.legendGap + sum + 4 * legendBorder;

    // A row is at least as tall as the swatch, so the swatch always fits in it.
    layout.rowHeight = std::max(swatch, spaceHeight);
    // This rounds up: 5 visible series in 2 columns make 3 rows.
    const int rows = (visible + columns - 1) / columns;
    // Each row has a row gap below it, one more gap sits above the first row, and the legend
    // border adds to the top and the bottom.
    layout.legendHeight = rows * (layout.rowHeight + settings.legendRowGap) + settings.legendRowGap + 2 * legendBorder;
}

// Any mode other than the two sides puts the axis midway. For example, top 10 and bottom 110 give
// 60.
int AxisPosition(int mode, int low, int high, int lowMode, int highMode)
{
    if (mode == lowMode)
        return low;
    if (mode == highMode)
        return high;
    return (low + high) / 2;
}

} // namespace

int LegendColumns(const GraphSettings& settings)
{
    // The result is at least 1, so the k % columns arithmetic in the legend code never divides by
    // zero.
    return std::max(settings.legendColumns, 1);
}

// Spreads count offsets evenly from 0 to length inclusive. Length 200 with count 3 gives 0, 100,
// 200, and a count of 1 gives the middle, 100. Multiplying before dividing keeps the last offset
// exactly at length.
std::vector<int> GridOffsets(int length, int count)
{
    std::vector<int> offsets;
    if (count < 1)
        return offsets;
    if (count == 1)
    {
        offsets.push_back(length / 2);
        return offsets;
    }
    offsets.reserve(count);
    for (int j = 0; j < count; ++j)
        offsets.push_back(length * j / (count - 1));
    return offsets;
}

GraphLayout ComputeLayout(const GraphSettings& settings, const RECT& client, const std::vector<int>& visibleNameWidths,
                          int spaceHeight)
{
    GraphLayout layout;
    layout.client = client;
    layout.frame = client;
    // The extra pixel keeps the frame one pixel clear of the client border.
    const int frameInset = settings.borders[kClientBorder].TotalWidth() + 1;
    InflateRect(&layout.frame, -frameInset, -frameInset);

    LayOutLegend(settings, visibleNameWidths, spaceHeight, layout);
    // The legend strip is cut from the full client rectangle, not from the inset frame. For any
    // other mode the legend keeps the whole client rectangle, and the frame loses nothing.
    layout.legend = client;
    switch (settings.modes[kLegendMode])
    {
    case kLeft:
        layout.frame.left += layout.legendWidth;
        layout.legend.right = layout.legend.left + layout.legendWidth;
        break;
    case kRight:
        layout.frame.right -= layout.legendWidth;
        layout.legend.left = layout.legend.right - layout.legendWidth;
        break;
    case kTop:
        layout.frame.top += layout.legendHeight;
        layout.legend.bottom = layout.legend.top + layout.legendHeight;
        break;
    case kBottom:
        layout.frame.bottom -= layout.legendHeight;
        layout.legend.top = layout.legend.bottom - layout.legendHeight;
        break;
    default:
        break;  // drawn over the control's top-left
    }

    layout.plot = layout.frame;
    // Tick room comes off the frame before the plot border does. DrawFrame draws the plot border
    // on the frame, so the tick room lies inside that border.
    MakeRoomForTicks(settings, layout.plot);
    const int plotInset = settings.borders[kPlotBorder].TotalWidth();
    InflateRect(&layout.plot, -plotInset, -plotInset);

    const RECT& plot = layout.plot;
    layout.horizontalAxisY = AxisPosition(settings.modes[kHorizontalAxisMode], plot.top, plot.bottom, kTop, kBottom);
    layout.verticalAxisX = AxisPosition(settings.modes[kVerticalAxisMode], plot.left, plot.right, kLeft, kRight);

    const int xTick = settings.tickLength[kAxisX];
    // Offsets run leftwards from plot.right, so offset 0 is the right edge, where the newest
    // sample is drawn. Each tick starts as a zero-size rectangle on the horizontal axis. DrawGrid
    // later takes its left as the x of a vertical grid line.
    for (int offset : GridOffsets(plot.right - plot.left, settings.gridLines[kAxisX]))
    {
        RECT tick{plot.right - offset, layout.horizontalAxisY, plot.right - offset, layout.horizontalAxisY};
        switch (settings.modes[kHorizontalTickMode])
        {
        case kTop: tick.top -= xTick; break;
        case kBottom: tick.bottom += xTick; break;
        // A centred tick of length 10 reaches 5 above and 5 below the axis. Any other mode leaves
        // a zero-length tick.
        case kCentred: tick.top -= xTick / 2; tick.bottom += xTick / 2; break;
        default: break;
        }
        layout.verticalGrid.push_back(tick);
    }
    const int yTick = settings.tickLength[kAxisY];
    // Offsets run upwards from plot.bottom. Only left and right change below, so each tick's top
    // stays the y that DrawGrid uses for a horizontal grid line.
    for (int offset : GridOffsets(plot.bottom - plot.top, settings.gridLines[kAxisY]))
    {
        RECT tick{layout.verticalAxisX, plot.bottom - offset, layout.verticalAxisX, plot.bottom - offset};
        switch (settings.modes[kVerticalTickMode])
        {
        case kLeft: tick.left -= yTick; break;
        case kRight: tick.right += yTick; break;
        case kCentred: tick.left -= yTick / 2; tick.right += yTick / 2; break;
        default: break;
        }
        layout.horizontalGrid.push_back(tick);
    }
    return layout;
}

} // namespace usagehistory
