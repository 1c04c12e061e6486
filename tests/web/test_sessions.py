"""The example sessions clicked in the page end as the lab's replay of them ends, and the
downloaded record files are byte for byte the lab's."""
import pytest

from conftest import EXAMPLES
from session import PageSession, shown_part


# The strip has as many device pixels per window pixel as the window's scale times the
# device's pixel ratio. At a whole number the core composes the strip from pictures of its
# texts, at 2 drawn at twice the size; at any other the page draws it call by call. A viewport
# of 800 x 438 fits the window at its designed size; the browser's own window scales it by
# about 1.28.
DESIGNED = (800, 438)


@pytest.mark.parametrize("example, scale, viewport, ratio", [
    ("manual", 1, DESIGNED, 1), ("roulette", 1, DESIGNED, 1), ("tournament", 1, None, None),
    ("roulette", 2, DESIGNED, 2), ("roulette", 1.25, DESIGNED, 1.25)])
def test_example_session_matches_the_lab(example, scale, viewport, ratio, open_page, lab, shots):
    script = (EXAMPLES / f"{example}.script").read_text()
    lab_output, lab_records = lab(script)
    browser = open_page(scale=scale, viewport=viewport)
    fitted = browser.fitted()["ratio"]
    assert fitted == ratio if ratio else fitted != round(fitted)
    session = PageSession(browser)
    session.run(script, lab_output)
    browser.screenshot(shots / f"session-{example}-{scale}.png")

    assert session.output == shown_part(lab_output)
    assert lab_records, "the session records nothing"
    assert session.records.keys() == lab_records.keys()
    for name, data in lab_records.items():
        assert session.records[name] == data, name
