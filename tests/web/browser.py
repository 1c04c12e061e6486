"""Headless Chromium on the served site, driven only through the page: clicks, typed text
and keys on the elements whose ids are the controls' component names."""
import os
import pathlib
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                  "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--window-size=900,700"]
TIMEOUT = 60.0
# The program's page says when its window and core are up.
GASORT_READY = "return !!(window.gasort && window.gasort.ready)"


class Browser:
    def __init__(self, url, downloads, language, scale=1, ready=GASORT_READY, load=True,
                 viewport=None, mobile=False):
        self.downloads = pathlib.Path(downloads)
        self.downloads.mkdir(parents=True, exist_ok=True)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS + [f"--lang={language}", f"--force-device-scale-factor={scale}",
                                      f"--user-data-dir={tempfile.mkdtemp(prefix='chromium-')}"]:
            options.add_argument(flag)
        options.add_experimental_option("prefs", {
            "intl.accept_languages": language,
            "download.default_directory": str(self.downloads),
            "download.prompt_for_download": False,
            "profile.default_content_setting_values.automatic_downloads": 1,
        })
        environment = dict(os.environ, LANGUAGE=language.replace("-", "_"))
        service = Service("/usr/bin/chromedriver", env=environment)
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": str(self.downloads)})
        self.url = url
        self.ready = ready
        if viewport:
            self.set_viewport(*viewport, scale, mobile)
        if load:
            self.load()

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def set_viewport(self, width, height, scale=1, mobile=False):
        """The page's viewport in CSS pixels at `scale` device pixels each, as a phone's with
        touch input when `mobile`."""
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

    def load(self):
        self.driver.get(self.url)
        self.wait(lambda: self.script(self.ready), "the page to start")

    def quit(self):
        self.driver.quit()

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def wait(self, condition, what, timeout=TIMEOUT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.02)
        raise AssertionError(f"timed out waiting for {what}")

    def element(self, component):
        return self.driver.find_element(By.ID, component)

    # The open dialog's id, or None.
    def open_dialog(self):
        return self.script("const d = document.querySelector('dialog[open]'); "
                           "return d ? d.id : null;")

    # Waits until the page is idle or shows a dialog; returns the dialog's id or None.
    def settle(self):
        return self.wait(lambda: self.open_dialog() or
                         (not self.script("return window.gasort.busy") and "idle"),
                         "the page to settle")

    def dialog_text(self, dialog):
        return self.element(dialog).find_element(By.CSS_SELECTOR, ".text").text

    # Actions as the user takes them.
    def click(self, component):
        self.element(component).click()
        return self.settled()

    def settled(self):
        state = self.settle()
        return None if state == "idle" else state

    def type(self, component, text):
        box = self.element(component)
        box.click()
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(text)
        box.send_keys(Keys.RETURN)
        return self.settled()

    def step(self, component, steps):
        box = self.element(component)
        box.click()
        key = Keys.ARROW_UP if steps > 0 else Keys.ARROW_DOWN
        for _ in range(abs(steps)):
            box.send_keys(key)
        return self.settled()

    def set_checked(self, component, checked):
        box = self.element(component)
        if box.is_selected() != checked:
            box.click()
        return self.settled()

    def move(self, component, position):
        """Keys as a user moves a bar: Home or End at the ends, the arrows in between."""
        bar = self.element(component)
        maximum = int(bar.get_attribute("max"))
        current = int(bar.get_attribute("value"))
        if position <= 0:
            bar.send_keys(Keys.HOME)
        elif position >= maximum:
            bar.send_keys(Keys.END)
        else:
            key = Keys.ARROW_RIGHT if position > current else Keys.ARROW_LEFT
            for _ in range(abs(position - current)):
                bar.send_keys(key)
        return self.settled()

    def answer(self, button):
        self.element(button).click()
        return self.settled()

    def record_name(self, name):
        field = self.element("record-name")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(name)
        return self.answer("record-ok")

    def record_open(self):
        return self.element("BitBtn1").get_attribute("aria-pressed") == "true"

    # What the page shows.
    def caption(self, component):
        return self.script("return arguments[0].textContent", self.element(component))

    def take_download(self):
        """The next finished download as (file name, bytes); the file is taken away, so that
        a later download of the same name is seen as new."""
        def finished():
            return next((p for p in self.downloads.iterdir()
                         if not p.name.endswith(".crdownload")), None)
        path = self.wait(finished, "a download", 30)
        data = path.read_bytes()
        path.unlink()
        return path.name, data

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))

    def centre(self, element):
        """The element's middle in the viewport's CSS pixels."""
        return self.script("const r = arguments[0].getBoundingClientRect(); "
                           "return [r.left + r.width / 2, r.top + r.height / 2];", element)

    def touch(self, x, y, held=0.0):
        """A finger on the screen at (x, y), lifted after `held` seconds."""
        point = [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}]
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        if held:
            time.sleep(held)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def tap(self, element, held=0.0):
        self.touch(*self.centre(element), held)

    def mouse_click(self, x, y):
        """A click through the browser's input, as a mouse's."""
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent",
                     {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def fitted(self):
        """The window's scale and the strip's device pixels per window pixel."""
        return self.script("return window.gasortFit()")

    def metric(self, name):
        metrics = self.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return next(m["value"] for m in metrics if m["name"] == name)
