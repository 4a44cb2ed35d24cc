/*
 * Holds the settings every graph starts from and the same settings recoloured for high contrast.
 * PaintArea makes that recoloured copy at every paint while high contrast is on, and never changes
 * the stored settings.
 */
#include "monitor/UsageHistorySettings.h"
#include "winframe/SystemColours.h"

namespace usagehistory {

GraphSettings::GraphSettings()
    : colours{RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0)}
{
    // Only the plot border has edges enabled by default. Every other border keeps its edges off.
    borders[kPlotBorder].outer = {RGB(0x90, 0x90, 0x90), RGB(0xC0, 0xC0, 0xC0), 0, true};
    borders[kPlotBorder].inner = {RGB(0x40, 0x40, 0x40), RGB(0x70, 0x70, 0x70), 0, true};
    for (bool& on : switches)
        on = true;
    // Every mode starts centred, so by default the legend takes no side and is drawn over the
    // control.
    for (int& mode : modes)
        mode = kCentred;
}

GraphSettings InSystemColours(const GraphSettings& skin)
{
    GraphSettings s = skin;
    const COLORREF window = SystemColour(ColourRole::Window);
    const COLORREF text = SystemColour(ColourRole::WindowText);
    for (COLORREF& colour : s.colours)
        colour = window;
    for (BorderRecord& border : s.borders)
        for (EdgeRecord* edge : {&border.outer, &border.inner})
            edge->first = edge->second = text;
    for (int i = 0; i < kLineCount; ++i)
        s.lines[i].colour = i == kVerticalGridLine || i == kHorizontalGridLine ? SystemColour(ColourRole::GraphGrid) : text;
    const ColourRole seriesRoles[] = {ColourRole::GraphFirstLine, ColourRole::GraphSecondLine};
    // Series alternate between the two line colours: even indices take the first and odd indices
    // the second.
    for (size_t i = 0; i < s.series.size(); ++i)
        s.series[i].colour = SystemColour(seriesRoles[i % 2]);
    return s;
}

} // namespace usagehistory
