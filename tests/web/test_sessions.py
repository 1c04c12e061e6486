"""The example sessions clicked in the page end as the lab's replay of them ends, and the
downloaded record files are byte for byte the lab's."""
import pytest

from conftest import EXAMPLES
from session import PageSession, shown_part


# At a whole pixel ratio the core composes the strip from pictures of its texts, at 2 drawn at
# twice the size; at 1.25 the page draws it call by call.
@pytest.mark.parametrize("example, scale", [("manual", 1), ("roulette", 1), ("tournament", 1),
                                            ("roulette", 2), ("roulette", 1.25)])
def test_example_session_matches_the_lab(example, scale, open_page, lab, shots):
    script = (EXAMPLES / f"{example}.script").read_text()
    lab_output, lab_records = lab(script)
    browser = open_page(scale=scale)
    session = PageSession(browser)
    session.run(script, lab_output)
    browser.screenshot(shots / f"session-{example}-{scale}.png")

    assert session.output == shown_part(lab_output)
    assert lab_records, "the session records nothing"
    assert session.records.keys() == lab_records.keys()
    for name, data in lab_records.items():
        assert session.records[name] == data, name
