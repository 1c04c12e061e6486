"""The error box of a failed handler: OK carries on; Cancel stops the program, and the page
offers what the open record file holds, as the lab records it for the same actions, and a
fresh start."""
from session import PageSession, parse

# A force of 10 on 120 individuals makes the rank draw's weight sum too large for its integer.
TOO_LARGE_FORCE = """\
record broken
type SpinEdit1 120
click "New"
type SpinEdit6 3
click "do_Roulette"
type FloatSpinEdit1 10
click "Crossover"
"""
ERROR_TEXT = ("Invalid floating point operation.\n\nPress OK to ignore and risk data "
              "corruption.\nPress Cancel to kill the program.")


def play_until_error(browser, script):
    """Plays all but the last action as the lab would; returns the dialog the last opens."""
    session = PageSession(browser)
    *before, last = parse(script)
    for words in before:
        session.act(words)
    return browser.click(session.component(last[1]))


def test_ok_in_the_error_box_carries_on(open_page, shots):
    browser = open_page()
    assert play_until_error(browser, TOO_LARGE_FORCE) == "error"
    assert browser.dialog_text("error") == ERROR_TEXT
    assert browser.element("error-title").text == "gasort"
    browser.screenshot(shots / "error-box.png")
    assert browser.answer("error-ok") is None
    # The program goes on: "Sort_it" still works on what the failed handler left.
    assert browser.click("Button3") is None
    assert not browser.script("return window.gasort.stopped")
    assert browser.caption("Label6") == "120"


def test_cancel_stops_and_offers_the_record(open_page, lab, shots):
    _, lab_records = lab(TOO_LARGE_FORCE)
    browser = open_page()
    assert play_until_error(browser, TOO_LARGE_FORCE) == "error"
    assert browser.answer("error-cancel") is None
    assert browser.script("return window.gasort.stopped")
    notice = browser.element("stopped")
    assert notice.is_displayed() and "has stopped" in notice.text
    browser.screenshot(shots / "stopped.png")

    # Nothing runs any more.
    label = browser.caption("Label6")
    browser.script("document.getElementById('Button1').click()")
    assert browser.settled() is None and browser.caption("Label6") == label

    browser.element("stopped-record").click()
    assert browser.take_download() == ("broken.csv", lab_records["broken.csv"])

    # "Start again" beside the record: a fresh program.
    browser.element("start-again").click()
    browser.wait(lambda: browser.script(browser.ready), "the page to start again")
    assert not browser.script("return window.gasort.stopped")
    assert not browser.element("stopped").is_displayed()
    assert browser.caption("Label6") == "0"
    assert browser.click("Button1") is None and browser.caption("Label6") == "20"
