"""The page's window is the desktop layout file's: every control's box, caption, tooltip,
bold font and tab order, scaled as a whole to the largest size the browser's window holds, and
its strip drawn at the device's pixels."""
import xml.etree.ElementTree as ElementTree

import pytest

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


# Where each control's box lies in the window's own pixels (the window is scaled as a whole,
# so these are the layout's), with its caption, tooltip and font; the order the keyboard goes.
READ_PAGE = """
const form = document.getElementById('Form1').getBoundingClientRect();
const result = {};
for (const name of arguments[0]) {
  const element = document.getElementById(name);
  const frame = element.closest('.spin, label.check') || element;
  const captioned = frame.matches('label.check') ? frame.querySelector('span') : element;
  result[name] = {
    box: [frame.offsetLeft, frame.offsetTop, frame.offsetWidth, frame.offsetHeight],
    caption: element.matches('button, div.text') || frame.matches('label.check')
      ? captioned.textContent : '',
    tip: frame.title || null,
    bold: Number.parseInt(getComputedStyle(captioned).fontWeight) >= 700,
    tab: element.tabIndex,
    fits: captioned.scrollWidth <= captioned.clientWidth || !captioned.clientWidth,
  };
}
const tabs = [...document.querySelectorAll('#Form1 *')].filter(e => e.tabIndex >= 0)
  .map(e => e.id);
return {
  result,
  tabs,
  form: [form.left, form.top, form.width, form.height],
  viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
  scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
  scale: window.gasortFit().scale,
  title: document.title,
};
"""

# Labels and check boxes size themselves to their text, as the desktop's do: only their place
# (and a check box's height) is the layout's. The strip is drawn at the device's pixels.
SIZED_TO_TEXT = {"QLabel": (0, 1), "QCheckBox": (0, 1, 3), "gasort::PopulationImage": ()}
MARGIN, BESIDE = 8, 40


def largest_scale(viewport, design):
    """The window's scale: the largest that fits with the "?" beside it or below it."""
    (width, height), (design_width, design_height) = viewport, design
    fit = lambda w, h: min(w / design_width, h / design_height)  # noqa: E731
    return max(fit(width - 2 * MARGIN - BESIDE, height - 2 * MARGIN),
               fit(width - 2 * MARGIN, height - 2 * MARGIN - BESIDE))


def test_window_is_built_from_the_layout_file(open_page, shots):
    title, form_box, widgets, tabs = read_layout()
    browser = open_page()
    page = browser.script(READ_PAGE, [w["name"] for w in widgets])
    browser.screenshot(shots / "layout.png")

    assert page["title"] == title
    assert page["scale"] == pytest.approx(largest_scale(page["viewport"], form_box[2:]))
    left, top, width, height = page["form"]
    # The browser lays out in 64ths of a pixel.
    assert (width, height) == pytest.approx([form_box[2] * page["scale"],
                                             form_box[3] * page["scale"]], abs=1 / 32)
    viewport_width, viewport_height = page["viewport"]
    assert left >= MARGIN - 1 and top >= MARGIN - 1
    assert left + width <= viewport_width and top + height <= viewport_height
    # The window fills the first screen; only what lies beneath it (the session's buttons and
    # the record's chart) is scrolled to, and nothing sideways.
    assert page["scroll"][0] == page["viewport"][0]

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
    assert page["tabs"] == tabs


# The strip's pixels on the screen, as a screenshot shows them, against the canvas's own: the
# browser copies them one to one only where the canvas covers exactly its device pixels.
STRIP_ON_SCREEN = """
const [png, done] = arguments;
const strip = document.getElementById('Image1');
const box = strip.getBoundingClientRect();
const ratio = window.devicePixelRatio;
const picture = new Image();
picture.src = 'data:image/png;base64,' + png;
picture.decode().then(() => {
  const copy = document.createElement('canvas');
  copy.width = strip.width;
  copy.height = strip.height;
  const context = copy.getContext('2d');
  context.drawImage(picture, -Math.round(box.left * ratio), -Math.round(box.top * ratio));
  const shown = context.getImageData(0, 0, copy.width, copy.height).data;
  const drawn = strip.getContext('2d').getImageData(0, 0, copy.width, copy.height).data;
  let differ = 0;
  // At a fractional ratio the strip's last column and row of device pixels are partly covered
  // and show the window through them: only opaque pixels are compared.
  for (let i = 0; i < shown.length; i += 4) {
    if (drawn[i + 3] !== 255) continue;
    if (shown[i] !== drawn[i] || shown[i + 1] !== drawn[i + 1] || shown[i + 2] !== drawn[i + 2]) {
      ++differ;
    }
  }
  done({ differ, width: strip.width, height: strip.height, cssWidth: box.width * ratio,
         cssHeight: box.height * ratio });
});
"""


# Whole device pixels per window pixel (2 at ratio 2, scale 1) and fractional ones (a phone
# held sideways: scale 0.89, ratio 3, so 2.66).
@pytest.mark.parametrize("scale, viewport, mobile", [(2, (800, 438), False), (3, (844, 390), True)])
def test_strip_is_drawn_at_the_device_pixels(scale, viewport, mobile, open_page, shots):
    browser = open_page(scale=scale, viewport=viewport, mobile=mobile)
    assert browser.click("Button1") is None
    ratio = browser.fitted()["ratio"]
    shot = browser.cdp("Page.captureScreenshot", {"format": "png"})["data"]
    strip = browser.driver.execute_async_script(STRIP_ON_SCREEN, shot)
    assert (strip["width"], strip["height"]) == (round(639 * ratio), round(250 * ratio))
    assert (strip["cssWidth"], strip["cssHeight"]) == pytest.approx((strip["width"],
                                                                     strip["height"]))
    assert strip["differ"] == 0
    browser.screenshot(shots / f"strip-{scale}.png")
