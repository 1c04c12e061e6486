"""A German browser shows and records decimals with ",", as the desktop does under German
regional settings; the record is the lab's with that separator."""
from conftest import EXAMPLES
from session import PageSession


def test_german_browser_writes_decimal_commas(open_page, lab):
    script = (EXAMPLES / "roulette.script").read_text()
    lab_output, lab_records = lab(script, separator=",")
    browser = open_page("de-DE")
    assert browser.script("return navigator.language") == "de-DE"
    assert browser.element("FloatSpinEdit1").get_attribute("value") == "1,10"

    session = PageSession(browser)
    session.run(script.replace("dump\n", ""), lab_output)
    assert b"," in lab_records["roulette.csv"]
    assert session.records == lab_records

    # A force typed the German way is taken.
    browser.type("FloatSpinEdit1", "2,5")
    assert browser.element("FloatSpinEdit1").get_attribute("value") == "2,50"


def test_arabic_browser_writes_decimal_points(open_page, lab):
    """A language whose separator is neither "." nor "," (U+066B) records with ".", as the
    desktop does in such a region."""
    script = (EXAMPLES / "roulette.script").read_text()
    lab_output, lab_records = lab(script, separator=".")
    browser = open_page("ar-EG")
    assert browser.script(
        "return new Intl.NumberFormat(navigator.language).formatToParts(1.5)"
        ".find((part) => part.type === 'decimal').value") == "\u066b"
    assert browser.element("FloatSpinEdit1").get_attribute("value") == "1.10"

    session = PageSession(browser)
    session.run(script.replace("dump\n", ""), lab_output)
    assert b"\0" not in lab_records["roulette.csv"]
    assert session.records == lab_records
