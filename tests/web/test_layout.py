"""The page's window is the desktop layout file's: every control's box, caption, tooltip,
bold font and tab order, at 639 x 422 CSS pixels in the middle of the page."""
import xml.etree.ElementTree as ElementTree

from conftest import REPOSITORY

LAYOUT = REPOSITORY / "resources" / "ga_unit1.ui"


def read_layout():
    root = ElementTree.parse(LAYOUT).getroot()
    form = root.find("widget")

    def prop(widget, name):
        for p in widget.findall("property"):
            if p.get("name") == name:
                return p
        return None

    def box(widget):
        rect = prop(widget, "geometry").find("rect")
        return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))

    def text(widget, name):
        p = prop(widget, name)
        return None if p is None else p.find("string").text

    widgets = []
    for w in form.findall("widget"):
        font = prop(w, "font")
        widgets.append({
            "name": w.get("name"), "class": w.get("class"), "box": box(w),
            "caption": (text(w, "text") or "").replace("&&", "&"),
            "tip": text(w, "toolTip"),
            "bold": font is not None and font.findtext("font/bold") == "true",
        })
    tabs = [t.text for t in root.findall("tabstops/tabstop")]
    return text(form, "windowTitle"), box(form), widgets, tabs


# Where each control's box lies, relative to the window, with its caption, tooltip and font.
READ_PAGE = """
const form = document.getElementById('Form1').getBoundingClientRect();
const result = {};
for (const name of arguments[0]) {
  const element = document.getElementById(name);
  const frame = element.closest('.spin, label.check') || element;
  const r = frame.getBoundingClientRect();
  const captioned = frame.matches('label.check') ? frame.querySelector('span') : element;
  result[name] = {
    box: [r.left - form.left, r.top - form.top, r.width, r.height],
    caption: element.matches('button, div.text') || frame.matches('label.check')
      ? captioned.textContent : '',
    tip: frame.title || null,
    bold: Number.parseInt(getComputedStyle(captioned).fontWeight) >= 700,
    tab: element.tabIndex,
    fits: captioned.scrollWidth <= Math.ceil(captioned.getBoundingClientRect().width),
  };
}
return {
  result,
  form: [form.left, form.top, form.width, form.height],
  viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
  title: document.title,
};
"""

# Labels and check boxes size themselves to their text, as the desktop's do: only their place
# (and a check box's height) is the layout's.
SIZED_TO_TEXT = {"QLabel": (0, 1), "QCheckBox": (0, 1, 3)}


def test_window_is_built_from_the_layout_file(open_page, shots):
    title, form_box, widgets, tabs = read_layout()
    browser = open_page()
    page = browser.script(READ_PAGE, [w["name"] for w in widgets])
    browser.screenshot(shots / "layout.png")

    assert page["title"] == title
    left, top, width, height = page["form"]
    assert (width, height) == form_box[2:]
    viewport_width, viewport_height = page["viewport"]
    assert abs(left - (viewport_width - width) / 2) <= 0.5
    assert abs(top - (viewport_height - height) / 2) <= 0.5

    for widget in widgets:
        shown = page["result"][widget["name"]]
        compared = SIZED_TO_TEXT.get(widget["class"], (0, 1, 2, 3))
        assert [shown["box"][i] for i in compared] == [widget["box"][i] for i in compared], \
            widget["name"]
        if widget["class"] in ("QPushButton", "QCheckBox", "QLabel"):
            assert shown["caption"] == widget["caption"], widget["name"]
            assert shown["fits"], f"{widget['name']}'s caption does not fit"
        assert shown["tip"] == widget["tip"], widget["name"]
        assert shown["bold"] == widget["bold"], widget["name"]

    by_tab = sorted((s["tab"], name) for name, s in page["result"].items() if s["tab"] > 0)
    assert [name for _, name in by_tab] == tabs
    assert all(s["tab"] < 0 for name, s in page["result"].items() if name not in tabs)


def test_strip_is_drawn_at_the_device_pixel_ratio(open_page, shots):
    browser = open_page(scale=2)
    assert browser.click("Button1") is None
    canvas = browser.element("Image1")
    assert browser.script("return devicePixelRatio") == 2
    assert (canvas.get_attribute("width"), canvas.get_attribute("height")) == ("1278", "500")
    assert (canvas.size["width"], canvas.size["height"]) == (639, 250)
    browser.screenshot(shots / "scale-2.png")
