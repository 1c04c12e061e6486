"""docs/web.png: docs/web.script clicked through the page in headless Chromium at a pixel
ratio of 1, in an English browser; the page must end as gasort-lab's replay of the script ends
(the browser tests' own check), and then the window with the record's chart beneath it is
saved as PNG. docs/web-phone.png: docs/window.script the same way on a phone held sideways
(844 x 390 at 3 device pixels a pixel), the window alone.
usage: python3 docs/web.py SITE GASORT-LAB"""
import base64
import pathlib
import subprocess
import sys
import tempfile

DOCS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(DOCS.parent / "tests" / "web"))

import browser  # noqa: E402
from conftest import serve  # noqa: E402
from session import PageSession, shown_part  # noqa: E402

# A click repaints only the part of the page it changes, and whether that part is drawn again
# on its own or with the rest varies from run to run; the rounded corners at its edge then
# differ by a shade. Drawn whole every time, the picture is the same pixels on every run.
FLAGS = ["--disable-partial-raster"]
# Tall enough that the window, fitted to the width, leaves room beneath it for the chart in
# the first screen.
DESKTOP = (900, 1800)
PHONE = (844, 390)

# The window and what lies beneath it, in CSS pixels.
AREA = """
const form = document.getElementById('Form1').getBoundingClientRect();
const beneath = document.getElementById('beneath').getBoundingClientRect();
return [form.left - 8, form.top - 8, form.width + 16, beneath.bottom - form.top + 8];
"""


def lab_output(lab, folder, script):
    result = subprocess.run([str(lab), "run", str(script), "--decimal-separator", "."],
                            cwd=folder, capture_output=True, text=True, timeout=120, check=True)
    return result.stdout


def played(url, folder, lab, script, scale, viewport, mobile=False):
    """The script clicked in a fresh page, which must end as the lab's replay of it ends."""
    expected = lab_output(lab, folder, script)
    page = browser.Browser(url, pathlib.Path(folder) / "downloads", "en-US", scale=scale,
                           viewport=viewport, mobile=mobile)
    session = PageSession(page)
    session.run(script.read_text(), expected)
    if session.output != shown_part(expected):
        page.quit()
        sys.exit(f"web.py: the page does not end as gasort-lab run does for {script.name}:\n" +
                 "\n".join(session.output))
    return page


def main(site, lab):
    browser.CHROMIUM_FLAGS += FLAGS
    with tempfile.TemporaryDirectory(prefix="gasort-docs-") as folder, serve(site) as url:
        page = played(url, folder, lab, DOCS / "web.script", 1, DESKTOP)
        try:
            x, y, width, height = page.script(AREA)
            shot = page.cdp("Page.captureScreenshot", {"format": "png", "clip": {
                "x": x, "y": y, "width": width, "height": height, "scale": 1}})
            (DOCS / "web.png").write_bytes(base64.b64decode(shot["data"]))
        finally:
            page.quit()
        page = played(url, folder, lab, DOCS / "window.script", 3, PHONE, mobile=True)
        try:
            (DOCS / "web-phone.png").write_bytes(page.element("Form1").screenshot_as_png)
        finally:
            page.quit()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[-1])
    main(pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve())
