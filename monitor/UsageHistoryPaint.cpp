// The general graph's paint, in the order background, frame, grid, series, legend: composed off
// screen and copied to the window once (straight into the window when no off-screen image can be
// made).
#include "monitor/UsageHistory.h"

#include "monitor/LegendSwatch.h"
#include "monitor/UsageHistoryScale.h"
#include "winframe/BufferedPaint.h"
#include "winframe/SystemColours.h"

#include <gdiplus.h>

using namespace usagehistory;
using JNAPI::PerfMon::ICounterHistory;
using JNAPI::PerfMon::ISample;
namespace gp = Gdiplus::DllExports;

namespace {

// Each GDI+ object deleted with its owner.
template <class Object, Gdiplus::GpStatus(WINGDIPAPI* Delete)(Object*)>
class GdipObject
{
public:
    GdipObject() = default;
    // The destructor deletes the object only if Receive was used to fill in a non-null pointer.
    ~GdipObject()
    {
        if (m_object)
            Delete(m_object);
    }
    // Copying is disabled so that two owners never delete the same GDI+ object.
    GdipObject(const GdipObject&) = delete;
    GdipObject& operator=(const GdipObject&) = delete;

    Object* Get() const { return m_object; }
    // Receive gives GDI+ creation functions an out-parameter to write the new object into.
    Object** Receive() { return &m_object; }

private:
    Object* m_object = nullptr;
};
using GdipGraphics = GdipObject<Gdiplus::GpGraphics, gp::GdipDeleteGraphics>;
using GdipPen = GdipObject<Gdiplus::GpPen, gp::GdipDeletePen>;
using GdipPath = GdipObject<Gdiplus::GpPath, gp::GdipDeletePath>;

// The shadow: black at alpha 20, down and right of the line by the settings' offset.
constexpr Gdiplus::ARGB kShadowColour = 0x14000000;

// A COLORREF keeps red in its low byte, while ARGB wants red in bits 16 to 23. For example,
// RGB(255, 0, 0) becomes 0xFFFF0000.
Gdiplus::ARGB Opaque(COLORREF colour)
{
    return 0xFF000000u | (static_cast<Gdiplus::ARGB>(GetRValue(colour)) << 16) |
           (static_cast<Gdiplus::ARGB>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// If the brush cannot be created, nothing is painted.
void FillArea(HDC dc, const RECT& rect, COLORREF colour)
{
    ScopedBrush brush(CreateSolidBrush(colour));
    if (brush)
        FillRect(dc, &rect, brush.Get());
}

// A line from the rectangle's top-left to its bottom-right corner in the record's pen.
void DrawLine(HDC dc, const LineRecord& line, const RECT& ends)
{
    // GDI draws a pen of width 0 one pixel wide. If the pen cannot be made, the line is simply not
    // drawn.
    ScopedPen pen(CreatePen(static_cast<int>(line.style), line.width, line.colour));
    if (!pen)
        return;
    ScopedSelection select(dc, pen.Get());
    MoveToEx(dc, ends.left, ends.top, nullptr);
    LineTo(dc, ends.right, ends.bottom);
}

// Left and top sides in the first colour, right and bottom in the second.
void DrawEdge(HDC dc, const EdgeRecord& edge, const RECT& rect)
{
    if (!edge.enabled)
        return;
    // A RECT's right and bottom are exclusive, so the last pixel inside them is one less.
    const int right = rect.right - 1, bottom = rect.bottom - 1;
    {
        ScopedPen first(CreatePen(PS_SOLID, edge.DrawnWidth(), edge.first));
        ScopedSelection select(dc, first.Get());
        MoveToEx(dc, rect.left, bottom, nullptr);
        LineTo(dc, rect.left, rect.top);
        LineTo(dc, right, rect.top);
    }
    ScopedPen second(CreatePen(PS_SOLID, edge.DrawnWidth(), edge.second));
    ScopedSelection select(dc, second.Get());
    // The line continues from (right, top), where the first pen's LineTo left the current
    // position, so no MoveToEx is needed.
    LineTo(dc, right, bottom);
    LineTo(dc, rect.left, bottom);
}

void DrawBorder(HDC dc, const BorderRecord& border, RECT rect)
{
    DrawEdge(dc, border.outer, rect);
    // The inner edge sits inside the outer edge by the outer edge's drawn width. An outer width of
    // 0 still moves the inner edge in by 1.
    if (border.outer.enabled)
        InflateRect(&rect, -border.outer.DrawnWidth(), -border.outer.DrawnWidth());
    DrawEdge(dc, border.inner, rect);
}

// With a count of 1, index 0 is both the first and the last line.
bool IsEdgeLine(size_t index, size_t count)
{
    return index == 0 || index + 1 == count;
}

// Adds one series' line to path, from the newest sample backwards until a sample with no data
// or the first point left of the plot. A negative newest value leaves the path empty.
void WalkHistory(ICounterHistory& history, const RECT& plot, const SeriesScale& scale, int shift, Gdiplus::GpPath* path)
{
    // Every exit from the loop is a break, not a return, so EndWalk always follows BeginWalk.
    history.BeginWalk();
    ComRef<ISample> current = ComRef<ISample>::Adopt(history.GetNewest());
    if (current && current->GetValue() >= 0)
    {
        const ULONGLONG newest = current->GetTime();
        // The newest sample is placed on the plot's right edge, and older samples go leftwards by
        // their time.
        POINT previous{plot.right, SampleY(plot, scale, current->GetValue())};
        while (current)
        {
            ComRef<ISample> before = ComRef<ISample>::Adopt(history.GetPrevious(current.Get()));
            if (!before)
                break;
            const LONG value = before->GetValue();
            if (value < 0)
                break;
            const POINT point{SampleX(plot, scale, newest, before->GetTime()), SampleY(plot, scale, value)};
            // The segment is added before the left-edge check, so the line reaches the plot's
            // edge, where the clip region cuts it. The shift moves both ends down and right by the
            // same amount, which is how the shadow pass offsets its copy.
            gp::GdipAddPathLineI(path, previous.x + shift, previous.y + shift, point.x + shift, point.y + shift);
            if (point.x < plot.left)
                break;
            previous = point;
            current = before;
        }
    }
    history.EndWalk();
}

// The shadow pass, then the line pass, over every shown series.
void DrawSeriesPasses(Gdiplus::GpGraphics* graphics, JNAPI::PerfMon::IPerfMonitor& source, const GraphSettings& settings,
                      const RECT& plot, const SeriesScale& scale)
{
    const LONG counters = source.GetCounterCount();
    // All shadows are drawn before any line, so no shadow falls across another series' line.
    for (const bool shadow : {true, false})
    {
        for (LONG i = 0; i < counters; ++i)
        {
            // Counters with no series record, or whose series is hidden, are skipped.
            if (static_cast<size_t>(i) >= settings.series.size() || settings.series[i].hidden)
                continue;
            const SeriesRecord& series = settings.series[i];
            GdipPen pen;
            if (shadow)
            {
                // The shadow pen is shadowExtraWidth wider than the line. For example, a width of
                // 1 gives a width of 3, and round joins keep its corners soft.
                gp::GdipCreatePen1(kShadowColour, static_cast<Gdiplus::REAL>(series.width + settings.shadowExtraWidth), Gdiplus::UnitWorld,
                                   pen.Receive());
                gp::GdipSetPenLineJoin(pen.Get(), Gdiplus::LineJoinRound);
            }
            else
            {
                gp::GdipCreatePen1(Opaque(series.colour), static_cast<Gdiplus::REAL>(series.width),
                                   Gdiplus::UnitWorld, pen.Receive());
            }
            const ComRef<ICounterHistory> history =
                ComRef<ICounterHistory>::Adopt(source.GetCounterHistory(static_cast<ULONG>(i)));
            if (!history)
                break;  // the rest of this pass stays undrawn
            GdipPath path;
            // If there is no pen or no path, only this series is skipped.
            if (!pen.Get() || gp::GdipCreatePath(Gdiplus::FillModeAlternate, path.Receive()) != Gdiplus::Ok)
                continue;
            WalkHistory(*history.Get(), plot, scale, shadow ? settings.shadowOffset : 0, path.Get());
            gp::GdipDrawPath(graphics, pen.Get(), path.Get());
        }
    }
}

} // namespace

void CCustomUsageHistoryCtrl::OnPaint(HDC given)
{
    // m_lock is held for the whole paint.
    SyncObject hold(&m_lock);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // When a device context is handed in, the whole client area is painted into it.
    if (given)
    {
        PaintArea(given, client);
        return;
    }
    RECT area{};
    GetUpdateRect(m_hWnd, &area, FALSE);
    // An update rectangle with no width means nothing invalid was reported, so the whole client
    // area is painted.
    if (area.right - area.left == 0)
        area = client;
    ScopedPaintDC dc(m_hWnd);
    if (dc.Get())
        PaintArea(dc.Get(), area);
}

void CCustomUsageHistoryCtrl::PaintArea(HDC target, const RECT& area)
{
    // In high contrast the graph draws in the system's colours (asked at every paint, so that a
    // change of the palette shows at the next one).
    const bool contrast = HighContrastOn();
    const GraphSettings system = contrast ? InSystemColours(m_settings) : GraphSettings();
    const GraphSettings& s = contrast ? system : m_settings;
    // The drawing order matters, because each part covers the ones before it.
    PaintBuffered(target, area, [&](HDC dc) {
        DrawBackground(dc, s, area);
        DrawFrame(dc, s);
        DrawGrid(dc, s);
        DrawSeries(dc, s);
        DrawLegend(dc, s, contrast);
    });
}

void CCustomUsageHistoryCtrl::DrawBackground(HDC dc, const GraphSettings& s, const RECT& area)
{
    // The whole painted area is filled first, then the plot is filled on top of it, and the client
    // border is drawn last.
    FillArea(dc, area, s.colours[kControlBackgroundColour]);
    FillArea(dc, m_layout.plot, s.colours[kPlotBackgroundColour]);
    DrawBorder(dc, s.borders[kClientBorder], m_layout.client);
}

void CCustomUsageHistoryCtrl::DrawFrame(HDC dc, const GraphSettings& s)
{
    const RECT& plot = m_layout.plot;
    // The frame holds the plot border's room, so the border is drawn around the tick room and the
    // plot.
    if (s.borders[kPlotBorder].AnyEnabled())
        DrawBorder(dc, s.borders[kPlotBorder], m_layout.frame);
    if (s.switches[kDrawHorizontalAxis])
        DrawLine(dc, s.lines[kHorizontalAxisLine],
                 {plot.left, m_layout.horizontalAxisY, plot.right, m_layout.horizontalAxisY});
    if (s.switches[kDrawVerticalAxis])
        DrawLine(dc, s.lines[kVerticalAxisLine],
                 {m_layout.verticalAxisX, plot.top, m_layout.verticalAxisX, plot.bottom});
    // Each tick rectangle is drawn as a line from its top-left corner to its bottom-right corner.
    if (s.switches[kDrawHorizontalAxisTicks])
        for (const RECT& tick : m_layout.verticalGrid)
            DrawLine(dc, s.lines[kHorizontalAxisTick], tick);
    if (s.switches[kDrawVerticalAxisTicks])
        for (const RECT& tick : m_layout.horizontalGrid)
            DrawLine(dc, s.lines[kVerticalAxisTick], tick);
}

void CCustomUsageHistoryCtrl::DrawGrid(HDC dc, const GraphSettings& s)
{
    const RECT& plot = m_layout.plot;
    if (s.switches[kDrawVerticalGrid])
    {
        const size_t count = m_layout.verticalGrid.size();
        for (size_t i = 0; i < count; ++i)
        {
            // The first and last offsets fall on the plot's edges. With 4 lines, indices 0 and 3
            // are drawn only when edgeGridLines allows it.
            if (IsEdgeLine(i, count) && !s.edgeGridLines[kAxisX])
                continue;
            const int x = m_layout.verticalGrid[i].left;
            DrawLine(dc, s.lines[kVerticalGridLine], {x, plot.top, x, plot.bottom});
        }
    }
    if (s.switches[kDrawHorizontalGrid])
    {
        const size_t count = m_layout.horizontalGrid.size();
        for (size_t i = 0; i < count; ++i)
        {
            if (IsEdgeLine(i, count) && !s.edgeGridLines[kAxisY])
                continue;
            const int y = m_layout.horizontalGrid[i].top;
            DrawLine(dc, s.lines[kHorizontalGridLine], {plot.left, y, plot.right, y});
        }
    }
}

void CCustomUsageHistoryCtrl::DrawSeries(HDC dc, const GraphSettings& s)
{
    if (!m_dataSource || !m_plotClip)
        return;
    const SeriesScale scale{m_dataSource->GetTimeSpan(), m_dataSource->GetMinimum(), m_dataSource->GetMaximum()};
    if (!IsDrawable(scale))
        return;
    // GetClipRgn returns 1 only when the context already has a clip region. That region is saved
    // so it can be put back after the series are drawn.
    ScopedRegion saved(CreateRectRgn(0, 0, 0, 0));
    const bool hadClip = saved && GetClipRgn(dc, saved.Get()) == 1;
    // Clip regions are in device coordinates: an off-screen image starts at the painted area's
    // corner, a window's DC at the client's.
    POINT origin = {0, 0};
    // LPtoDP of (0, 0) gives the device position of the logical origin.
    LPtoDP(dc, &origin, 1);
    OffsetRgn(m_plotClip.Get(), origin.x, origin.y);
    SelectClipRgn(dc, m_plotClip.Get());
    // SelectClipRgn uses a copy of the region, so the shared region can be moved back at once.
    // This keeps it in logical coordinates for the next paint.
    OffsetRgn(m_plotClip.Get(), -origin.x, -origin.y);

    // The clip goes in first: some GDI+ implementations take the context's clip when the graphics
    // is made, not when it draws. Creation fails when the host has not started GDI+: no lines.
    GdipGraphics graphics;
    if (gp::GdipCreateFromHDC(dc, graphics.Receive()) == Gdiplus::Ok)
    {
        gp::GdipSetSmoothingMode(graphics.Get(), Gdiplus::SmoothingModeAntiAlias);
        DrawSeriesPasses(graphics.Get(), *m_dataSource.Get(), s, m_layout.plot, scale);
    }

    // The earlier clip region is restored, or clipping is removed with null if there was none
    // before.
    SelectClipRgn(dc, hadClip ? saved.Get() : nullptr);
}

void CCustomUsageHistoryCtrl::DrawLegend(HDC dc, const GraphSettings& s, bool systemColours)
{
    // Nothing is drawn until a layout exists with at least one column.
    if (!m_laidOut || m_layout.columnWidths.empty())
        return;
    ScopedSelection font(dc, s.fonts[0]);
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RoleColour(ColourRole::WindowText, GetTextColor(dc)));
    const size_t columns = m_layout.columnWidths.size();
    const int swatch = s.swatchSize;
    const RECT& legend = m_layout.legend;
    const int gap = m_settings.legendGap;
    int x = legend.left + gap, y = legend.top + m_settings.legendRowGap;
    size_t k = 0;
    for (size_t i = 0; i < s.series.size(); ++i)
    {
        const SeriesRecord& series = s.series[i];
        if (series.hidden)
            continue;
        // k counts only visible series, so hidden series leave no gaps in the legend. i still
        // picks the series' image in the swatch list.
        const size_t column = k % columns;
        if (column == 0)
            x = legend.left + gap;
        const int columnWidth = m_layout.columnWidths[column];
        // The swatch is centred in the row. With a row height of 20 and a swatch of 16, it sits 2
        // pixels below the row's top.
        const int top = y + (m_layout.rowHeight - swatch) / 2;
        if (systemColours)
            PaintSwatch(dc, RECT{x, top, x + swatch, top + swatch}, series.colour,
                        SystemColour(ColourRole::WindowText));
        else if (m_swatches)
            ImageList_Draw(m_swatches.Get(), static_cast<int>(i), dc, x, top, ILD_NORMAL);
        // The text runs from one gap after the swatch to the column's right edge, and it is
        // centred vertically within the row.
        RECT text{x + swatch + gap, y, x + columnWidth, y + m_layout.rowHeight};
        DrawTextW(dc, series.name.c_str(), static_cast<int>(series.name.size()), &text, DT_VCENTER | DT_SINGLELINE);
        // After the last column, the next entry starts a new row.
        if (column == columns - 1)
            y += m_layout.rowHeight + m_settings.legendRowGap;
        x += columnWidth + gap;
        ++k;
    }
    SetBkMode(dc, previousMode);
}
