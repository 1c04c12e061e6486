"""The browser tests: the built site served on 127.0.0.1 (with its compressed copies, as a
server that honours them sends them), headless Chromium driven through the page, and the
native gasort-lab as the reference for the same actions."""
import pathlib
import shutil
import subprocess
import sys
import tempfile

import pytest

from browser import Browser

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "src" / "web" / "tools"))
from serve_site import serve  # noqa: E402

EXAMPLES = REPOSITORY / "examples"
SHOTS = REPOSITORY / "build-web" / "shots"


def pytest_addoption(parser):
    parser.addoption("--site", default=str(REPOSITORY / "build-web" / "site"))
    parser.addoption("--lab", default=str(REPOSITORY / "build" / "gasort-lab"))


@pytest.fixture(scope="session")
def site_dir(request):
    site = pathlib.Path(request.config.getoption("--site")).resolve()
    if not (site / "index.html").is_file():
        pytest.exit(f"no site in {site}: run make web first", returncode=2)
    return site


@pytest.fixture(scope="session")
def site_url(site_dir):
    with serve(site_dir) as url:
        yield url


@pytest.fixture
def open_page(site_url, tmp_path):
    """Opens the site in a fresh headless Chromium: open_page(language="en-US", scale=1,
    viewport=None, mobile=False, load=True, url=None); `viewport` (width, height) in CSS
    pixels at `scale` device pixels each, `url` another address than the served site's."""
    browsers = []

    def opened(language="en-US", scale=1, viewport=None, mobile=False, load=True, url=None):
        browser = Browser(url or site_url, tmp_path / f"downloads-{len(browsers)}", language,
                          scale, load=load, viewport=viewport, mobile=mobile)
        browsers.append(browser)
        return browser

    yield opened
    for browser in browsers:
        browser.quit()


@pytest.fixture(scope="session")
def shots():
    SHOTS.mkdir(parents=True, exist_ok=True)
    return SHOTS


@pytest.fixture(scope="session")
def lab(request):
    lab = pathlib.Path(request.config.getoption("--lab")).resolve()
    if not lab.is_file():
        pytest.exit(f"no gasort-lab at {lab}: build it first", returncode=2)

    def run(script_text, separator="."):
        """Runs a script in a fresh folder: (output, {record file name: bytes})."""
        folder = pathlib.Path(tempfile.mkdtemp(prefix="gasort-lab-"))
        try:
            (folder / "session.script").write_text(script_text)
            result = subprocess.run([str(lab), "run", "session.script", "--decimal-separator",
                                     separator], cwd=folder, capture_output=True, text=True,
                                    timeout=120, check=False)
            assert result.returncode == 0, result.stderr
            records = {path.name: path.read_bytes() for path in folder.glob("*.csv")}
            return result.stdout, records
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    return run
