#!/usr/bin/env python3
"""Writes the record button's picture (an XPM with one character per pixel and #RRGGBB
colours, as resources/floppy.xpm is) as a PNG for the page."""
import re
import struct
import sys
import zlib


def read_xpm(path):
    rows = re.findall(r'"([^"]*)"', open(path, encoding="ascii").read())
    width, height, colours, per_pixel = (int(v) for v in rows[0].split()[:4])
    if per_pixel != 1:
        raise SystemExit(f"{path}: only one character per pixel is read")
    palette = {}
    for line in rows[1 : 1 + colours]:
        key, rest = line[0], line[1:].split()
        value = rest[rest.index("c") + 1]
        if not re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            raise SystemExit(f"{path}: colour {value} is not #RRGGBB")
        palette[key] = bytes.fromhex(value[1:])
    pixels = rows[1 + colours : 1 + colours + height]
    if len(pixels) != height or any(len(row) != width for row in pixels):
        raise SystemExit(f"{path}: the pixel rows do not match {width} x {height}")
    return width, height, [b"".join(palette[c] for c in row) for row in pixels]


def png(width, height, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    source, target = sys.argv[1:3]
    with open(target, "wb") as out:
        out.write(png(*read_xpm(source)))
