#!/usr/bin/env python3
"""The program's generator beside the standard library's MT19937, both compiled to
WebAssembly as the page's core is (SIMD128), timed in headless Chromium by the generator's
page (bench/web_generator), against the same pair natively (gasort_bench's
BM_GeneratorVsStd). The page first checks that both give the same ten million outputs.

Usage: web_generator_speed.py GENERATOR_DIR GASORT_BENCH [ROUNDS]"""
import json
import pathlib
import statistics
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "src" / "web" / "tools"))
from browser import Browser  # noqa: E402
from serve_site import serve  # noqa: E402


def browser_rounds(folder, rounds):
    """Nanoseconds per output of both engines, alternating in the page, per round."""
    with serve(folder) as url:
        browser = Browser(url, pathlib.Path("/tmp") / "gasort-speed-downloads", "en-US",
                          ready="return typeof window.generatorRound === 'function'")
        try:
            assert browser.script("return window.generatorAgrees()"), "the outputs differ"
            return [browser.script("return window.generatorRound()") for _ in range(rounds)]
        finally:
            browser.quit()


def native(bench):
    out = subprocess.run([bench, "--benchmark_filter=^BM_GeneratorVsStd/",
                          "--benchmark_format=json"], capture_output=True, text=True,
                         check=True).stdout
    rows = [b for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median"]
    return rows[0]


def spread(values, digits):
    return (f"min {min(values):.{digits}f}, median {statistics.median(values):.{digits}f}, "
            f"max {max(values):.{digits}f}")


def main():
    folder, bench = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    page = browser_rounds(folder, rounds)
    fast = [r["fast"] for r in page]
    standard = [r["std"] for r in page]
    print(f"generator per output in the browser ({rounds} rounds of 10 million outputs each):")
    print(f"  program's MT19937: {spread(fast, 2)} ns")
    print(f"  standard library's: {spread(standard, 2)} ns")
    print(f"  program / standard: {spread([f / s for f, s in zip(fast, standard)], 3)}")
    row = native(bench)
    print(f"  natively (BM_GeneratorVsStd, median of 5): {row['fast_ns']:.2f} ns / "
          f"{row['std_ns']:.2f} ns = {row['fast/std']:.3f}")


if __name__ == "__main__":
    main()
