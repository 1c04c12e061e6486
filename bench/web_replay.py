#!/usr/bin/env python3
"""A shared session replayed in the page beside the same script run by gasort-lab, in one run:
a 400-action link opened in headless Chromium (the page's own timing of its replay, from
reading the link to its last action shown, with the window shown along the way as a user sees
it) against `gasort-lab run` of the same script (wall time of the process, its start
included), alternating; then the chart's redraw in the page after a 99-cycle roulette run with
a record open, against the run's handler in the same click (the page's User Timing entries
"gasort-chart" and "gasort-handler").

Usage: web_replay.py SITE_DIR GASORT_LAB [--repetitions N]"""
import argparse
import base64
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "src" / "web" / "tools"))
from browser import Browser  # noqa: E402
from serve_site import serve  # noqa: E402

# Forty rounds of ten actions: every kind of action, runs of each kind, no record file (its
# download would wait for the browser).
ROUND = """\
type SpinEdit1 40
click "New"
step SpinEdit6 +1
tick "Mut.,"
click "do_Roulette"
click "Mutate2"
untick "Mut.,"
click "A & B  crossover"
click "Tournament 2 & M"
move TrackBar2 250
"""
SCRIPT = "# a gasort session\ndecimal-separator .\n" + ROUND * 40


def fragment(script):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(script.encode()) + packer.flush()
    return "session=" + base64.urlsafe_b64encode(packed).decode().rstrip("=")


def measure(browser, name):
    return browser.script(f"return performance.getEntriesByName('{name}')[0].duration")


def page_replay(browser, url):
    browser.url = url
    browser.load()
    browser.wait(lambda: not browser.script("return window.gasort.busy"), "the replay", 600)
    assert browser.script("return document.getElementById('replay-where').textContent") == \
        "action 400 of 400"
    return measure(browser, "gasort-replay")


def lab_run(lab, folder):
    start = time.perf_counter()
    subprocess.run([str(lab), "run", "session.script"], cwd=folder, check=True,
                   capture_output=True, timeout=600)
    return (time.perf_counter() - start) * 1e3


def chart_redraw(browser, site_url):
    """The page's chart and handler timings of one 99-cycle roulette run with a record open."""
    browser.url = site_url
    browser.load()
    browser.click("BitBtn1")
    browser.record_name("bench")
    browser.type("SpinEdit1", "120")
    browser.click("Button1")
    browser.set_checked("CheckBox1", True)
    browser.type("SpinEdit6", "99")
    browser.click("Button8")
    return measure(browser, "gasort-chart"), measure(browser, "gasort-handler")


def summary(values, unit, digits=1):
    return (f"min {min(values):.{digits}f} {unit}, median {statistics.median(values):.{digits}f} "
            f"{unit}, max {max(values):.{digits}f} {unit}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("lab")
    parser.add_argument("--repetitions", type=int, default=5)
    options = parser.parse_args()
    site = pathlib.Path(options.site).resolve()
    lab = pathlib.Path(options.lab).resolve()
    folder = pathlib.Path(tempfile.mkdtemp(prefix="gasort-replay-"))
    (folder / "session.script").write_text(SCRIPT)
    pages, labs, charts, handlers = [], [], [], []
    with serve(site) as url:
        browser = Browser(url, folder / "downloads", "en-US", load=False)
        try:
            link = f"{url}#{fragment(SCRIPT)}"
            for _ in range(options.repetitions):
                pages.append(page_replay(browser, link))
                labs.append(lab_run(lab, folder))
                chart, handler = chart_redraw(browser, url)
                charts.append(chart)
                handlers.append(handler)
        finally:
            browser.quit()
    ratios = [p / n for p, n in zip(pages, labs)]
    print("A 400-action link replayed:")
    print(f"  page (its replay)        {summary(pages, 'ms')}")
    print(f"  gasort-lab run (process) {summary(labs, 'ms')}")
    print(f"  page / lab, pairwise     {summary(ratios, 'x', 2)}")
    shares = [c / h for c, h in zip(charts, handlers)]
    print("The chart redrawn after a 99-cycle roulette run with a record open (page):")
    print(f"  chart                    {summary(charts, 'ms', 2)}")
    print(f"  the run's handler        {summary(handlers, 'ms')}")
    print(f"  chart / handler          {summary(shares, 'x', 3)}")


if __name__ == "__main__":
    main()
