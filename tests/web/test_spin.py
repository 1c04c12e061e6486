"""Spin boxes as on the desktop: a held arrow steps at once, again after the desktop's delay
and then at its rate until let go; the wheel steps by one a notch (by ten with Ctrl); a phone
gets a keyboard for numbers."""
import time


def hold(browser, arrow, seconds):
    x, y = browser.centre(arrow)
    browser.cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
    browser.cdp("Input.dispatchMouseEvent",
                {"type": "mousePressed", "x": x, "y": y, "button": "left", "clickCount": 1})
    time.sleep(seconds)
    browser.cdp("Input.dispatchMouseEvent",
                {"type": "mouseReleased", "x": x, "y": y, "button": "left", "clickCount": 1})


def value(browser, component):
    browser.settled()
    return int(browser.element(component).get_attribute("value"))


def wheel(browser, component, notches, modifiers=0):
    x, y = browser.centre(browser.element(component))
    for _ in range(abs(notches)):
        browser.cdp("Input.dispatchMouseEvent", {
            "type": "mouseWheel", "x": x, "y": y, "deltaX": 0,
            "deltaY": -100 if notches > 0 else 100, "modifiers": modifiers})


def test_held_arrow_repeats_and_the_wheel_steps(open_page):
    browser = open_page()
    arrow = browser.script("return document.querySelector('#SpinEdit6 ~ .up')")
    start = value(browser, "SpinEdit6")
    # Pressed for 0.3 s: one step, the delay of 0.5 s not yet over.
    hold(browser, arrow, 0.3)
    assert value(browser, "SpinEdit6") == start + 1
    # Pressed for 1.2 s: one step at once, then one at 0.5 s and every 0.15 s after it.
    hold(browser, arrow, 1.2)
    held = value(browser, "SpinEdit6") - start - 1
    assert 4 <= held <= 6, held
    time.sleep(0.5)
    assert value(browser, "SpinEdit6") == start + 1 + held, "the arrow went on after it was let go"

    start = value(browser, "SpinEdit8")
    wheel(browser, "SpinEdit8", 3)
    assert value(browser, "SpinEdit8") == start + 3
    wheel(browser, "SpinEdit8", -1)
    assert value(browser, "SpinEdit8") == start + 2
    wheel(browser, "SpinEdit8", 1, modifiers=2)  # Ctrl
    assert value(browser, "SpinEdit8") == start + 12


def test_phones_get_a_keyboard_for_numbers(open_page):
    browser = open_page()
    modes = browser.script("return Object.fromEntries([...document.querySelectorAll("
                           "'#Form1 .spin input')].map((i) => [i.id, i.inputMode]))")
    assert modes.pop("FloatSpinEdit1") == "decimal"
    assert set(modes.values()) == {"numeric"} and len(modes) == 8
