"""The display scales the artwork is drawn for, and the 96-DPI design's lengths at each of them."""

# The sets, as DPI: 100, 125, 150, 175 and 200 %. The library picks one by its index
# (res/resource.h, IDR_ARTWORK_SET_STEP), so the order is fixed and 96 stays first.
SET_DPIS = (96, 120, 144, 168, 192)


class Scale:
    """Lengths of the 96-DPI design at one DPI.

    s(v) is a length in the drawing (shapes are anti-aliased, so it may be fractional);
    s.px(v) a whole number of pixels, rounded half up as the library rounds picture sizes
    (MulDiv), so that the sizes here are the sizes the library expects."""

    def __init__(self, dpi):
        self.dpi = dpi
        self.factor = dpi / 96           # exactly 1.0 at 96: the base set keeps its bytes

    def __call__(self, v):
        return v * self.factor

    def px(self, v):
        return (v * self.dpi + 48) // 96

    @property
    def line(self):
        """A one-pixel line's thickness at this scale: whole pixels keep rules crisp."""
        return max(1, int(self.factor + 0.5))

    @property
    def percent(self):
        return self.dpi * 100 // 96
