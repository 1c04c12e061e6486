"""The page as one file (gasort.html, as a teacher copies it to a USB stick or a learning
platform) opened from the file system: an example session downloads the lab's record. The
site's index.html opened the same way says what to open instead."""
from conftest import EXAMPLES
from session import PageSession, shown_part


def test_single_file_runs_from_the_file_system(open_page, lab, site_dir):
    single = site_dir.parent / "gasort.html"
    assert single.read_bytes() == (site_dir / "gasort.html").read_bytes()
    script = (EXAMPLES / "tournament.script").read_text()
    lab_output, lab_records = lab(script)
    browser = open_page(url=single.as_uri())
    session = PageSession(browser)
    session.run(script, lab_output)
    assert session.output == shown_part(lab_output)
    assert session.records == lab_records


def test_the_sites_page_from_a_file_says_what_to_open(open_page, site_dir, shots):
    browser = open_page(url=(site_dir / "index.html").as_uri(), load=False)
    browser.driver.get(browser.url)
    notice = browser.wait(lambda: browser.element("from-file").is_displayed() and
                          browser.element("from-file"), "the notice")
    assert "gasort.html" in notice.text
    assert not browser.element("Form1").is_displayed()
    browser.screenshot(shots / "index-from-a-file.png")
