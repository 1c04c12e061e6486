"""The site after one visit: it loads and runs a session with the network switched off and
its server gone, it can be installed as an app, and a new build of it is offered once ready."""
import json
import shutil
import subprocess
import sys

from conftest import EXAMPLES, REPOSITORY, serve
from session import PageSession

STORED = """
const done = arguments[0];
navigator.serviceWorker.ready.then(() => done(true), () => done(false));
"""
CONTROLLED = "return !!navigator.serviceWorker.controller"


def visit_until_stored(browser):
    """The first visit, until the service worker has stored the site."""
    assert browser.driver.execute_async_script(STORED)


PAGE_BYTES = """
return [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
  .reduce((sum, entry) => sum + entry.transferSize, 0);
"""


def first_visit_bytes(browser, site):
    """At most what the first visit transfers: the page's own requests, and every file the
    service worker stores as the server sends it (compressed where a copy is), as if none came
    from the browser's cache."""
    worker = (site / "sw.js").read_text()
    stored = json.loads(worker[worker.index("const FILES = ") + 14:].split(";\n", 1)[0])
    sent = 0
    for name in stored:
        path = site / ("index.html" if name == "./" else name)
        copy = path.with_name(path.name + ".br")
        sent += (copy if copy.is_file() else path).stat().st_size
    return browser.script(PAGE_BYTES) + sent + (site / "sw.js.br").stat().st_size


def test_the_site_runs_offline_after_one_visit(open_page, lab, site_dir):
    script = (EXAMPLES / "roulette.script").read_text()
    _, lab_records = lab(script)
    with serve(site_dir) as url:
        browser = open_page(url=url)
        visit_until_stored(browser)
        assert browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"] == []
        assert first_visit_bytes(browser, site_dir) < 1_000_000
    # The server is gone and the network off: the page comes from the service worker.
    browser.cdp("Network.enable")
    browser.cdp("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    browser.load()
    assert browser.script(CONTROLLED)
    session = PageSession(browser)
    session.run(script.replace("dump\n", ""), "")
    assert session.records == lab_records


def rebuild_worker(site):
    """The site's service worker written again over the site as it is now."""
    finish = REPOSITORY / "src" / "web" / "tools" / "finish_site.py"
    files = [p.relative_to(site).as_posix() for p in site.rglob("*")
             if p.is_file() and p.suffix not in (".br", ".gz") and p.name != "sw.js"]
    subprocess.run([sys.executable, str(finish), str(REPOSITORY / "src" / "web" / "page" / "sw.js"),
                    str(site), str(site / "stamp"), *files], check=True)
    (site / "stamp").unlink()


def test_a_new_build_is_offered_once_ready(open_page, site_dir, tmp_path):
    site = tmp_path / "site"
    shutil.copytree(site_dir, site,
                    ignore=shutil.ignore_patterns("gasort.html*"))
    with serve(site) as url:
        browser = open_page(url=url)
        visit_until_stored(browser)
        browser.load()
        assert browser.script(CONTROLLED)
        assert not browser.element("update").is_displayed()

        index = site / "index.html"
        index.write_text(index.read_text().replace("<title>gasort</title>",
                                                   "<title>gasort</title><!-- newer -->"))
        rebuild_worker(site)
        browser.load()
        browser.wait(lambda: browser.element("update").is_displayed(), "the newer version")
        browser.element("update").find_element("css selector", "button").click()
        browser.wait(lambda: "<!-- newer -->" in browser.driver.page_source, "the newer page")
        browser.wait(lambda: browser.script(browser.ready), "the newer page to start")
        assert not browser.element("update").is_displayed()
