#!/usr/bin/env python3
"""The browser version beside the native core, in one run: the roulette run at 120
individuals (99 cycles, "Mut.," at intensity 100) clicked in the page, as CPU time of the
page's thread in headless Chromium and as the page's own timing of its code, against the same
run in the native headless core (gasort_bench's BM_RouletteRun), and the browser's cost of a
frame on an empty page; the page's first paint and readiness after navigation on
127.0.0.1; the bytes the first visit transfers, and the largest file. With a folder of the
generator's page (bench/web_generator built with emscripten), also the program's generator
beside the standard library's MT19937, both in WebAssembly in the browser, against the same
pair natively (BM_GeneratorVsStd).

Usage: web_speed.py SITE_DIR GASORT_BENCH [REPETITIONS] [--generator DIR]"""
import json
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
from browser import Browser  # noqa: E402
from conftest import serve  # noqa: E402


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


def generator_rounds(folder, repetitions):
    """Nanoseconds per output of the program's generator and of the standard library's, both
    compiled to WebAssembly as the page's core is, alternating in the page, per round."""
    with serve(folder) as url:
        browser = Browser(url, pathlib.Path("/tmp") / "gasort-speed-downloads", "en-US",
                          ready="return typeof window.generatorRound === 'function'")
        try:
            assert browser.script("return window.generatorAgrees()"), "the outputs differ"
            return [browser.script("return window.generatorRound()") for _ in range(repetitions)]
        finally:
            browser.quit()


def native_generator(bench):
    out = subprocess.run([bench, "--benchmark_filter=^BM_GeneratorVsStd$",
                          "--benchmark_format=json"], capture_output=True, text=True,
                         check=True).stdout
    rows = [b for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median"]
    return rows[0]


def print_generator(rounds, native):
    ratios = [r["fast"] / r["std"] for r in rounds]
    print(f"generator per output, in the browser ({len(rounds)} rounds of 10 million outputs "
          f"each):")
    print(f"  program's MT19937: {summary([r['fast'] for r in rounds], 'ns', 2)}")
    print(f"  standard library's: {summary([r['std'] for r in rounds], 'ns', 2)}")
    print(f"  program / standard: min {min(ratios):.3f}, median {statistics.median(ratios):.3f}, "
          f"max {max(ratios):.3f}")
    print(f"  natively (BM_GeneratorVsStd, median of 5): {native['fast_ns']:.2f} ns / "
          f"{native['std_ns']:.2f} ns = {native['fast/std']:.3f}")


def summary(values, unit, digits=1):
    return (f"min {min(values):.{digits}f} {unit}, median {statistics.median(values):.{digits}f} "
            f"{unit}, max {max(values):.{digits}f} {unit}")


def main():
    arguments = sys.argv[1:]
    generator = None
    if "--generator" in arguments:
        at = arguments.index("--generator")
        generator = arguments[at + 1]
        del arguments[at:at + 2]
    site, bench = arguments[:2]
    repetitions = int(arguments[2]) if len(arguments) > 2 else 7
    if generator is not None:
        print_generator(generator_rounds(generator, 5), native_generator(bench))
    with serve(site) as url:
        browser = Browser(url, pathlib.Path("/tmp") / "gasort-speed-downloads", "en-US")
        first = browser.script(LOAD_FIGURES)
        browser.driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
        native, cold, warm = [], [], []
        paints, readies = [first["firstContentfulPaint"]], [first["ready"]]
        try:
            for _ in range(repetitions):
                native += native_runs(bench, 1)
                first_run, second_run, figures = page_runs(browser)
                cold.append(first_run)
                warm.append(second_run)
                paints.append(figures["firstContentfulPaint"] or figures["firstPaint"])
                readies.append(figures["ready"])
        finally:
            browser.quit()
    frames = frame_costs(2 * repetitions)
    print(f"roulette run, 120 individuals, 99 cycles ({repetitions} runs each, interleaved)")
    print(f"  native core (gasort_bench, CPU): {summary(native, 'ms')}")
    parts = ("whole click (page thread CPU)", "handler (User Timing)",
             "handler and showing (User Timing)")
    for name, page in (("first run after loading", cold), ("second run, same page", warm)):
        print(f"  page, {name}:")
        for part, values in zip(parts, zip(*page)):
            ratios = [p / n for p, n in zip(values, native)]
            print(f"    {part}: {summary(values, 'ms')}; page / native: min {min(ratios):.2f}, "
                  f"median {statistics.median(ratios):.2f}, max {max(ratios):.2f}")
    print(f"  the browser's frame alone (a click that rewrites one label on an empty page, "
          f"page thread CPU): {summary(frames, 'ms')}; / native median: "
          f"{statistics.median(frames) / statistics.median(native):.2f}")
    print(f"first contentful paint after navigation (first visit, then reloads): "
          f"first visit {paints[0]:.0f} ms; all {summary(paints, 'ms')}")
    print(f"window ready (controls and core) after navigation: first visit {readies[0]:.0f} ms; "
          f"all {summary(readies, 'ms')}")
    # The first visit of a fresh browser profile transfers everything.
    files = sorted(first["files"], key=lambda item: -item[1])
    total = sum(size for _, size in files)
    print(f"transferred on the first visit: {total} bytes in {len(files)} files; largest: " +
          ", ".join(f"{name} {size}" for name, size in files[:3]))
    site_bytes = sum(p.stat().st_size for p in pathlib.Path(site).rglob("*") if p.is_file())
    print(f"site on disk: {site_bytes} bytes")


if __name__ == "__main__":
    main()
