"""A session clicked in the page, saved as a script and shared as a link: the lab's replay of
the script and the link opened in a fresh browser give the same state and record files; the
link's steps land on the lab's states of its prefixes; the record's chart is the core's; links
that cannot be replayed are refused."""
import base64
import pathlib
import subprocess
import tempfile
import zlib

import pytest

from session import READ_CONTROLS, PageSession, shown_part, split_dumps

SESSION = """\
record share
type SpinEdit1 30
click "New"
step SpinEdit6 +3
click "do_Roulette"
tick "Mut.,"
click "Mutate2"
type FloatSpinEdit1 2.5
click "Tournament 2 & M"
record share
click "Sort_it"
"""

# What the page shows: the controls as the lab's dump names them, and the strip's pixels.
SHOWN = READ_CONTROLS.replace("return lines.map", "const strip = document.getElementById('Image1');\n"
                              "const data = strip.getContext('2d').getImageData(0, 0, strip.width, "
                              "strip.height).data;\nlet digest = 0;\n"
                              "for (const v of data) digest = (digest * 31 + v) >>> 0;\n"
                              "lines.push(['strip', digest]);\nreturn lines.map")

REPLAY = """
return {
  note: document.getElementById('replay-note').textContent,
  where: document.getElementById('replay-where').textContent,
  shown: !document.getElementById('replay').hidden,
  error: document.getElementById('link-error').hidden ? null
         : document.getElementById('link-error').textContent,
};
"""


def fragment(script):
    """A link's fragment as the core writes it: raw DEFLATE in base64url."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(script.encode()) + packer.flush()
    return "session=" + base64.urlsafe_b64encode(packed).decode().rstrip("=")


def wait_idle(browser):
    browser.wait(lambda: not browser.script("return window.gasort.busy"), "the replay to end")


def opened_at(open_page, link_fragment):
    """A fresh page opened at the site's address with `link_fragment`, its replay done."""
    browser = open_page(load=False)
    browser.url = browser.url + "#" + link_fragment
    browser.load()
    wait_idle(browser)
    return browser


def played(open_page, lab, script):
    """The script clicked in a fresh page: (browser, session)."""
    lab_output, _ = lab(script)
    browser = open_page()
    session = PageSession(browser)
    session.run(script, lab_output)
    return browser, session


def user_lines(log):
    return [line for line in log.splitlines()
            if line and not line.startswith(("#", "decimal-separator"))]


def test_saved_session_and_link_replay_the_page_exactly(open_page, lab, shots):
    browser, session = played(open_page, lab, SESSION)
    assert session.records, "the session records nothing"
    shown = browser.script(SHOWN)

    browser.element("save-session").click()
    name, data = browser.take_download()
    log = data.decode()
    assert name.endswith(".txt") and log.startswith("# a gasort session")
    lab_output, lab_records = lab(log)
    assert lab_records == session.records

    browser.element("share-session").click()
    link = browser.element("share-link").get_attribute("value")
    assert link.startswith(browser.url.split("#")[0] + "#session=")
    assert browser.script("return document.activeElement.id") == "share-link"

    fresh = open_page(url=link)
    wait_idle(fresh)
    count = len(user_lines(log))
    assert fresh.script(REPLAY) == {"note": f"replayed {count} actions from a link",
                                    "where": f"action {count} of {count}", "shown": True,
                                    "error": None}
    assert fresh.script(SHOWN) == shown
    replayed_records = {}
    while len(replayed_records) < len(session.records):
        name, data = fresh.take_download()
        replayed_records[name] = data
    assert replayed_records == session.records
    fresh.screenshot(shots / "share-replayed.png")


def test_steps_land_on_the_lab_states_of_the_prefixes(open_page, lab):
    log_head = "# a gasort session\ndecimal-separator .\n"
    actions = SESSION.splitlines()
    browser = opened_at(open_page, fragment(log_head + SESSION))
    session = PageSession(browser)
    for button, position in [("replay-back", 10), ("replay-back", 9), ("replay-next", 10),
                             ("replay-back", 9), ("replay-end", 11)]:
        browser.element(button).click()
        wait_idle(browser)
        lab_output, _ = lab(log_head + "\n".join(actions[:position]) + "\ndump\n")
        session.lab_dumps = split_dumps(lab_output)
        expected = [line for line in shown_part(lab_output)
                    if not line.startswith(("MESSAGE:", "ERROR:"))]
        assert session.dump() == expected, f"{button} to {position}"
        assert browser.script(REPLAY)["where"] == f"action {position} of 11"
    assert browser.script("return [document.getElementById('replay-next').disabled,"
                          " document.getElementById('replay-end').disabled]") == [True, True]
    # Acting in the window takes the session over: the rest of the link is gone.
    browser.element("replay-back").click()
    wait_idle(browser)
    assert browser.click("Button1") is None
    assert browser.script(REPLAY)["where"] == "action 10 of 10"


CHART_SESSION = """\
record chart
type SpinEdit1 30
click "New"
click "do_Roulette"
"""


def page_chart(browser):
    return browser.script("const svg = document.querySelector('#record-chart svg');"
                          "return svg ? svg.outerHTML : null;")


def as_page_reads(browser, svg_text):
    """The SVG text as the page's HTML reads it into its document."""
    return browser.script("const box = document.createElement('div');"
                          "box.innerHTML = arguments[0];"
                          "return box.firstElementChild.outerHTML;", svg_text)


def lab_chart(lab_path, record_name, data):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="gasort-chart-"))
    (folder / record_name).write_bytes(data)
    subprocess.run([str(lab_path), "chart", record_name, "-o", "chart.svg"], cwd=folder,
                   check=True, capture_output=True, timeout=60)
    return (folder / "chart.svg").read_text()


def test_chart_grows_with_the_record_as_the_core_draws_it(open_page, lab, request, shots):
    browser = open_page()
    hint = browser.script("return document.getElementById('record-chart').textContent")
    assert "floppy button" in hint and page_chart(browser) is None
    lab_output, _ = lab(CHART_SESSION)
    session = PageSession(browser)
    for words in [["record", "chart"], ["type", "SpinEdit1", "30"], ["click", "New"]]:
        session.act(words)
    before = page_chart(browser)
    session.act(["click", "do_Roulette"])
    after = page_chart(browser)
    assert before is not None and after != before
    assert browser.script("return document.getElementById('save-chart').hidden")
    browser.screenshot(shots / "chart-open.png")

    session.close_record()
    data = session.records["chart.csv"]
    lab_svg = lab_chart(pathlib.Path(request.config.getoption("--lab")).resolve(), "chart.csv",
                        data)
    assert after == as_page_reads(browser, lab_svg)
    assert page_chart(browser) == after
    saved = browser.script("""
      const link = document.getElementById('save-chart');
      return fetch(link.href).then(r => r.text()).then(text => [link.hidden, link.download, text]);
    """)
    assert saved == [False, "chart.svg", lab_svg]


TRUNCATED = fragment("click Button1\nclick Button2\n")[:-6]


@pytest.mark.parametrize("name, link, message", [
    ("truncated", TRUNCATED, "cannot be read"),
    ("wrong verb", fragment("click Button1\npress Button2\n"), "line 2: unknown action press"),
    ("unknown control", fragment("click Button1\nclick Button77\n"),
     "line 2: unknown control Button77"),
    ("a million lines", fragment("dump\n" * 1000000), "cannot be read"),
])
def test_links_that_cannot_be_replayed_are_refused(name, link, message, open_page):
    browser = opened_at(open_page, link)
    replay = browser.script(REPLAY)
    assert replay["error"].startswith("This link cannot be replayed: ") and message in replay["error"]
    assert not replay["shown"]
    assert browser.caption("Label6") == "0"
    # The program is still the user's.
    assert browser.click("Button1") is None
    assert browser.caption("Label6") == "20"


def test_beneath_the_window_fits_a_phone(open_page, shots):
    browser = open_page(scale=3, viewport=(390, 844), mobile=True)
    browser.element("share-session").click()
    boxes = browser.script("""
      const root = document.documentElement;
      const ids = ['save-session', 'share-session', 'share-link', 'record-chart'];
      return {width: root.clientWidth, scrollWidth: root.scrollWidth,
              boxes: ids.map(id => { const r = document.getElementById(id).getBoundingClientRect();
                                     return [id, r.left, r.right]; })};""")
    assert boxes["scrollWidth"] == boxes["width"]
    for name, left, right in boxes["boxes"]:
        assert 0 <= left < right <= boxes["width"], name
    browser.screenshot(shots / "share-phone.png")
