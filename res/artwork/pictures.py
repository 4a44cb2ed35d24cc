"""The pictures of the pop-up skin, drawn from the named colours and the template layout.

Every picture is drawn for one display scale (scale.Scale): the 96-DPI design's lengths are
multiplied before drawing, so larger sets are drawn sharp, not enlarged."""
import math

import layout
import palette as pal
from canvas import (Canvas, capsule, circle, mix, radial_gradient, rect, ring, rounded_rect,
                    vertical_gradient)

# A corner pixel whose centre lies outside the button's outline or less than this far inside it
# is keyed out: at 96 DPI that cuts the three pixels of each corner the region has always cut.
KEY_INSIDE_MARGIN = 0.25


def disc_emblem(canvas, cx, cy, r, s):
    """The product's mark: a blue badge holding a white disc platter, lit from the top."""
    canvas.fill(circle(cx + s(0.6), cy + s(1.2), r + s(0.4)), pal.EMBLEM_SHADOW)
    badge = circle(cx, cy, r)
    canvas.fill(badge, radial_gradient(cx - r * 0.4, cy - r * 0.5, r * 1.6, pal.EMBLEM_LIGHT, pal.EMBLEM_DARK))
    canvas.fill(ring(cx, cy, r * 0.72, r * 0.58), pal.EMBLEM_MARK)
    canvas.fill(ring(cx, cy, r * 0.44, r * 0.37), pal.EMBLEM_MARK + (140,))
    canvas.fill(circle(cx, cy, r * 0.16), pal.EMBLEM_MARK)
    canvas.fill(circle(cx, cy - r * 1.05, r * 0.95), pal.EMBLEM_GLOSS, clip=badge)


def background(s):
    """Bitmap 279: caption band, white body with the title emblem, footer for the buttons."""
    w, h, t = s.px(layout.WIDTH), s.px(layout.HEIGHT), s.line
    c = Canvas(w, h, pal.BODY)
    header, footer = s.px(layout.HEADER_BOTTOM), s.px(layout.FOOTER_TOP)
    c.fill_rows(0, header, vertical_gradient(0, header, pal.HEADER_TOP, pal.HEADER_BOTTOM))
    c.hline(s.px(1), s.px(1), w - s.px(1), pal.HEADER_GLOSS, t)
    c.hline(header, 0, w, pal.HEADER_RULE, t)
    c.fill_rows(footer, h, vertical_gradient(footer, h, pal.FOOTER_TOP, pal.FOOTER_BOTTOM))
    c.hline(footer, 0, w, pal.FOOTER_RULE, t)
    c.hline(s.px(layout.TITLE_RULE_Y), s.px(12), w - s.px(12), pal.TITLE_RULE, t)
    cx, cy = layout.EMBLEM_CENTRE
    disc_emblem(c, s(cx), s(cy), s(layout.EMBLEM_RADIUS), s)
    for x in (0, w - t):
        c.vline(x, 0, h, pal.WINDOW_FRAME, t)
    for y in (0, h - t):
        c.hline(y, 0, w, pal.WINDOW_FRAME, t)
    return c


def _button_frame(s, style, focused=False):
    """One 18 x 21 state (at 96 DPI): rounded outline, glossy face; corners keyed out in magenta.

    The frame is stretched as a nine-part grid whose border is the 3-pixel one at 96 DPI, scaled
    and rounded (s.px(3)); the corner radius is that border, so everything that must keep its
    shape lies in it."""
    w, h = s.px(layout.BUTTON_FRAME[0]), s.px(layout.BUTTON_FRAME[1])
    radius, inset = s.px(layout.BUTTON_GRID_BORDER), s.line     # a whole-pixel outline stays crisp
    c = Canvas(w, h, (0, 0, 0, 0))
    c.fill(rounded_rect(0, 0, w, h, radius), style["border"])
    face = rounded_rect(inset, inset, w - inset, h - inset, radius - inset)
    c.fill(face, vertical_gradient(inset, h - inset, style["top"], style["bottom"]))
    c.hline(s.px(1), s.px(2), w - s.px(2), style["gloss"], s.line)
    if focused:
        c.fill(face, style["gloss"], clip=_ring_band(w, h, radius, inset))
    flat = c.flatten(pal.MAGENTA_KEY)
    _key_corners(flat, rounded_rect(0, 0, w, h, radius)[0], radius)
    return flat


def _ring_band(w, h, radius, inset):
    """The band one outline width inside the outline: the focused button's inner glow."""
    outer = rounded_rect(inset, inset, w - inset, h - inset, radius - inset)[0]
    inner = rounded_rect(2 * inset, 2 * inset, w - 2 * inset, h - 2 * inset, radius - 1.5 * inset)[0]
    return (lambda x, y: max(outer(x, y), -inner(x, y))), (inset, inset, w - inset, h - inset)


def _key_corners(c, outline, radius):
    """Pure magenta where a corner pixel is (nearly) outside the outline, so the region cuts it."""
    for y in range(c.height):
        for x in range(c.width):
            in_corner = min(x, c.width - 1 - x) < radius and min(y, c.height - 1 - y) < radius
            if in_corner and outline(x + 0.5, y + 0.5) > -KEY_INSIDE_MARGIN:
                c.set(x, y, pal.MAGENTA_KEY)


def button_strip(s):
    """Bitmap 286: Normal, Hot, Pressed, Disabled and Focused, one below the other."""
    w, h = s.px(layout.BUTTON_FRAME[0]), s.px(layout.BUTTON_FRAME[1])
    strip = Canvas(w, h * 5)
    frames = [_button_frame(s, pal.BUTTON_NORMAL), _button_frame(s, pal.BUTTON_HOT),
              _button_frame(s, pal.BUTTON_PRESSED), _button_frame(s, pal.BUTTON_DISABLED),
              _button_frame(s, pal.BUTTON_FOCUSED, focused=True)]
    for i, frame in enumerate(frames):
        strip.paste(frame, 0, i * h)
    return strip


def _close_frame(s, style):
    """One 39 x 17 (at 96 DPI) close-button state: a rounded pill with a cross."""
    w, h = s.px(layout.CLOSE_FRAME[0]), s.px(layout.CLOSE_FRAME[1])
    c = Canvas(w, h, (0, 0, 0, 0))
    c.fill(rounded_rect(0, 0, w, h, s(6)), style["face"])
    cx, cy, arm, pen = w / 2, h / 2, s(3.6), s(0.95)
    c.fill(capsule(cx - arm, cy - arm, cx + arm, cy + arm, pen), style["mark"])
    c.fill(capsule(cx - arm, cy + arm, cx + arm, cy - arm, pen), style["mark"])
    flat = c.flatten(pal.HEADER_BOTTOM)
    # The region is cut from the Normal state: key out what lies outside its rounded outline.
    outline = rounded_rect(0, 0, w, h, s(6))[0]
    for y in range(h):
        for x in range(w):
            if outline(x + 0.5, y + 0.5) > 0.0:
                flat.set(x, y, pal.MAGENTA_KEY)
    return flat


def close_strip(s):
    """Bitmap 282: Normal, Hot and Pressed close-button states."""
    h = s.px(layout.CLOSE_FRAME[1])
    strip = Canvas(s.px(layout.CLOSE_FRAME[0]), h * 3)
    for i, style in enumerate((pal.CLOSE_NORMAL, pal.CLOSE_HOT, pal.CLOSE_PRESSED)):
        strip.paste(_close_frame(s, style), 0, i * h)
    return strip


def spinner_frame(s, index, count=layout.SPINNER_FRAMES):
    """One frame of the countdown animation: a comet turning clockwise around a dark disc
    on which the seconds are painted. Frame index + 1 is the comet one count-th further on."""
    w, h = s.px(layout.ICON_SIZE[0]), s.px(layout.ICON_SIZE[1])
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2
    r_out, r_in = s(40.5), s(33.5)
    c.fill(ring(cx, cy, r_out, r_in), pal.SPINNER_TRACK)
    head = -math.pi / 2 + 2 * math.pi * index / count      # clockwise on screen (y grows down)
    tail = 1.6 * math.pi

    def comet(x, y):
        behind = (head - math.atan2(y - cy, x - cx)) % (2 * math.pi)
        fade = 1.0 - behind / tail if behind <= tail else 0.0
        colour = mix(pal.SPINNER_HEAD, pal.SPINNER_COMET, min(behind / 1.2, 1.0))
        return colour[:3] + (255 * fade ** 1.6,)
    c.fill(ring(cx, cy, r_out, r_in), comet)
    mid = (r_out + r_in) / 2
    c.fill(circle(cx + mid * math.cos(head), cy + mid * math.sin(head), (r_out - r_in) / 2), pal.SPINNER_HEAD)
    # The disc is the area the seconds are painted over.
    c.fill(circle(cx, cy, s(30.5)), pal.SPINNER_DISC_RIM)
    disc = s(29)
    c.fill(circle(cx, cy, disc), vertical_gradient(cy - disc, cy + disc, pal.SPINNER_DISC_TOP, pal.SPINNER_DISC_BOTTOM))
    return c


def info_icon(size):
    """The small information sign: a blue round badge with a white "i", drawn for its size."""
    c = Canvas(size, size)
    s = size / 16.0
    cx = cy = size / 2
    r = size / 2 - 0.25
    c.fill(circle(cx, cy, r), pal.INFO_RIM)
    c.fill(circle(cx, cy, r - 0.9 * s), radial_gradient(cx - 3 * s, cy - 4 * s, 12 * s, pal.INFO_LIGHT, pal.INFO_DARK))
    c.fill(circle(cx, cy - 3.6 * s, 1.25 * s), pal.INFO_MARK)
    c.fill(capsule(cx, cy - 0.6 * s, cx, cy + 4.0 * s, 1.05 * s), pal.INFO_MARK)
    return c


def emblem_panel(s):
    """Bitmap 281 (127 x 150 at 96 DPI): the product's mark on a soft panel, for larger notices."""
    w, h, t = s.px(127), s.px(150), s.line
    c = Canvas(w, h, pal.BODY)
    c.fill_rows(0, h, vertical_gradient(0, h, pal.HEADER_TOP, pal.FOOTER_BOTTOM))
    disc_emblem(c, w / 2, h / 2 - s(6), s(44), s)
    for y in (0, h - t):
        c.hline(y, 0, w, pal.HEADER_RULE, t)
    return c.flatten(pal.BODY)


def separator(s):
    """Bitmap 342 (2 x 22 at 96 DPI): a slice of the caption band, to be tiled."""
    w, h, t = s.px(2), s.px(22), s.line
    c = Canvas(w, h, pal.BODY)
    c.fill_rows(0, h, vertical_gradient(0, h - t, pal.HEADER_TOP, pal.HEADER_BOTTOM))
    c.hline(h - t, 0, w, pal.HEADER_RULE, t)
    return c
