#include "jnCommonGUI/Imaging.h"

#include "winframe/Owners.h"

namespace {

// The one-pixel checkerboard that makes the frame dotted: white where x + y is odd.
class FocusPattern
{
public:
    HBITMAP Get(HDC compatibleWith)
    {
        if (!m_bitmap)
            m_bitmap = Make(compatibleWith);
        return m_bitmap.Get();
    }

private:
    static ScopedBitmap Make(HDC compatibleWith)
    {
        ScopedBitmap bitmap(CreateCompatibleBitmap(compatibleWith, 8, 8));
        ScopedMemoryDC memory(compatibleWith);
        if (!bitmap || !memory)
            return ScopedBitmap();
        ScopedSelection select(memory.Get(), bitmap.Get());
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                SetPixel(memory.Get(), x, y, (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
        return bitmap;
    }

    ScopedBitmap m_bitmap;
};

// Made once on the UI thread, freed when the module goes.
FocusPattern g_focusPattern;

} // namespace

void DrawFocusFrame(HDC dc, const RECT& rect, int thickness)
{
    HBITMAP pattern = g_focusPattern.Get(dc);
    if (!pattern)
        return;
    LOGBRUSH brush{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(pattern)};
    ScopedPen pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 1, &brush, 0, nullptr));
    if (!pen)
        return;
    ScopedSelection select(dc, pen.Get());
    const int previousMix = SetROP2(dc, R2_XORPEN);
    // Nested one-pixel rings: a wide pen would XOR its corners twice.
    for (int ring = 0; ring < thickness; ++ring)
    {
        const RECT r = {rect.left + ring, rect.top + ring, rect.right - ring, rect.bottom - ring};
        if (r.right - r.left < 2 || r.bottom - r.top < 2)
            break;
        MoveToEx(dc, r.left, r.top, nullptr);
        LineTo(dc, r.right - 1, r.top);
        LineTo(dc, r.right - 1, r.bottom - 1);
        LineTo(dc, r.left, r.bottom - 1);
        LineTo(dc, r.left, r.top);
    }
    SetROP2(dc, previousMix);
}
