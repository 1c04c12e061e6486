"""Leaving the page with a record open asks first: the page asks the browser for its own
leave-page prompt, which the driver answers by itself, so the test asks the page as the
browser does, with a cancelable "beforeunload" event. Without an open record the page goes
without a question."""

ASK_TO_LEAVE = """
const event = new Event('beforeunload', { cancelable: true });
window.dispatchEvent(event);
return event.defaultPrevented;
"""


def test_leaving_with_an_open_record_asks_first(open_page):
    browser = open_page()
    assert not browser.script(ASK_TO_LEAVE)
    assert browser.click("BitBtn1") == "record"
    assert browser.record_name("kept") is None
    assert browser.record_open()
    assert browser.script(ASK_TO_LEAVE)

    assert browser.click("BitBtn1") == "message"
    assert browser.answer("message-ok") is None
    assert browser.take_download() == ("kept.csv", b"")
    assert not browser.script(ASK_TO_LEAVE)
