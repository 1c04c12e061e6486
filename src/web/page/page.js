// Starts the page: builds the window from the layout at once, loads and starts the core, binds
// the controls to it and lets the user in. Until then the window shows a loading sign and takes
// no input, so no click is lost.
import { bindControls } from "./controls.js";
import { Core } from "./core.js";
import { Dialogs } from "./dialogs.js";
import { bindFocusRing } from "./focus_ring.js";
import { bindHelp, fillHelp } from "./help.js";
import { buildWindow } from "./layout.js";
import { keepOffline } from "./offline.js";
import { APPLICATION, Program } from "./program.js";
import { RecordFiles } from "./record.js";
import { bindRecordChart } from "./record_chart.js";
import { Replay } from "./share.js";
import { STRIP_FONT, Strip } from "./strip.js";
import { stripText } from "./strip_text.js";
import { bindTips } from "./tips.js";

const DEFAULT_RECORD_NAME = "record.csv";
// The strip's text alternative follows an action within this long.
const TEXT_WITHIN_MS = 300;

// The decimal separator of the browser's language, as the desktop takes the regional one; the
// core decides which one the program uses.
function languageSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === "decimal")?.value ?? ".";
}

// The single-file page carries the core's WebAssembly inside it; the site loads it.
function embeddedCore() {
  const element = document.getElementById("gasort-wasm");
  if (!element) return {};
  const text = atob(element.textContent.trim());
  const wasmBinary = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) wasmBinary[i] = text.charCodeAt(i);
  return { wasmBinary };
}

// The core's script comes after the window is built: it is not needed to show the window.
function loadCoreScript() {
  if (typeof createGasort === "function") return Promise.resolve();
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = "gasort.js";
    script.onload = resolve;
    script.onerror = () => reject(new Error("the program's core could not be loaded"));
    document.head.append(script);
  });
}

function showStopped(text, recordLink) {
  document.getElementById("Form1").inert = true;
  document.getElementById("loading").hidden = true;
  const notice = document.getElementById("stopped");
  notice.querySelector(".text").textContent = text;
  const actions = notice.querySelector(".actions");
  if (recordLink) actions.prepend(recordLink);
  notice.hidden = false;
  const again = document.getElementById("start-again");
  // A fresh program, as the desktop's is started again; leaving with a record not yet saved
  // asks first.
  again.onclick = () => location.reload();
  again.focus();
}

// The window from the layout, with its strip's canvas sized to the device's pixels and the
// strip's text alternative beside it.
function showWindow() {
  const frame = document.getElementById("Form1");
  const controls = frame.querySelector(".controls");
  const layout = document.getElementById("gasort-layout").textContent.trim();
  const shown = buildWindow(layout, frame, controls);
  document.title = shown.title;
  frame.setAttribute("aria-label", shown.title);
  const image = [...shown.widgets.values()].find((w) => w.cls === "gasort::PopulationImage");
  const strip = new Strip(image.element, image.box);
  strip.resize(window.gasortFit().ratio);
  const list = document.createElement("ul");
  list.id = `${image.name}-text`;
  list.className = "off-screen";
  list.setAttribute("aria-label", "The population, column by column");
  image.element.after(list);
  bindTips(controls, document.getElementById("tip"));
  bindFocusRing(frame, controls, document.getElementById("focus-ring"));
  return { ...shown, strip, stripList: list };
}

async function startCore(strip) {
  const [module] = await Promise.all([
    loadCoreScript().then(() => createGasort({ strip, ...embeddedCore() })),
    document.fonts.load(STRIP_FONT),
  ]);
  strip.resize(window.gasortFit().ratio);
  const core = new Core(module);
  core.start(core.decimalSeparatorFor(languageSeparator()), strip.width, strip.height);
  core.resizeStrip(strip.ratio, strip.textHeight);
  return { core, module };
}

// A new scale of the window or pixel ratio needs a sharper or smaller picture of the strip.
function followFit(strip, core) {
  window.addEventListener("gasort-fit", (event) => {
    const { ratio, deviceRatio } = event.detail;
    if (ratio === strip.ratio && deviceRatio === strip.deviceRatio) return;
    strip.resize(ratio, deviceRatio);
    core.resizeStrip(strip.ratio, strip.textHeight);
    core.drawStrip(1);
  });
}

// What brings the page up to date after an action: the window's controls, the strip, its
// text, whether a record file is open, and beneath the window the record's chart and the
// replay's steps.
function showing(core, shown) {
  const recordButton = shown.widgets.get("BitBtn1").element;
  const showText = stripText(shown.stripList, core);
  const showRecordOpen = () => {
    const open = String(core.recordOpen());
    if (recordButton.getAttribute("aria-pressed") !== open) {
      recordButton.setAttribute("aria-pressed", open);
    }
  };
  let showControls = () => {};
  let showBeneath = () => {};
  // The text alternative is written once the browser has shown the action's results.
  const later = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));
  let textPending = false;
  const show = () => {
    showControls();
    if (core.drawStrip(0) && !textPending) {
      textPending = true;
      later(() => {
        textPending = false;
        showText();
      }, { timeout: TEXT_WITHIN_MS });
    }
    showRecordOpen();
    showBeneath();
  };
  show.bind = (controls, beneath) => {
    showControls = controls;
    showBeneath = beneath;
  };
  return show;
}

// Tests and users' own scripts can wait for the page: busy while an action runs or waits for
// a dialog's answer.
function letIn(program) {
  const frame = document.getElementById("Form1");
  frame.inert = false;
  frame.removeAttribute("aria-busy");
  document.getElementById("loading").hidden = true;
  window.gasort = {
    ready: true,
    get busy() {
      return program.pending > 0;
    },
    get stopped() {
      return program.stopped;
    },
  };
  document.body.classList.add("ready");
  performance.mark("gasort-ready");
}

async function main() {
  bindHelp();
  const shown = showWindow();
  performance.mark("gasort-window");
  const { core, module } = await startCore(shown.strip);
  const records = new RecordFiles(module, core);
  const show = showing(core, shown);
  const program = new Program({
    core,
    dialogs: new Dialogs(APPLICATION, DEFAULT_RECORD_NAME),
    records,
    show,
    stopped: (text, record) => showStopped(text, record ? records.link(record) : null),
  });
  const replay = new Replay(core, program, records);
  const showChart = bindRecordChart(core);
  show.bind(
    bindControls(core, shown.widgets, (action) => program.act(action), (c) => program.click(c)),
    () => {
      showChart();
      replay.update();
    },
  );
  show();
  fillHelp(core, shown.widgets);
  followFit(shown.strip, core);
  // The core's code is compiled and optimised on a scratch form once the window shows, so
  // that the user's first run is as quick as the next; in the queue, so no action overlaps it.
  program.later(() => new Promise((resolve) => setTimeout(resolve, 0)).then(() => core.warmUp()));
  letIn(program);
  keepOffline();
  // A link's session is replayed once the page is up; so is one pasted into the address later.
  const openLink = () => {
    if (location.hash.startsWith("#session=")) replay.open(location.hash);
  };
  window.addEventListener("hashchange", openLink);
  openLink();
}

// Opened from a file, the site's page cannot read the files beside it: it says what to open.
if (location.protocol === "file:" && !document.getElementById("gasort-wasm")) {
  document.documentElement.classList.add("from-file");
  document.getElementById("from-file").hidden = false;
} else {
  main().catch((error) => {
    showStopped(`${APPLICATION} could not start: ${error.message ?? error}`, null);
  });
}
