"""The page with a screen reader and the keyboard: axe-core finds nothing serious, every
control has the name the core's control table gives it in the browser's accessibility tree,
the count is a polite live region, the strip has a text alternative that says what the lab's
view says, a focused control shows a ring of 2 pixels outside it, and tooltips come on
keyboard focus and on a long press as well."""
import time

import pytest
from selenium.webdriver.common.keys import Keys

from conftest import EXAMPLES, REPOSITORY
from session import PageSession, split_dumps

AXE = REPOSITORY / "tests" / "web" / "node_modules" / "axe-core" / "axe.min.js"
RUN_AXE = """
const done = arguments[0];
axe.run(document).then((result) => done(result.violations
  .filter((v) => v.impact === 'serious' || v.impact === 'critical')
  .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
"""


def serious_findings(browser):
    if not browser.script("return typeof axe !== 'undefined'"):
        browser.script(AXE.read_text())
    return browser.driver.execute_async_script(RUN_AXE)


def test_axe_finds_nothing_serious(open_page):
    if not AXE.is_file():
        pytest.fail("axe-core is not installed: make test-web installs it")
    browser = open_page()
    assert browser.click("Button1") is None
    assert serious_findings(browser) == []
    browser.element("help-open").click()
    assert serious_findings(browser) == []
    browser.element("help").find_element("css selector", ".close").click()
    assert browser.click("BitBtn1") == "record"
    assert serious_findings(browser) == []


def accessibility_tree(browser):
    """The names, roles and live settings of the page's elements with an id, as the browser
    tells a screen reader."""
    browser.cdp("DOM.enable")
    browser.cdp("Accessibility.enable")
    root = browser.cdp("DOM.getDocument", {"depth": -1})["root"]
    ids = {}

    def walk(node):
        attributes = node.get("attributes", [])
        for key, value in zip(attributes[::2], attributes[1::2]):
            if key == "id":
                ids[node["backendNodeId"]] = value
        for child in node.get("children", []):
            walk(child)

    walk(root)
    found = {}
    for node in browser.cdp("Accessibility.getFullAXTree")["nodes"]:
        element = ids.get(node.get("backendDOMNodeId"))
        if element and not node.get("ignored"):
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            found[element] = {"name": node.get("name", {}).get("value", ""),
                              "role": node.get("role", {}).get("value"),
                              "live": properties.get("live")}
    return found


def expected_names():
    """Each control's name as the README's table of the control table's texts gives it."""
    readme = (REPOSITORY / "README.md").read_text()
    table = readme[readme.index("| Control | What it does |"):]
    names = []
    for line in table.splitlines()[2:]:
        if not line.startswith("|"):
            break
        names.append(line.split("|")[1].strip().strip('"'))
    return names


CONTROL_IDS = """
return [...document.querySelectorAll('#Form1 button.push, #Form1 input, #Form1 canvas, ' +
                                      '#Form1 .controls [role=status]')].map((e) => e.id);
"""


def test_every_control_is_named_in_the_accessibility_tree(open_page):
    browser = open_page()
    assert browser.click("Button1") is None
    tree = accessibility_tree(browser)
    controls = browser.script(CONTROL_IDS)
    for control in controls:
        assert tree[control]["name"], f"{control} has no name"
    # A screen reader hears a caption's runs of blanks as one.
    spoken = lambda name: " ".join(name.split())  # noqa: E731
    assert sorted(tree[c]["name"] for c in controls) == sorted(map(spoken, expected_names()))
    assert tree["BitBtn1"]["name"] == "Record file"
    assert tree["SpinEdit4"]["name"] == "No:" and tree["SpinEdit4"]["role"] == "spinbutton"
    assert tree["Image1"]["role"] == "image"
    assert tree["Image1-text"]["role"] == "list"
    assert tree["Label6"]["live"] == "polite"
    assert tree["Label7"]["live"] in (None, "off")


def test_strip_text_says_what_the_lab_view_says(open_page, lab):
    script = (EXAMPLES / "tournament.script").read_text()
    lab_output, _ = lab(script)
    view = [line.split() for line in split_dumps(lab_output)[0] if line.startswith("VIEW ")]
    browser = open_page()
    PageSession(browser).run(script[:script.index("dump")], lab_output)
    read = "return [...document.querySelectorAll('#Image1-text li')].map((i) => i.textContent)"
    # The list follows the action once the browser is idle.
    items = browser.wait(lambda: (items := browser.script(read)) and len(items) == len(view) and
                         items[-1].split(":")[0].endswith(view[-1][1]) and items,
                         "the strip's text")
    for item, fields in zip(items, view):
        slot, genes, penalty = fields[1], fields[2:12], int(fields[12])
        head = "Elite slot" if slot == "0" else f"Individual {slot}"
        assert item.startswith(f"{head}: genes {' '.join(genes)}, penalty "), item
        shown = int(item.split("penalty ")[1].split(",")[0].rstrip("."))
        assert min(shown, 99) == penalty


# The ring over the focused control: its width and gap on the screen, and whether it lies
# around the control's box.
RING = """
const element = document.activeElement;
const frame = element.closest('.spin, label.check') || element;
const ring = document.getElementById('focus-ring');
const style = getComputedStyle(ring);
const a = ring.getBoundingClientRect(), b = frame.getBoundingClientRect();
const same = Math.abs(a.left - b.left) < 0.5 && Math.abs(a.top - b.top) < 0.5 &&
  Math.abs(a.width - b.width) < 0.5 && Math.abs(a.height - b.height) < 0.5;
return [element.id, !ring.hidden && same, style.outlineWidth, style.outlineOffset,
        style.outlineStyle];
"""


def test_focus_ring_and_tooltips_without_a_pointer(open_page):
    browser = open_page()
    body = browser.driver.find_element("css selector", "body")
    body.send_keys(Keys.TAB)
    assert browser.script(RING) == ["SpinEdit1", True, "2px", "1px", "solid"]
    browser.driver.switch_to.active_element.send_keys(Keys.TAB)
    assert browser.script(RING) == ["Button1", True, "2px", "1px", "solid"]

    tip = browser.element("tip")
    for _ in range(30):
        if browser.script("return document.activeElement.id") == "FloatSpinEdit1":
            break
        browser.driver.switch_to.active_element.send_keys(Keys.TAB)
    assert browser.script("return document.activeElement.id") == "FloatSpinEdit1"
    assert tip.is_displayed() and tip.text == "evolutionary force"
    browser.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
    assert not tip.is_displayed()


def test_long_press_shows_the_tooltip_instead_of_clicking(open_page):
    browser = open_page(viewport=(844, 390), scale=3, mobile=True)
    assert browser.click("Button1") is None
    browser.tap(browser.element("Button7"), held=0.8)  # "Best10", "Number of best ..."
    tip = browser.element("tip")
    assert tip.is_displayed() and tip.text.startswith("Number of best")
    time.sleep(0.2)
    assert browser.settled() is None
    assert browser.caption("Label7") == "Label7", "the long press clicked"
