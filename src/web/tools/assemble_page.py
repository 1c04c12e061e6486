#!/usr/bin/env python3
"""Writes the page from its template (src/web/page/index.html): the style, the fitting of the
window and the layout written into the page, so that its first paint waits for no other file
and the window needs no second request; the help's texts from the README.

  assemble_page.py site   OUT.html --page DIR --layout UI --readme MD --floppy PNG --script JS
  assemble_page.py single OUT.html --page DIR --layout UI --readme MD --floppy PNG --script JS
                          --site DIR

Both write the page's script (the bundle of its modules) into the page: the window is built
as soon as the page has arrived. `site` writes the site's index.html, which loads the core and
the fonts beside it. `single` writes one self-contained file (everything the site's files hold,
the WebAssembly in base64) that runs when opened from a folder."""
import argparse
import base64
import pathlib
import re
import xml.etree.ElementTree as ElementTree

from readme_help import block

STRIP_HELP = "The strip across the top shows"
ERROR_HELP = '**"Invalid floating point operation"'
FONTS = ("fonts/window-sans-regular.woff2", "fonts/window-sans-bold.woff2")

SITE_LINKS = """\
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="favicon.ico" sizes="48x48">
<link rel="icon" href="icons/gasort.svg" type="image/svg+xml">
<link rel="preload" href="fonts/window-sans-regular.woff2" as="font" type="font/woff2" crossorigin>
<link rel="preload" href="fonts/window-sans-bold.woff2" as="font" type="font/woff2" crossorigin>
<link rel="preload" href="gasort.js" as="script">
<link rel="preload" href="gasort.wasm" as="fetch" crossorigin>"""


def data_url(path, kind):
    return f"data:{kind};base64,{base64.b64encode(path.read_bytes()).decode('ascii')}"


def script_text(path):
    text = path.read_text(encoding="utf-8")
    if "</script" in text.lower():
        raise SystemExit(f"{path} holds the text </script and cannot be written into a page")
    return text


def form_size(layout_text):
    form = ElementTree.fromstring(layout_text).find("widget")
    rect = form.find("property[@name='geometry']/rect")
    return rect.find("width").text, rect.find("height").text


def fill(template, values):
    def value(match):
        name = match.group(1)
        if name not in values:
            raise SystemExit(f"the page's template names @@{name}@@, which nothing fills")
        return values[name]

    return re.sub(r"@@([A-Z_]+)@@", value, template)


def common(options):
    page = pathlib.Path(options.page)
    layout = pathlib.Path(options.layout).read_text(encoding="utf-8")
    readme = pathlib.Path(options.readme).read_text(encoding="utf-8")
    width, height = form_size(layout)
    style = (page / "page.css").read_text(encoding="utf-8")
    style = style.replace("@@FLOPPY@@", data_url(pathlib.Path(options.floppy), "image/png"))
    return page, {
        "STYLE": style,
        "FIT": script_text(page / "fit.js"),
        "LAYOUT": layout.strip(),
        "FORM_WIDTH": width,
        "FORM_HEIGHT": height,
        "STRIP_HELP": block(readme, STRIP_HELP),
        "ERROR_HELP": block(readme, ERROR_HELP),
        "SCRIPTS": f"<script>\n{script_text(pathlib.Path(options.script))}\n</script>",
    }


def single_values(values, site):
    for font in FONTS:
        values["STYLE"] = values["STYLE"].replace(f'url("{font}")',
                                                  f'url("{data_url(site / font, "font/woff2")}")')
    icon = data_url(site / "icons" / "gasort.svg", "image/svg+xml")
    values["LINKS"] = f'<link rel="icon" href="{icon}" type="image/svg+xml">'
    wasm = base64.b64encode((site / "gasort.wasm").read_bytes()).decode("ascii")
    values["SCRIPTS"] = "\n".join([
        f'<script type="application/octet-stream" id="gasort-wasm">{wasm}</script>',
        f"<script>\n{script_text(site / 'gasort.js')}\n</script>",
        values["SCRIPTS"],
    ])
    return values


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("kind", choices=("site", "single"))
    parser.add_argument("out")
    for name in ("--page", "--layout", "--readme", "--floppy", "--script"):
        parser.add_argument(name, required=True)
    parser.add_argument("--site")
    options = parser.parse_args()
    page, values = common(options)
    if options.kind == "site":
        values["LINKS"] = SITE_LINKS
    else:
        values = single_values(values, pathlib.Path(options.site))
    text = fill((page / "index.html").read_text(encoding="utf-8"), values)
    if options.kind == "single":
        # The single file offers no download of itself.
        text = text.replace('<p class="for-site">', '<p class="for-site" hidden>')
    pathlib.Path(options.out).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
