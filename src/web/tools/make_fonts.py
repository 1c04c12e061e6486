#!/usr/bin/env python3
"""Makes the page's fonts from the desktop window's Liberation Sans (regular and bold): cut to
the characters a Western European text needs (the window's captions, the dialogs' texts and
typed file names), compressed as WOFF2, with the licence beside them.

The SIL Open Font License lets a modified font be shipped under another name only, and
"Liberation" and "Arimo" are reserved names: the cut fonts are called "gasort window sans".
Usage: make_fonts.py FONT_DIR LICENCE_FILE OUT_DIR"""
import logging
import os
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "gasort window sans"
# Printable ASCII, Latin-1, and the typographic marks a typed name or a message may hold.
CHARACTERS = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + [
    0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x20AC]
STYLES = {"regular": ("LiberationSans-Regular.ttf", "Regular"),
          "bold": ("LiberationSans-Bold.ttf", "Bold")}


def rename(font, style):
    # Every name record that carries the family or the full name gets the new one; the
    # copyright and licence records (0, 13, 14) stay as they are.
    names = {1: FAMILY, 2: style, 3: f"{FAMILY} {style}", 4: f"{FAMILY} {style}",
             6: f"gasort-window-sans-{style.lower()}", 16: FAMILY, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
        elif record.nameID not in (0, 7, 8, 9, 10, 11, 12, 13, 14):
            table.removeNames(nameID=record.nameID)


def make(source, style, target):
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["kern", "liga"]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    rename(font, style)
    font.flavor = "woff2"
    font.save(target)


def main():
    # Tables the subsetter drops (a font editor's time stamp) are not worth a line each.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    font_dir, licence, out_dir = sys.argv[1:4]
    os.makedirs(out_dir, exist_ok=True)
    for name, (file, style) in STYLES.items():
        make(os.path.join(font_dir, file), style,
             os.path.join(out_dir, f"window-sans-{name}.woff2"))
    shutil.copyfile(licence, os.path.join(out_dir, "LICENSE.txt"))


if __name__ == "__main__":
    main()
