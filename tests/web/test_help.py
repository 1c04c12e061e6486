"""The help beside the window: it opens from the "?", lists every control with the control
table's purpose (as the README does), shows the strip's colours as the strip draws them and
says what the error box means, in the README's words; it leaves the window as it is."""
import re

from selenium.webdriver.common.keys import Keys

from conftest import REPOSITORY

WINDOW_BOX = "const r = document.getElementById('Form1').getBoundingClientRect(); " \
             "return [r.left, r.top, r.width, r.height];"


def readme_controls():
    readme = (REPOSITORY / "README.md").read_text()
    table = readme[readme.index("| Control | What it does |"):]
    rows = []
    for line in table.splitlines()[2:]:
        if not line.startswith("|"):
            break
        name, purpose = (cell.strip() for cell in line.strip("|").split(" | "))
        rows.append([name.strip('"'), purpose])
    return rows


def readme_force_table():
    readme = (REPOSITORY / "README.md").read_text()
    start = readme.index('| Individuals | "Crossover"')
    lines = readme[start:].splitlines()
    return [[c.strip() for c in line.strip("|").split("|")] for line in lines[2:8]]


def test_help_lists_every_control_colour_and_the_error_box(open_page, shots):
    browser = open_page()
    assert browser.click("Button1") is None
    window = browser.script(WINDOW_BOX)
    assert not browser.element("help").is_displayed()
    browser.element("help-open").click()
    help_panel = browser.element("help")
    assert help_panel.is_displayed()
    assert browser.element("help-open").get_attribute("aria-expanded") == "true"
    assert browser.script(WINDOW_BOX) == window

    rows = browser.script("return [...document.querySelectorAll('#help-controls dt')]"
                          ".map((dt) => [dt.textContent, dt.nextElementSibling.textContent])")
    assert rows == readme_controls()

    legend = browser.script("""
      return [...document.querySelectorAll('#help-colours li')].map((item) => [
        [...item.querySelectorAll('.sample span')].map((s) => getComputedStyle(s).color),
        item.textContent.trim()]);""")
    assert legend[0] == [["rgb(0, 0, 215)", "rgb(0, 85, 215)", "rgb(119, 119, 215)"],
                         '7  7 12made by "New"']
    assert [text.split("12", 1)[1] for _, text in legend] == [
        'made by "New"', "a crossover child", 'changed by "Mutate1"', 'changed by "Mutate2"',
        "the elite copy"]

    text = help_panel.text
    assert "Invalid floating point operation" in text and "2^63" in text
    cells = browser.script("return [...document.querySelectorAll('#help table tr')].slice(1)"
                           ".map((tr) => [...tr.cells].map((td) => td.textContent))")
    assert cells == readme_force_table()
    assert re.search(r"The strip across the top shows the elite slot", text)
    browser.screenshot(shots / "help.png")

    help_panel.send_keys(Keys.ESCAPE)
    assert not help_panel.is_displayed()
    assert browser.script("return document.activeElement.id") == "help-open"
    assert browser.script(WINDOW_BOX) == window
