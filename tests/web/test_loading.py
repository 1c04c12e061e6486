"""Over a slow network the window shows at once with a loading sign, and takes no input until
the core is ready: a click made before then cannot reach a control, and nothing happens later
because of it."""
import time

from browser import TIMEOUT

SLOW = {"offline": False, "latency": 400, "downloadThroughput": 400_000 // 8,
        "uploadThroughput": 400_000 // 8}

LOADING = """
const form = document.getElementById('Form1');
const loading = document.getElementById('loading');
return { built: !!form.querySelector('#Button1'), inert: form.inert,
         sign: !loading.hidden && loading.getBoundingClientRect().width > 0,
         ready: !!(window.gasort && window.gasort.ready) };
"""


def test_no_click_is_lost_while_the_core_loads(open_page, site_url):
    browser = open_page(load=False)
    browser.cdp("Network.enable")
    browser.cdp("Network.emulateNetworkConditions", SLOW)
    browser.cdp("Page.navigate", {"url": site_url})
    state = browser.wait(lambda: (s := browser.script(LOADING))["built"] and s, "the window")
    assert not state["ready"] and state["inert"] and state["sign"]

    # A click and a tap on "New" while the core loads: the window takes neither.
    x, y = browser.centre(browser.element("Button1"))
    browser.mouse_click(x, y)
    browser.touch(x, y)
    assert browser.script("return document.activeElement.id") != "Button1"
    assert not browser.script(LOADING)["ready"], "the core was ready before the clicks"

    browser.wait(lambda: browser.script("return !!(window.gasort && window.gasort.ready)"),
                 "the page to start", TIMEOUT)
    time.sleep(0.3)
    assert browser.settled() is None
    assert browser.caption("Label6") == "0"
    state = browser.script(LOADING)
    assert not state["inert"] and not state["sign"]
    assert browser.click("Button1") is None
    assert browser.caption("Label6") == "20"
