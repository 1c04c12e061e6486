// Starts the page: builds the window from the layout, starts the core and runs the user's
// actions one at a time, each to its end, as the desktop's event loop does.
import { bindControls } from "./controls.js";
import { Core } from "./core.js";
import { Dialogs } from "./dialogs.js";
import { RecordFiles } from "./record.js";
import { buildWindow } from "./layout.js";
import { STRIP_FONT, Strip } from "./strip.js";

// The application's title, as the desktop program's file is named.
const APPLICATION = "gasort";
const DEFAULT_RECORD_NAME = "record.csv";

// The decimal separator of the browser's language, as the desktop takes the regional one; the
// core decides which one the program uses.
function languageSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === "decimal")?.value ?? ".";
}

// Centres the window on whole device pixels: at a half pixel its lines, text and strip blur.
function centre(container, size) {
  const place = () => {
    const ratio = window.devicePixelRatio || 1;
    const snap = (value) => Math.max(0, Math.floor(value * ratio) / ratio);
    container.style.left = `${snap((document.documentElement.clientWidth - size.width) / 2)}px`;
    container.style.top = `${snap((document.documentElement.clientHeight - size.height) / 2)}px`;
  };
  place();
  window.addEventListener("resize", place);
}

// The last click's handler and the showing of its results, as User Timing entries: the
// browser's own tools (and bench/web_speed.py) tell the program's work apart from the browser's
// frame. Only the last of each is kept, so a long session does not pile them up.
function timed(name, work) {
  const start = performance.now();
  const result = work();
  performance.clearMeasures(name);
  performance.measure(name, { start });
  return result;
}

function showStopped(text, recordLink) {
  document.getElementById("Form1").inert = true;
  const notice = document.getElementById("stopped");
  notice.querySelector(".text").textContent = text;
  if (recordLink) notice.append(recordLink);
  notice.hidden = false;
}

async function main() {
  const layout = await fetch("ga_unit1.ui").then((response) => {
    if (!response.ok) throw new Error(`the layout file could not be loaded (${response.status})`);
    return response.text();
  });
  const container = document.getElementById("Form1");
  const window_ = buildWindow(layout, container);
  document.title = window_.title;
  centre(container, window_.size);
  container.setAttribute("aria-label", window_.title);

  const image = window_.widgets.get("Image1");
  const strip = new Strip(image.element, image.box.width, image.box.height);
  const dialogs = new Dialogs(APPLICATION, DEFAULT_RECORD_NAME);
  const [module] = await Promise.all([
    createGasort({ strip }),
    document.fonts.load(STRIP_FONT),
  ]);
  strip.resize();
  const core = new Core(module);
  core.start(core.decimalSeparatorFor(languageSeparator()), image.box.width, image.box.height);
  core.resizeStrip(strip.ratio, strip.textHeight);
  const records = new RecordFiles(module, core);

  let stopped = false;
  let pending = 0;
  let queue = Promise.resolve();
  let showControls = () => {};
  const recordButton = window_.widgets.get("BitBtn1").element;
  const showRecordOpen = () => {
    const open = String(core.recordOpen());
    if (recordButton.getAttribute("aria-pressed") !== open) {
      recordButton.setAttribute("aria-pressed", open);
    }
  };
  const run = async (action) => {
    if (stopped) return;
    const record = records.current();
    const result = await action();
    // The handler has run to its end; its messages are shown now, each modal as before.
    for (const text of core.takeMessages()) await dialogs.showMessage(text);
    timed("gasort-show", () => {
      showControls();
      core.drawStrip(0);
      showRecordOpen();
    });
    if (record && !core.recordOpen()) records.save(record);
    if (result !== 0) return;
    if (await dialogs.showError(core.errorText())) return;
    stopped = true;
    core.lastWords();
    const open = records.current();
    showStopped(`${APPLICATION} has stopped.`, open ? records.link(open) : null);
  };
  const act = (action) => {
    ++pending;
    queue = queue
      .then(() => run(action))
      .catch((error) => {
        stopped = true;
        showStopped(`${APPLICATION} has stopped: ${error.message ?? error}`, null);
      })
      .finally(() => --pending);
    return queue;
  };
  // A click whose handler asks for the record file's name asks the user first and hands the
  // answer to the core, so that the handler runs to its end without waiting.
  const click = async (control) => {
    if (core.clickAsksRecordName(control)) core.answerRecordName(await dialogs.askRecordName());
    return timed("gasort-handler", () => core.click(control));
  };
  showControls = bindControls(core, window_.widgets, act, click);
  showControls();
  showRecordOpen();

  // A new pixel ratio (another screen, the page zoomed) needs a sharper or smaller picture.
  const watchRatio = () => {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    query.addEventListener(
      "change",
      () => {
        strip.resize();
        core.resizeStrip(strip.ratio, strip.textHeight);
        core.drawStrip(1);
        watchRatio();
      },
      { once: true },
    );
  };
  watchRatio();
  // The core's code is compiled and optimised on a scratch form once the window shows, so
  // that the user's first run is as quick as the next; in the queue, so no action overlaps it.
  queue = queue.then(() => new Promise((resolve) => setTimeout(resolve, 0))).then(() => {
    if (!stopped) core.warmUp();
  });
  // Tests and users' own scripts can wait for the page: busy while an action runs or waits
  // for a dialog's answer.
  window.gasort = {
    ready: true,
    get busy() {
      return pending > 0;
    },
    get stopped() {
      return stopped;
    },
  };
  document.body.classList.add("ready");
  performance.mark("gasort-ready");
}

main().catch((error) => {
  showStopped(`${APPLICATION} could not start: ${error.message ?? error}`, null);
});
