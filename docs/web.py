"""docs/web.png: docs/window.script clicked through the page in headless Chromium at a pixel
ratio of 1, in an English browser; the page must end as gasort-lab's replay of the script ends
(the browser tests' own check), and then its window is saved as PNG.
usage: python3 docs/web.py SITE GASORT-LAB"""
import pathlib
import subprocess
import sys
import tempfile

DOCS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(DOCS.parent / "tests" / "web"))

import browser  # noqa: E402
from conftest import serve  # noqa: E402
from session import PageSession, shown_part  # noqa: E402

SCRIPT = DOCS / "window.script"
# A click repaints only the part of the page it changes, and whether that part is drawn again
# on its own or with the rest varies from run to run; the rounded corners at its edge then
# differ by a shade. Drawn whole every time, the picture is the same pixels on every run.
FLAGS = ["--disable-partial-raster"]
PICTURE = DOCS / "web.png"


def lab_output(lab, folder):
    result = subprocess.run([str(lab), "run", str(SCRIPT), "--decimal-separator", "."],
                            cwd=folder, capture_output=True, text=True, timeout=120, check=True)
    return result.stdout


def main(site, lab):
    with tempfile.TemporaryDirectory(prefix="gasort-docs-") as folder:
        expected = lab_output(lab, folder)
        with serve(site) as url:
            browser.CHROMIUM_FLAGS += FLAGS
            page = browser.Browser(url, pathlib.Path(folder) / "downloads", "en-US", scale=1)
            try:
                session = PageSession(page)
                session.run(SCRIPT.read_text(), expected)
                if session.output != shown_part(expected):
                    sys.exit("web.py: the page does not end as gasort-lab run does:\n" +
                             "\n".join(session.output))
                PICTURE.write_bytes(page.element("Form1").screenshot_as_png)
            finally:
                page.quit()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[-1])
    main(pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve())
