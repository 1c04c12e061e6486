#!/usr/bin/env python3
"""The browser version beside the native core, in one run: the roulette run at 120
individuals (99 cycles, "Mut.," at intensity 100) clicked in the page, as CPU time of the
page's thread in headless Chromium and as the page's own timing of its code, against the same
run in the native headless core (gasort_bench's BM_RouletteRun), and the browser's cost of a
frame on an empty page; the page's first paint and readiness after navigation on
127.0.0.1; the bytes the first visit transfers, and the largest file.

With --beside another build of the site is measured alternately with this one, so that both
come from one run; --viewport sets the page's size (the window scales to fit it).

Usage: web_speed.py SITE_DIR GASORT_BENCH [--beside SITE_DIR] [--repetitions N]
                    [--viewport WIDTHxHEIGHT]"""
import argparse
import contextlib
import json
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "src" / "web" / "tools"))
from browser import Browser  # noqa: E402
from serve_site import serve  # noqa: E402


LOAD_FIGURES = """
const paint = Object.fromEntries(performance.getEntriesByType('paint')
  .map(e => [e.name, e.startTime]));
const ready = performance.getEntriesByName('gasort-ready')[0].startTime;
const files = [...performance.getEntriesByType('navigation'),
               ...performance.getEntriesByType('resource')]
  .map(e => [new URL(e.name).pathname, e.transferSize]);
return { firstPaint: paint['first-paint'], firstContentfulPaint: paint['first-contentful-paint'],
         ready, files };
"""


def native_runs(bench, repetitions):
    out = subprocess.run([bench, "--benchmark_filter=^BM_RouletteRun$",
                          f"--benchmark_repetitions={repetitions}", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    return [b["cpu_time"] for b in runs]  # milliseconds per run


SETTLE = 1.0  # seconds the page is left alone after a click


def thread_time_of_click(browser, component, settled=True):
    """CPU time of the page's thread from a mouse click in the middle of the element until
    SETTLE seconds later. The click goes to the browser's input as a mouse's would; the page
    is not touched meanwhile (the driver's own click and its questions whether the page is
    done run scripts on the page's thread, which cost more than a short run)."""
    x, y = browser.script("const r = arguments[0].getBoundingClientRect(); "
                          "return [r.left + r.width / 2, r.top + r.height / 2];",
                          browser.element(component))
    before = browser.metric("ThreadTime")
    for kind in ("mousePressed", "mouseReleased"):
        browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
    time.sleep(SETTLE)
    after = browser.metric("ThreadTime")
    if settled:
        assert browser.settled() is None
    return (after - before) * 1000


LAST_CLICK = """
const last = (name) => performance.getEntriesByName(name).at(-1).duration;
return [last('gasort-handler'), last('gasort-show')];
"""


def clicked_run(browser):
    """What a click on "do_Roulette" costs the page's thread, in milliseconds: all of it (the
    run, showing the controls, drawing the strip and the browser's frame) less a click on the
    strip (which does nothing) in the same second; and, as the page's User Timing entries say,
    the handler alone and the handler with the showing of its results."""
    browser.click("Button1")
    browser.type("SpinEdit6", "99")
    took = thread_time_of_click(browser, "Button8")
    assert browser.caption("Label6") == "120"
    handler, show = browser.script(LAST_CLICK)
    return took - thread_time_of_click(browser, "Image1"), handler, handler + show


def frame_costs(repetitions):
    """The browser's own cost of a click that changes what is shown: on a page of one button
    that rewrites one label, the click less one on an area that does nothing."""
    with serve(pathlib.Path(__file__).parent / "web_frame") as url:
        browser = Browser(url, pathlib.Path("/tmp") / "gasort-speed-downloads", "en-US",
                          ready="return document.readyState === 'complete'")
        browser.driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
        try:
            return [thread_time_of_click(browser, "button", settled=False) -
                    thread_time_of_click(browser, "area", settled=False)
                    for _ in range(repetitions)]
        finally:
            browser.quit()


def page_runs(browser):
    """A fresh program (the page reloaded), prepared as BM_RouletteRun prepares the form: its
    first run, then a second run of the same size after "New"."""
    browser.load()
    figures = browser.script(LOAD_FIGURES)
    browser.type("SpinEdit1", "120")
    browser.move("TrackBar2", 101)
    browser.move("TrackBar2", 100)  # ticks "Mut.," at intensity 100
    assert browser.element("CheckBox1").is_selected()
    return clicked_run(browser), clicked_run(browser), figures


def summary(values, unit):
    return (f"min {min(values):.1f} {unit}, median {statistics.median(values):.1f} {unit}, "
            f"max {max(values):.1f} {unit}")


class SiteRuns:
    """One site's browser and what its runs measured."""

    def __init__(self, name, site, url, viewport):
        self.name, self.site = name, site
        self.browser = Browser(url, pathlib.Path("/tmp") / "gasort-speed-downloads", "en-US",
                               viewport=viewport)
        self.first = self.browser.script(LOAD_FIGURES)
        self.browser.driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
        self.cold, self.warm = [], []
        self.paints = [self.first["firstContentfulPaint"]]
        self.readies = [self.first["ready"]]
        self.ratio = self.browser.script("return window.gasortFit ? window.gasortFit().ratio : 1")

    def run(self):
        first_run, second_run, figures = page_runs(self.browser)
        self.cold.append(first_run)
        self.warm.append(second_run)
        # A reload the browser did not time a paint of (it happens) counts as no figure.
        paint = figures["firstContentfulPaint"] or figures["firstPaint"]
        if paint is not None:
            self.paints.append(paint)
        self.readies.append(figures["ready"])

    def report(self, native):
        print(f"  {self.name} ({self.site}), strip at {self.ratio:.3g} device pixels a window "
              "pixel:")
        parts = ("whole click (page thread CPU)", "handler (User Timing)",
                 "handler and showing (User Timing)")
        for name, page in (("first run after loading", self.cold),
                           ("second run, same page", self.warm)):
            print(f"    {name}:")
            for part, values in zip(parts, zip(*page)):
                ratios = [p / n for p, n in zip(values, native)]
                print(f"      {part}: {summary(values, 'ms')}; page / native: min "
                      f"{min(ratios):.2f}, median {statistics.median(ratios):.2f}, "
                      f"max {max(ratios):.2f}")
        print(f"    first contentful paint after navigation: first visit "
              f"{self.paints[0]:.0f} ms; all {summary(self.paints, 'ms')}")
        print(f"    window ready (controls and core) after navigation: first visit "
              f"{self.readies[0]:.0f} ms; all {summary(self.readies, 'ms')}")
        # The first visit of a fresh browser profile transfers everything.
        files = sorted(self.first["files"], key=lambda item: -item[1])
        total = sum(size for _, size in files)
        print(f"    transferred on the first visit: {total} bytes in {len(files)} files; "
              "largest: " + ", ".join(f"{name} {size}" for name, size in files[:3]))
        site_bytes = sum(p.stat().st_size for p in pathlib.Path(self.site).rglob("*")
                         if p.is_file())
        print(f"    site on disk: {site_bytes} bytes")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("bench")
    parser.add_argument("--beside", help="another build of the site, run alternately")
    parser.add_argument("--repetitions", type=int, default=7)
    parser.add_argument("--viewport", help="the page's size in CSS pixels, WIDTHxHEIGHT "
                        "(default: the browser's window)")
    options = parser.parse_args()
    viewport = tuple(int(v) for v in options.viewport.split("x")) if options.viewport else None
    sites = [("this site", options.site)]
    if options.beside:
        sites.append(("beside", options.beside))
    native = []
    with contextlib.ExitStack() as stack:
        runs = []
        for name, site in sites:
            url = stack.enter_context(serve(site))
            runs.append(SiteRuns(name, site, url, viewport))
            stack.callback(runs[-1].browser.quit)
        for _ in range(options.repetitions):
            native += native_runs(options.bench, 1)
            for site_runs in runs:
                site_runs.run()
    frames = frame_costs(2 * options.repetitions)
    print(f"roulette run, 120 individuals, 99 cycles ({options.repetitions} runs each, "
          f"interleaved), page {options.viewport or 'in the browser window'}")
    print(f"  native core (gasort_bench, CPU): {summary(native, 'ms')}")
    for site_runs in runs:
        site_runs.report(native)
    print(f"  the browser's frame alone (a click that rewrites one label on an empty page, "
          f"page thread CPU): {summary(frames, 'ms')}; / native median: "
          f"{statistics.median(frames) / statistics.median(native):.2f}")


if __name__ == "__main__":
    main()
