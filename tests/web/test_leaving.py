"""Leaving the page with a record open asks first: the page asks the browser for its own
leave-page prompt, which the driver answers by itself, so the test asks the page as the
browser does, with a cancelable "beforeunload" event. Without an open record the page goes
without a question. The record's closing message comes once its download has started and says
where it goes."""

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

    # The download has started when the message about it shows, which says where it goes.
    assert browser.click("BitBtn1") == "message"
    assert any(browser.downloads.iterdir())
    assert browser.dialog_text("message") == "Record file: kept.csv has been closed."
    note = browser.element("message").find_element("css selector", ".note").text
    assert "downloads folder as kept.csv" in note
    assert browser.answer("message-ok") is None
    assert browser.take_download() == ("kept.csv", b"")
    assert not browser.script(ASK_TO_LEAVE)
