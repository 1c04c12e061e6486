#!/usr/bin/env python3
"""The page's first visit over a slow network (400 kbit/s both ways, 400 ms latency, as
Chromium's DevTools emulate it), in a fresh browser profile each time: when the browser first
paints, when the window's controls are on screen, when the page is usable (the core ready and
the controls taking input), and the bytes transferred. With a second site the two are loaded
alternately, so that both figures come from one run.

Usage: web_load.py SITE_DIR [REFERENCE_SITE_DIR] [--runs N]"""
import argparse
import contextlib
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "src" / "web" / "tools"))
from browser import Browser  # noqa: E402
from serve_site import serve  # noqa: E402

LATENCY_MS = 400
BYTES_PER_SECOND = 400_000 // 8

# Watches the page from before its first script: the first frame with the window's controls
# in it, and the first in which the page says it is ready and its window takes input.
WATCH = """
(() => {
  const marks = {};
  window.__gasortLoad = marks;
  const look = () => {
    const form = document.getElementById('Form1');
    if (!marks.window && form && form.querySelector('button')) marks.window = performance.now();
    const ready = window.gasort && window.gasort.ready && form && !form.inert;
    if (!marks.usable && ready) marks.usable = performance.now();
    if (!marks.usable) requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
"""

FIGURES = """
const paint = Object.fromEntries(performance.getEntriesByType('paint')
  .map(e => [e.name, e.startTime]));
const bytes = [...performance.getEntriesByType('navigation'),
               ...performance.getEntriesByType('resource')]
  .reduce((sum, e) => sum + e.transferSize, 0);
return { firstPaint: paint['first-paint'], contentful: paint['first-contentful-paint'],
         window: window.__gasortLoad.window, usable: window.__gasortLoad.usable, bytes };
"""


def first_visit(url):
    """One first visit in a fresh profile over the slow network: its figures."""
    with tempfile.TemporaryDirectory(prefix="gasort-load-") as downloads:
        browser = Browser(url, downloads, "en-US", load=False)
        try:
            cdp = browser.driver.execute_cdp_cmd
            cdp("Network.enable", {})
            cdp("Network.emulateNetworkConditions", {
                "offline": False, "latency": LATENCY_MS,
                "downloadThroughput": BYTES_PER_SECOND, "uploadThroughput": BYTES_PER_SECOND})
            cdp("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
            browser.load()
            browser.wait(lambda: browser.script("return window.__gasortLoad.usable"),
                         "the page to be usable")
            return browser.script(FIGURES)
        finally:
            browser.quit()


def summary(values):
    values = [v for v in values if v is not None]
    if not values:
        return "none"
    return (f"min {min(values) / 1000:.2f} s, median {statistics.median(values) / 1000:.2f} s, "
            f"max {max(values) / 1000:.2f} s")


def report(name, runs):
    print(f"  {name}:")
    for key, what in (("firstPaint", "first paint"), ("contentful", "first contentful paint"),
                      ("window", "window's controls shown"), ("usable", "usable")):
        print(f"    {what}: {summary([run[key] for run in runs])}")
    print(f"    transferred: {statistics.median(run['bytes'] for run in runs):.0f} bytes")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("reference", nargs="?")
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()
    sites = {"this site": options.site}
    if options.reference:
        sites["reference"] = options.reference
    runs = {name: [] for name in sites}
    with contextlib.ExitStack() as servers:
        urls = {name: servers.enter_context(serve(site)) for name, site in sites.items()}
        for _ in range(options.runs):
            for name, url in urls.items():
                runs[name].append(first_visit(url))
    print(f"first visit over {BYTES_PER_SECOND * 8 // 1000} kbit/s and {LATENCY_MS} ms latency, "
          f"{options.runs} runs each, alternating")
    for name, site in sites.items():
        report(f"{name} ({site})", runs[name])


if __name__ == "__main__":
    main()
