// The general graph window: taking over its window, its messages and its layout.
#include "monitor/UsageHistory.h"

#include "logvane/include/Logvane.h"
#include "monitor/LegendSwatch.h"
#include "winframe/AcquisitionFaults.h"
#include "winframe/PaintWindow.h"

using namespace usagehistory;

namespace {

constexpr wchar_t kTraceSource[] = L"..\\monitor\\UsageHistory";

// The width and height DrawTextW gives text on one line.
SIZE MeasureText(HDC dc, const std::wstring& text)
{
    RECT bounds{};
    // With DT_CALCRECT, only the rectangle is computed and nothing is drawn.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, DT_CALCRECT | DT_SINGLELINE);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// A swatch: the colour with a black one-pixel outline.
ScopedBitmap MakeSwatch(HDC screen, int size, COLORREF colour)
{
    ScopedBitmap swatch(CreateCompatibleBitmap(screen, size, size));
    ScopedMemoryDC dc(screen);
    // If the bitmap, the memory DC or the outline's pen cannot be made, an empty bitmap is
    // returned, which BuildSwatches treats as a failure.
    if (!swatch || !dc)
        return ScopedBitmap();
    // Declared after swatch and dc, so this selection is undone first when the function returns.
    ScopedSelection selectSwatch(dc.Get(), swatch.Get());
    if (!PaintSwatch(dc.Get(), RECT{0, 0, size, size}, colour, RGB(0, 0, 0)))
        return ScopedBitmap();
    return swatch;
}

} // namespace

CCustomUsageHistoryCtrl::CCustomUsageHistoryCtrl() = default;

CCustomUsageHistoryCtrl::~CCustomUsageHistoryCtrl()
{
    // No message may reach a half-destroyed graph.
    UnsubclassWindow();
}

bool CCustomUsageHistoryCtrl::SubclassWindow(HWND window)
{
    if (!CWindowSubclass::SubclassWindow(window))
        return false;
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    if (style & WS_BORDER)
    {
        SetWindowLongW(window, GWL_STYLE, style & ~WS_BORDER);
        // The client area grows over the old border at once (WM_NCCALCSIZE leaves no frame).
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
    // Laid out after the border is removed, so the client rectangle already includes the old
    // border's area.
    RecalcLayout();
    return true;
}

bool CCustomUsageHistoryCtrl::IsComplete() const
{
    return m_hWnd && m_laidOut && m_plotClip && m_swatches && m_settings.fonts[0];
}

void CCustomUsageHistoryCtrl::SetDataSource(JNAPI::PerfMon::IPerfMonitor* monitor)
{
    // Takes the same lock as RecalcLayout, so the source is not swapped during a relayout.
    SyncObject hold(&m_lock);
    m_dataSource = ComRef<JNAPI::PerfMon::IPerfMonitor>::Copy(monitor);
}

void CCustomUsageHistoryCtrl::RecalcLayout()
{
    SyncObject hold(&m_lock);
    // Without a window there is nothing to measure, and m_laidOut keeps its old value.
    if (!m_hWnd)
        return;
    RECT client{};
    GetClientRect(m_hWnd, &client);

    std::vector<int> nameWidths;
    int spaceHeight = 0;
    {
        ScopedWindowDC screen(nullptr);
        if (!screen)
            return;
        ScopedSelection font(screen.Get(), m_settings.fonts[0]);
        for (const SeriesRecord& series : m_settings.series)
            if (!series.hidden)
                nameWidths.push_back(MeasureText(screen.Get(), series.name).cx);
        // The height of one space in the legend font is handed to ComputeLayout along with the
        // name widths.
        spaceHeight = MeasureText(screen.Get(), L" ").cy;
    }
    m_layout = ComputeLayout(m_settings, client, nameWidths, spaceHeight);
    m_plotClip.Reset(AcquisitionRefused() ? nullptr : CreateRectRgnIndirect(&m_layout.plot));
    BuildSwatches();
    m_laidOut = true;
}

void CCustomUsageHistoryCtrl::BuildSwatches()
{
    m_swatches.Reset();
    const int size = m_settings.swatchSize;
    const int count = static_cast<int>(m_settings.series.size());
    // Room is made for one image per series, growing by one if more are added.
    m_swatches.Reset(AcquisitionRefused() ? nullptr : ImageList_Create(size, size, ILC_COLOR24, count, 1));
    ScopedWindowDC screen(nullptr);
    if (!m_swatches || !screen)
        return;
    for (const SeriesRecord& series : m_settings.series)
    {
        ScopedBitmap swatch = MakeSwatch(screen.Get(), size, series.colour);
        // A series without a swatch would shift the ones after it to the wrong index.
        if (!swatch || ImageList_Add(m_swatches.Get(), swatch.Get(), nullptr) < 0)
        {
            WriteTraceEx(TRACE_ERROR, L"CCustomUsageHistoryCtrl::BuildSwatches - cannot make a legend swatch",
                         kTraceSource, __LINE__);
            // Dropping the whole list makes IsComplete false, rather than leaving only some of the
            // swatches.
            m_swatches.Reset();
            return;
        }
    }
}

bool CCustomUsageHistoryCtrl::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    try
    {
        switch (message)
        {
        case WM_ERASEBKGND:
            result = 1;  // the paint covers everything
            return true;
        case WM_PAINT:
            OnPaint(reinterpret_cast<HDC>(wParam));
            result = 0;
            return true;
        case WM_NCCALCSIZE:
            result = 0;  // no non-client area: the client is the whole window
            return true;
        case WM_SIZE:
            // Every size change rebuilds the layout, the plot clip and the swatches.
            RecalcLayout();
            result = 0;
            return true;
        default:
            return false;
        }
    }
    catch (...)
    {
        // An exception from any handler stops here, so none reaches the window procedure; the
        // message counts as handled, with result 0.
        WriteTraceEx(TRACE_ERROR, L"CCustomUsageHistoryCtrl::ProcessWindowMessage - out of memory", kTraceSource,
                     __LINE__);
        result = 0;
        return true;
    }
}
