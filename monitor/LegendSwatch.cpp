/*
 * Paints a legend swatch straight into a DC: an opaque ExtTextOutW fill of the box, with no text,
 * then a one-pixel outline traced just inside the box's right and bottom edges.
 */
#include "monitor/LegendSwatch.h"

#include "winframe/Owners.h"

bool PaintSwatch(HDC dc, const RECT& box, COLORREF fill, COLORREF outline)
{
    ScopedPen pen(CreatePen(PS_SOLID, 1, outline));
    if (!pen)
        return false;
    ScopedSelection selectPen(dc, pen.Get());
    SetBkColor(dc, fill);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
    MoveToEx(dc, box.left, box.top, nullptr);
    LineTo(dc, box.left, box.bottom - 1);
    LineTo(dc, box.right - 1, box.bottom - 1);
    LineTo(dc, box.right - 1, box.top);
    LineTo(dc, box.left, box.top);
    return true;
}
