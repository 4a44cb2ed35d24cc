// The product's graph: its settings, its two series and its link to the engine.
#include "monitor/UsageHistory.h"

#include "base/DpiScale.h"
#include "lang/Language.h"
#include "logvane/include/Logvane.h"
#include "monitor/PerfMonListener.h"
#include "winframe/AcquisitionFaults.h"

using namespace usagehistory;

namespace {

// The same trace source string as the general graph's file uses.
constexpr wchar_t kTraceSource[] = L"..\\monitor\\UsageHistory";
constexpr wchar_t kLanguageSection[] = L"XJNTrayNotifications";
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGridColour = RGB(0xF0, 0xF0, 0xF0);
constexpr COLORREF kCpuColour = RGB(0, 192, 192);
constexpr COLORREF kDiskColour = RGB(64, 64, 192);  // 0xC04040

// The product's sizes at 96 DPI.
constexpr int kLegendFontHeight96 = 16;
constexpr int kSwatchSize96 = 16;
constexpr int kHorizontalTick96 = 11;
constexpr int kVerticalTick96 = 3;
constexpr int kSeriesWidth96 = 1;

// The legend's font: Tahoma, 16 pixels at 96 DPI, a little heavier than normal.
HFONT CreateLegendFont(UINT dpi)
{
    // When AcquisitionRefused is true, no font is made and the caller gets null, just as from a
    // failed CreateFontW.
    if (AcquisitionRefused())
        return nullptr;
    return CreateFontW(ScaleToDpi(kLegendFontHeight96, dpi), 0, 0, 0, 500, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

SeriesRecord Series(const wchar_t* nameKey, COLORREF colour)
{
    SeriesRecord series;
    series.colour = colour;
    series.penStyle = PS_GEOMETRIC;
    series.width = kSeriesWidth96;
    series.name = Language::GetInstance()->GetString(nameKey, kLanguageSection);
    // Every series starts hidden, so the first layout measures no names until OnCounterState shows
    // them.
    series.hidden = true;  // until the engine says the counter is active
    return series;
}

// Everything the graph measures in pixels, for a resolution; a grid line (0: one pixel at 96 DPI)
// and a series' line grow with it.
void SetProductSizes(GraphSettings& settings, HFONT legendFont, UINT dpi)
{
    // The gaps and shadow sizes are scaled from freshly constructed defaults, not from the current
    // settings, so calling SetDpi repeatedly does not compound the scaling.
    const GraphSettings defaults;
    settings.swatchSize = ScaleToDpi(kSwatchSize96, dpi);
    settings.tickLength[kAxisX] = ScaleToDpi(kHorizontalTick96, dpi);
    settings.tickLength[kAxisY] = ScaleToDpi(kVerticalTick96, dpi);
    settings.legendGap = ScaleToDpi(defaults.legendGap, dpi);
    settings.legendRowGap = ScaleToDpi(defaults.legendRowGap, dpi);
    settings.shadowOffset = ScaleToDpi(defaults.shadowOffset, dpi);
    settings.shadowExtraWidth = ScaleToDpi(defaults.shadowExtraWidth, dpi);
    settings.fonts[0] = legendFont;
    const int gridWidth = ScaleToDpi(1, dpi);
    for (int i = kVerticalGridLine; i <= kVerticalAxisTick; ++i)
        settings.lines[i].width = gridWidth > 1 ? gridWidth : 0;
    for (SeriesRecord& series : settings.series)
        series.width = ScaleToDpi(kSeriesWidth96, dpi);
}

void SetProductSettings(GraphSettings& settings, HFONT legendFont)
{
    for (COLORREF& colour : settings.colours)
        colour = kWhite;
    settings.borders[kClientBorder] = BorderRecord();
    settings.borders[kPlotBorder] = BorderRecord();
    settings.gridLines[kAxisX] = 20;
    settings.gridLines[kAxisY] = 5;
    settings.edgeGridLines[kAxisX] = true;
    settings.edgeGridLines[kAxisY] = true;
    const bool switches[kSwitchCount] = {false, false, true, false, false, false, true, true, true, true};
    for (int i = 0; i < kSwitchCount; ++i)
        settings.switches[i] = switches[i];
    for (int i = kVerticalGridLine; i <= kVerticalAxisTick; ++i)
        settings.lines[i] = {kGridColour, PS_GEOMETRIC, 0};
    settings.modes[kHorizontalAxisMode] = kBottom;
    settings.modes[kVerticalAxisMode] = kRight;
    settings.modes[kLegendMode] = 6;  // over the control's top-left, taking no room
    settings.modes[kVerticalTickMode] = kRight;
    settings.legendColumns = 2;
    // OnCounterState indexes this vector with the engine's counter index, so CPU answers to index
    // 0 and disk to index 1.
    settings.series.push_back(Series(L"XJNS_DEFRAG_TOTAL_CPU_USAGE", kCpuColour));
    settings.series.push_back(Series(L"XJNS_DEFRAG_TOTAL_DISK_USAGE", kDiskColour));
    // The settings start at the reference resolution; SetDpi rescales them later.
    SetProductSizes(settings, legendFont, kReferenceDpi);
}

} // namespace

CJNUsageHistory::CJNUsageHistory(EngineSource engineSource)
    : m_engineSource(engineSource), m_legendFont(CreateLegendFont(kReferenceDpi))
{
    // Construction goes on without the font; fonts[0] is then null, so IsComplete stays false.
    if (!m_legendFont)
        WriteTraceEx(TRACE_ERROR, L"CJNUsageHistory::CJNUsageHistory - cannot create the legend font", kTraceSource,
                     __LINE__);
    SetProductSettings(Settings(), m_legendFont.Get());
}

CJNUsageHistory::~CJNUsageHistory()
{
    // Destroyed before its window: the engine must not notify a graph that is gone.
    DisconnectGraph(m_connection);
    // Unsubclassing here, before the connection and font members are destroyed, keeps messages
    // away from this class's handler while they go.
    UnsubclassWindow();
}

void CJNUsageHistory::SetDpi(UINT dpi)
{
    // A refused or failed font puts null into fonts[0] through SetProductSizes, which leaves the
    // graph incomplete.
    m_legendFont.Reset(CreateLegendFont(dpi));
    SetProductSizes(Settings(), m_legendFont.Get(), dpi);
    // Before the window is taken over, RecalcLayout returns at once; the new sizes are used by the
    // layout made at take-over.
    RecalcLayout();
}

bool CJNUsageHistory::SubclassWindow(HWND window)
{
    if (!CCustomUsageHistoryCtrl::SubclassWindow(window))
        return false;
    // The connection is made after the take-over so the listener can target m_hWnd; if no data
    // source results, paints draw no series.
    ConnectGraph(m_engineSource(), m_hWnd, m_connection);
    SetDataSource(m_connection.dataSource.Get());
    return true;
}

bool CJNUsageHistory::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    case WM_DESTROY:
        // Disconnects while the window still exists, so the engine's messages stop before the
        // handle goes away.
        DisconnectGraph(m_connection);
        return false;  // on to default processing
    case kDataChangedMessage:
        // A non-zero value from the engine is acknowledged without a repaint; FALSE skips erasing
        // because the paint covers the whole area.
        if (wParam == 0)
            InvalidateRect(m_hWnd, nullptr, FALSE);
        result = 0;
        return true;
    case kCounterStateMessage:
        OnCounterState(wParam, lParam);
        result = 0;
        return true;
    default:
        return CCustomUsageHistoryCtrl::ProcessWindowMessage(window, message, wParam, lParam, result);
    }
}

void CJNUsageHistory::OnCounterState(WPARAM index, LPARAM inactive)
{
    std::vector<SeriesRecord>& series = Settings().series;
    // WPARAM is unsigned, so any index past the end, including a negative number sent as a large
    // value, is ignored.
    if (index >= series.size())
        return;
    const bool hidden = inactive != 0;
    // An unchanged state skips the relayout.
    if (series[index].hidden == hidden)
        return;
    series[index].hidden = hidden;
    // The legend changes at the next paint; nothing asks for one here.
    RecalcLayout();
}
