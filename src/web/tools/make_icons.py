#!/usr/bin/env python3
"""The site's icons, drawn from the program's one drawing (packaging/gasort.svg) with
rsvg-convert: the app icons for the manifest, the drawing itself, and favicon.ico (PNG
pictures in an icon file, which every browser reads).

Usage: make_icons.py ICON.svg SITE_DIR"""
import pathlib
import shutil
import struct
import subprocess
import sys

APP_SIZES = (192, 512)
FAVICON_SIZES = (16, 32, 48)


def render(svg, size):
    return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(svg)],
                          check=True, capture_output=True).stdout


def icon_file(pictures):
    """An .ico holding each (size, PNG bytes)."""
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, data = b"", b""
    for size, png in pictures:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png),
                               offset + len(data))
        data += png
    return header + entries + data


def main():
    svg, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    icons = site / "icons"
    icons.mkdir(parents=True, exist_ok=True)
    for size in APP_SIZES:
        (icons / f"gasort-{size}.png").write_bytes(render(svg, size))
    shutil.copyfile(svg, icons / "gasort.svg")
    (site / "favicon.ico").write_bytes(icon_file([(s, render(svg, s)) for s in FAVICON_SIZES]))


if __name__ == "__main__":
    main()
