"""A phone's user: every action by touch events at the elements' places on the screen (taps on
buttons, boxes, arrows and check boxes), text through the on-screen keyboard (typed into the
focused box, ended by its Return key)."""
from browser import Browser


class TouchBrowser(Browser):
    def click(self, component):
        self.tap(self.element(component))
        return self.settled()

    def keyboard(self, field, text):
        """The box is tapped, its text selected and replaced as a phone's keyboard does."""
        self.tap(field)
        self.script("arguments[0].select()", field)
        self.cdp("Input.insertText", {"text": text})

    def press_return(self):
        for kind in ("rawKeyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", {"type": kind, "key": "Enter", "code": "Enter",
                                                "windowsVirtualKeyCode": 13})

    def type(self, component, text):
        self.keyboard(self.element(component), text)
        self.press_return()
        return self.settled()

    def step(self, component, steps):
        frame = self.script("return arguments[0].closest('.spin')", self.element(component))
        arrow = frame.find_element("css selector", ".up" if steps > 0 else ".down")
        for _ in range(abs(steps)):
            self.tap(arrow)
        return self.settled()

    def set_checked(self, component, checked):
        box = self.element(component)
        if box.is_selected() != checked:
            self.tap(box)
        return self.settled()

    def move(self, component, position):
        raise AssertionError("a touch session moves no track bar")

    def answer(self, button):
        self.tap(self.element(button))
        return self.settled()

    def record_name(self, name):
        self.keyboard(self.element("record-name"), name)
        return self.answer("record-ok")
