"""The example sessions clicked in the page end as the lab's replay of them ends, and the
downloaded record files are byte for byte the lab's."""
import pytest

from conftest import EXAMPLES
from session import PageSession, shown_part


@pytest.mark.parametrize("example", ["manual", "roulette", "tournament"])
def test_example_session_matches_the_lab(example, open_page, lab, shots):
    script = (EXAMPLES / f"{example}.script").read_text()
    lab_output, lab_records = lab(script)
    browser = open_page()
    session = PageSession(browser)
    session.run(script, lab_output)
    browser.screenshot(shots / f"session-{example}.png")

    assert session.output == shown_part(lab_output)
    assert lab_records, "the session records nothing"
    assert session.records.keys() == lab_records.keys()
    for name, data in lab_records.items():
        assert session.records[name] == data, name
