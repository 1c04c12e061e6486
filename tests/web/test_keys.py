"""Keys as on the desktop: Return presses a focused button, the arrow and page keys step a
spin box by 1 and 10 and a track bar's page keys move it by the layout's page step."""
from selenium.webdriver.common.keys import Keys


def test_keys_work_as_on_the_desktop(open_page):
    browser = open_page()
    browser.element("Button1").send_keys(Keys.RETURN)
    assert browser.settled() is None
    assert browser.caption("Label6") == "20"

    box = browser.element("SpinEdit1")
    box.send_keys(Keys.PAGE_UP, Keys.ARROW_UP, Keys.ARROW_UP)
    assert browser.settled() is None
    assert box.get_attribute("value") == "32"
    # Typed text is taken when editing ends, and text that is no number leaves the value.
    box.send_keys(Keys.CONTROL, "a", "x7", Keys.RETURN)
    assert browser.settled() is None
    assert box.get_attribute("value") == "32"

    bar = browser.element("TrackBar2")
    bar.send_keys(Keys.PAGE_DOWN)
    assert browser.settled() is None
    assert bar.get_attribute("value") == "98"
    assert browser.caption("Label7") == "98"
    assert browser.element("CheckBox1").is_selected()
