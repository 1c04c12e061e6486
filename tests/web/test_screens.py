"""The window on every screen: scaled as a whole to the largest size that fits, nothing of it
to scroll, a phone held upright asked to turn, and a phone held sideways used by touch alone, as
the lab runs the same actions. Screenshots of each land in build-web/shots."""
import pytest

from browser import Browser
from session import PageSession, shown_part
from test_layout import largest_scale
from touch import TouchBrowser

# Viewports in CSS pixels with their device pixel ratio; 1366 x 768 at 200 % zoom is a
# viewport of 683 x 384 at ratio 2.
SCREENS = {
    "phone-upright": ((390, 844), 3, True),
    "phone-sideways": ((844, 390), 3, True),
    "tablet": ((768, 1024), 2, True),
    "laptop-zoom-200": ((683, 384), 2, False),
    "projector": ((1920, 1080), 1, False),
}

FITTED = """
const form = document.getElementById('Form1').getBoundingClientRect();
const help = document.getElementById('help-open').getBoundingClientRect();
const root = document.documentElement;
const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= root.clientWidth &&
  r.bottom <= root.clientHeight;
return {
  viewport: [root.clientWidth, root.clientHeight],
  scroll: [root.scrollWidth, root.scrollHeight],
  window: inside(form), help: inside(help),
  overlap: !(help.right <= form.left || help.left >= form.right || help.bottom <= form.top ||
             help.top >= form.bottom),
  turn: getComputedStyle(document.getElementById('turn')).display !== 'none',
  scale: window.gasortFit().scale,
};
"""


@pytest.fixture(scope="module")
def screen_browser(site_url, tmp_path_factory):
    """One browser for every screen: each sets its viewport and loads the page again."""
    browser = Browser(site_url, tmp_path_factory.mktemp("downloads"), "en-US", load=False)
    yield browser
    browser.quit()


@pytest.mark.parametrize("screen", SCREENS)
def test_window_fits_every_screen(screen, screen_browser, shots):
    viewport, ratio, mobile = SCREENS[screen]
    browser = screen_browser
    browser.set_viewport(*viewport, ratio, mobile)
    browser.load()
    assert browser.click("Button1") is None
    fitted = browser.script(FITTED)
    assert fitted["viewport"] == list(viewport)
    # Only what lies beneath the window is scrolled to, never the window, nor sideways.
    assert fitted["scroll"][0] == fitted["viewport"][0], "the page scrolls sideways"
    assert fitted["window"] and fitted["help"] and not fitted["overlap"]
    assert fitted["scale"] == pytest.approx(largest_scale(viewport, (639, 422)))
    assert fitted["turn"] == (screen == "phone-upright")
    browser.screenshot(shots / f"screen-{screen}.png")


TOUCH_SCRIPT = """\
record touch
type SpinEdit1 30
click "New"
step SpinEdit6 +3
tick "Mut.,"
click "do_Roulette"
step SpinEdit4 -2
click "Mutate2"
record touch
dump
"""


def test_session_by_touch_on_a_phone_held_sideways(site_url, tmp_path, lab, shots):
    lab_output, lab_records = lab(TOUCH_SCRIPT)
    viewport, ratio, _ = SCREENS["phone-sideways"]
    browser = TouchBrowser(site_url, tmp_path / "downloads", "en-US", ratio, viewport=viewport,
                           mobile=True)
    try:
        session = PageSession(browser)
        session.run(TOUCH_SCRIPT, lab_output)
        browser.screenshot(shots / "touch-session.png")
        assert session.output == shown_part(lab_output)
        assert session.records == lab_records
    finally:
        browser.quit()


def test_forced_colours_keep_every_part_visible(open_page, shots):
    browser = open_page(viewport=(800, 438))
    browser.cdp("Emulation.setEmulatedMedia",
                {"features": [{"name": "forced-colors", "value": "active"}]})
    assert browser.script("return matchMedia('(forced-colors: active)').matches")
    assert browser.click("Button1") is None
    parts = browser.script("""
      const colour = (element, property, pseudo) =>
        getComputedStyle(element, pseudo || null)[property];
      const arrow = document.querySelector('#SpinEdit1 ~ .up');
      const bar = document.getElementById('TrackBar2');
      const line = document.querySelector('.shape.line');
      return {
        arrow: [colour(arrow, 'color'), colour(arrow, 'backgroundColor')],
        ticks: colour(bar, 'backgroundImage', '::after'),
        line: [colour(line, 'borderTopColor'), colour(line, 'borderTopWidth')],
      };""")
    assert parts["arrow"][0] != parts["arrow"][1]
    assert "gradient" in parts["ticks"]
    assert parts["line"][1] == "1px"
    browser.screenshot(shots / "forced-colours.png")
