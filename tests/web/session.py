"""Plays a gasort-lab script in the page as a user would and reports what the lab's `run`
reports for the same script: MESSAGE and ERROR lines, and for each `dump` the state the page
shows (controls from the elements, the strip from the canvas's pixels). Record files come back
as downloaded."""
import pathlib
import shlex
import xml.etree.ElementTree as ElementTree

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]

# The lab's dump lines that the window shows; the store's records and the generator's count
# are not on screen.
SHOWN_PREFIXES = ("DO_CSV", "SpinEdit", "FloatSpinEdit", "CheckBox", "TrackBar", "Label6",
                  "Label7", "VIEW", "END")


def shown_part(lab_output):
    """The lab's output without what the window does not show."""
    return [line for line in lab_output.splitlines()
            if line.startswith(("MESSAGE:", "ERROR:")) or line.startswith(SHOWN_PREFIXES)]


def parse(script_text):
    actions = []
    for line in script_text.splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        actions.append(shlex.split(line))
    return actions


# The component a script names, by its component name or by its caption as shown.
FIND_COMPONENT = """
const name = arguments[0];
if (document.getElementById(name)) return name;
for (const button of document.querySelectorAll('#Form1 button.push'))
  if (button.textContent === name) return button.id;
for (const check of document.querySelectorAll('#Form1 label.check'))
  if (check.textContent === name) return check.querySelector('input').id;
return null;
"""

# The controls as the page shows them, one dump line each, in the order of the lab's dump.
READ_CONTROLS = """
const lines = [];
for (const box of document.querySelectorAll('#Form1 .spin input')) {
  if (box.id.startsWith('Float')) lines.push([box.id, box.value]);
  else lines.push([box.id, box.value, box.getAttribute('aria-valuemin'),
                   box.getAttribute('aria-valuemax')]);
}
for (const box of document.querySelectorAll('#Form1 .check input'))
  lines.push([box.id, box.checked ? '1' : '0']);
for (const bar of document.querySelectorAll('#Form1 input.track')) lines.push([bar.id, bar.value]);
for (const id of ['Label6', 'Label7']) lines.push([id, document.getElementById(id).textContent]);
return lines.map(fields => fields.join(' '));
"""

# Draws the columns the lab's VIEW lines describe onto a canvas of the strip's size at the
# page's ratio, with the page's own text drawing call by call (where the core copies pictures of
# its texts; strip.js's source is handed in, as the page holds it inside its one script), and
# compares its pixels with the page's strip. Returns the columns whose pixels differ (-1 for
# pixels outside every column), or ["empty"] when the strip was drawn although the lab's view
# is empty.
COMPARE_STRIP = """
const [source, box, columns, empty] = arguments;
const Strip = new Function(source.replace(/^export /gm, '') + '\\nreturn Strip;')();
const page = document.getElementById('Image1');
const seen = page.getContext('2d').getImageData(0, 0, page.width, page.height).data;
if (empty) return seen.some(v => v !== 0) ? ['empty'] : [];
const canvas = document.createElement('canvas');
const strip = new Strip(canvas, box);
strip.resize(window.gasortFit().ratio);
const rgb = (bgr) => ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
strip.fill(0, 0, box.width, box.height, 0x333333);
for (const c of columns) {
  const x = 25 * c.kam + 9;
  c.genes.forEach((gene, row) => strip.text(x, 16 * row + 7, ` ${gene} `, rgb(c.colour), 0));
  strip.text(x, 171, String(c.penalty), rgb(c.colour | 0x7777), 0);
}
if (canvas.width !== page.width || canvas.height !== page.height) return ['size'];
const wanted = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const ratio = canvas.width / box.width;
const differ = new Set();
for (let i = 0; i < wanted.length; i += 4) {
  if (wanted[i] === seen[i] && wanted[i + 1] === seen[i + 1] && wanted[i + 2] === seen[i + 2] &&
      wanted[i + 3] === seen[i + 3]) continue;
  const x = ((i / 4) % canvas.width) / ratio;
  differ.add(x < 9 ? -1 : Math.floor((x - 9) / 25));
}
return [...differ].sort((a, b) => a - b);
"""
STRIP_SOURCE = (REPOSITORY / "src" / "web" / "page" / "strip.js").read_text()


def strip_box():
    """The strip's place and size in the window, from the layout file."""
    root = ElementTree.parse(REPOSITORY / "resources" / "ga_unit1.ui").getroot()
    rect = root.find(".//widget[@name='Image1']/property[@name='geometry']/rect")
    return {key: int(rect.find(key).text) for key in ("x", "y", "width", "height")}


class PageSession:
    """Runs a script's actions on a Browser; `output` collects the lab-like lines."""

    def __init__(self, browser):
        self.browser = browser
        self.output = []
        self.records = {}  # download name -> bytes, the last one saved under each name
        self.lab_dumps = []

    def component(self, name):
        found = self.browser.script(FIND_COMPONENT, name)
        assert found, f"the page has no control {name}"
        return found

    def answer_dialogs(self, dialog, record_name=None, quiet=False):
        """Answers what opened: the record dialog with the name (or Cancel), the message box
        with OK, the error box with OK, as the lab's run does."""
        while dialog:
            if dialog == "record":
                dialog = (self.browser.answer("record-cancel") if record_name is None
                          else self.browser.record_name(record_name))
            elif dialog == "message":
                if not quiet:
                    self.output.append("MESSAGE: " + self.browser.dialog_text("message"))
                dialog = self.browser.answer("message-ok")
            elif dialog == "error":
                first = self.browser.dialog_text("error").split("\n")[0]
                self.output.append("ERROR: " + first.removesuffix("."))
                dialog = self.browser.answer("error-ok")
            else:
                raise AssertionError(f"unexpected dialog {dialog}")

    def act(self, words):
        verb = words[0]
        was_open = self.browser.record_open()
        if verb == "click":
            self.answer_dialogs(self.browser.click(self.component(words[1])))
        elif verb == "type":
            self.answer_dialogs(self.browser.type(self.component(words[1]), words[2]))
        elif verb == "step":
            self.answer_dialogs(self.browser.step(self.component(words[1]), int(words[2])))
        elif verb in ("tick", "untick"):
            self.answer_dialogs(
                self.browser.set_checked(self.component(words[1]), verb == "tick"))
        elif verb == "move":
            self.answer_dialogs(self.browser.move(self.component(words[1]), int(words[2])))
        elif verb == "record":
            name = None if words[1] == "cancel" else words[1]
            self.answer_dialogs(self.browser.click("BitBtn1"), record_name=name)
        elif verb == "close":
            self.close_record()
            return
        elif verb == "dump":
            self.output.extend(self.dump())
        else:
            raise AssertionError(f"unknown action {verb}")
        if was_open and not self.browser.record_open():
            self.take_download()

    def close_record(self):
        """Closing the window closes the record file without a message; in the page the user
        closes it with the record button, whose message is no part of the lab's output."""
        if self.browser.record_open():
            self.answer_dialogs(self.browser.click("BitBtn1"), quiet=True)
            self.take_download()

    def take_download(self):
        name, data = self.browser.take_download()
        self.records[name] = data

    def dump(self):
        expected = self.lab_dumps.pop(0)
        order = [line.split()[0] for line in expected]
        controls = sorted(self.browser.script(READ_CONTROLS),
                          key=lambda line: order.index(line.split()[0]))
        lines = ["DO_CSV " + ("1" if self.browser.record_open() else "0")] + controls
        return lines + self.strip_lines(expected) + ["END"]

    def strip_lines(self, expected):
        """The lab's VIEW lines when the page's strip shows exactly them, else the columns
        whose pixels differ."""
        view = [line for line in expected if line.startswith("VIEW")]
        empty = view == ["VIEW EMPTY"]
        columns = []
        for line in view:
            if empty:
                break
            fields = line.split()
            columns.append({"kam": int(fields[1]), "genes": [int(g) for g in fields[2:12]],
                            "penalty": int(fields[12]), "colour": int(fields[13], 16)})
        differ = self.browser.script(COMPARE_STRIP, STRIP_SOURCE, strip_box(), columns, empty)
        return view if not differ else [f"VIEW PIXELS DIFFER IN COLUMNS {differ}"]

    def run(self, script_text, lab_output):
        """Plays the script; the lab's dumps tell what the strip should show at each dump."""
        self.lab_dumps = split_dumps(lab_output)
        for words in parse(script_text):
            self.act(words)
            if words[0] == "close":
                return
        self.close_record()


def split_dumps(lab_output):
    dumps, current = [], None
    for line in lab_output.splitlines():
        if current is None and line.startswith("POCET"):
            current = []
        if current is not None:
            current.append(line)
            if line == "END":
                dumps.append(current)
                current = None
    return dumps
