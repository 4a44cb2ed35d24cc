"""Writes canvases as Windows BMP and ICO files (uncompressed, bottom-up rows; icon images may be PNG)."""
import struct
import zlib


def _dib_rows(canvas, bits):
    """Pixel rows bottom-up in BGR(A) order, each padded to a multiple of 4 bytes."""
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        row = bytearray()
        for x in range(canvas.width):
            r, g, b, a = canvas.bytes_at(x, y)
            row += bytes((b, g, r, a)) if bits == 32 else bytes((b, g, r))
        row += b"\0" * (-len(row) % 4)
        rows.append(bytes(row))
    return b"".join(rows)


def _info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, 0, 0)


def write_bmp(path, canvas, bits):
    """bits 24: opaque picture; bits 32: alpha kept in the fourth byte."""
    if bits not in (24, 32):
        raise ValueError("only 24 and 32 bits per pixel are written")
    pixels = _dib_rows(canvas, bits)
    info = _info_header(canvas.width, canvas.height, bits, len(pixels))
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + pixels)


def _and_mask(canvas):
    """1 bit per pixel, set where the picture is fully transparent."""
    stride = (canvas.width + 31) // 32 * 4
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(canvas.width):
            if canvas.bytes_at(x, y)[3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    return b"".join(rows)


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _png(canvas):
    """A PNG image of the canvas: 8-bit RGBA, rows unfiltered, deflated."""
    rows = b"".join(b"\0" + b"".join(bytes(canvas.bytes_at(x, y)) for x in range(canvas.width))
                    for y in range(canvas.height))
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 9))
            + _chunk(b"IEND", b""))


def _dib_icon_image(canvas):
    pixels = _dib_rows(canvas, 32)
    mask = _and_mask(canvas)
    # An icon image's height counts the colour rows and the mask rows.
    info = _info_header(canvas.width, canvas.height * 2, 32, len(pixels) + len(mask))
    return info + pixels + mask


def write_ico(path, canvases, png=False):
    """An icon file with one 32-bit image per canvas: a DIB with alpha and the AND mask, or
    (png) a PNG image, which the system reads since Windows Vista and which takes a tenth of
    the room for the large scales' pictures."""
    images = [(canvas, _png(canvas) if png else _dib_icon_image(canvas)) for canvas in canvases]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for canvas, blob in images:
        entries += struct.pack("<BBBBHHII", canvas.width % 256, canvas.height % 256, 0, 0, 1, 32,
                               len(blob), offset + len(blobs))
        blobs += blob
    with open(path, "wb") as out:
        out.write(directory + entries + blobs)
