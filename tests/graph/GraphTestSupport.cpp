/*
 * Builds the real windows and pixel readers the graph tests work on. GraphHost makes a shown
 * pop-up holding one bordered STATIC child and dispatches waiting messages after creating and
 * after destroying it. Picture wraps a top-down 32-bit DIB section selected into its own memory
 * DC, so whatever GDI draws into Dc() lands in the bits that At reads. PaintInto and ReadScreen
 * fill a Picture in two ways: straight from the graph's paint, or by copying the window's pixels.
 * Near and IsShadow are the colour checks used on what is read.
 */
#include "GraphTestSupport.h"

#include "support/MessagePump.h"

#include <algorithm>
#include <cstdlib>

namespace graphtest {

GraphHost::GraphHost(int width, int height)
{
    // The top window is 20 pixels larger each way, so the child placed at 10,10 leaves a 10-pixel
    // margin on every side.
    m_top = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 100, 100, width + 20, height + 20, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    m_child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, width, height, m_top,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(1014)), GetModuleHandleW(nullptr),
                              nullptr);
    // Shown without activation: under an X server without a window manager, hiding an activated
    // window waits two seconds for the manager that never answers, and no test here needs focus.
    ShowWindow(m_top, SW_SHOWNOACTIVATE);
    testsupport::DispatchWaitingMessages();
}

GraphHost::~GraphHost()
{
    // Destroying the top window also destroys the child, which a test may already have destroyed
    // on its own.
    if (IsWindow(m_top))
        DestroyWindow(m_top);
    testsupport::DispatchWaitingMessages();
}

Picture::Picture(int width, int height) : m_width(width), m_height(height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row y starts at y * width in m_bits, which is
    // the index At uses.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel, every row is exactly width words with no padding.
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<std::uint32_t*>(bits);
    m_dc = CreateCompatibleDC(nullptr);
    // The old bitmap is kept so the destructor can select it back before deleting the DC and then
    // the bitmap, in that order.
    m_previous = SelectObject(m_dc, m_bitmap);
}

Picture::~Picture()
{
    SelectObject(m_dc, m_previous);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

COLORREF Picture::At(int x, int y) const
{
    // Outside the picture the answer is CLR_INVALID, which never equals an RGB colour.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    // GDI may batch drawing calls; flushing makes them reach the bits before they are read.
    GdiFlush();
    const std::uint32_t p = m_bits[y * m_width + x];
    // A DIB pixel holds 0x00RRGGBB while a COLORREF is 0x00BBGGRR, so the channels are swapped:
    // bits 0x00C04040 come back as RGB(0xC0, 0x40, 0x40).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int Picture::Count(const RECT& area, const std::function<bool(COLORREF)>& test) const
{
    int count = 0;
    // The area is clipped to the picture, so an area lying wholly outside or empty counts 0; each
    // passing pixel adds 1.
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, m_height); ++y)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, m_width); ++x)
            count += test(At(x, y));
    return count;
}

void PaintInto(HWND graph, Picture& picture)
{
    // Sent, not posted, so the picture is filled when the call returns; the DC travels in wParam.
    SendMessageW(graph, WM_PAINT, reinterpret_cast<WPARAM>(picture.Dc()), 0);
}

void ReadScreen(HWND graph, Picture& picture)
{
    // Any pending invalid region is painted first, so the copy shows the current picture, not an
    // older one.
    UpdateWindow(graph);
    HDC dc = GetDC(graph);
    BitBlt(picture.Dc(), 0, 0, picture.Width(), picture.Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(graph, dc);
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    // Example with the default tolerance 24: RGB(0, 192, 192) against RGB(10, 180, 200) differs by
    // 10, 12 and 8, so it is near.
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

bool IsShadow(COLORREF c)
{
    // Only greys strictly between 0xC0 and 0xF0 count, so neither the grid (0xF0) nor white does;
    // RGB(0xD0, 0xD0, 0xD0) does.
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) < 0xF0 && GetRValue(c) > 0xC0;
}

} // namespace graphtest
