// The session beneath the window: saved as a script, shared as a link that carries the whole
// script in its fragment (which a browser never sends to a server), and a link's session
// replayed, with steps back and forth through it.
import { download } from "./download.js";

const SESSION_FILE = "gasort-session.txt";
// A long replay runs this long between two showings of the page.
const SLICE_MS = 50;
const nextFrame = () => new Promise((resolve) => setTimeout(resolve, 0));

function sharedLink(core) {
  return `${location.href.split("#")[0]}#${core.shareFragment()}`;
}

function bindSaveAndShare(core) {
  const field = document.getElementById("share-link");
  const status = document.getElementById("share-status");
  document.getElementById("save-session").addEventListener("click", () => {
    download(core.sessionLog(), SESSION_FILE, "text/plain");
  });
  document.getElementById("share-session").addEventListener("click", async () => {
    field.value = sharedLink(core);
    field.hidden = false;
    field.select();
    status.textContent = "";
    try {
      await navigator.clipboard.writeText(field.value);
      status.textContent = "Link copied.";
    } catch {
      // Without the clipboard's permission the link stays selected in its box, to copy by hand.
      status.textContent = "Copy the link from the box.";
    }
  });
}

export class Replay {
  constructor(core, program, records) {
    this.core = core;
    this.program = program;
    this.records = records;
    this.panel = document.getElementById("replay");
    this.note = document.getElementById("replay-note");
    this.where = document.getElementById("replay-where");
    this.error = document.getElementById("link-error");
    this.buttons = {
      back: document.getElementById("replay-back"),
      next: document.getElementById("replay-next"),
      end: document.getElementById("replay-end"),
    };
    this.buttons.back.addEventListener("click", () => this.back());
    this.buttons.next.addEventListener("click", () => this.next());
    this.buttons.end.addEventListener("click", () => this.end());
    bindSaveAndShare(core);
  }

  // Opens the link in `fragment` and replays all of it; a link that cannot be replayed is
  // refused with the reason, and the program is left as it was.
  // The whole replay is timed as "gasort-replay" (bench/web_replay.py reads it).
  async open(fragment) {
    ++this.program.pending;
    const start = performance.now();
    try {
      await this.openAndReplay(fragment);
    } finally {
      --this.program.pending;
      performance.clearMeasures("gasort-replay");
      performance.measure("gasort-replay", { start });
    }
  }

  async openAndReplay(fragment) {
    await this.program.quietly(() => {
      // A record the user had open when a link was pasted in is not lost with the program.
      const record = this.records.current();
      const count = this.core.openLink(fragment);
      if (count >= 0 && record) this.records.save(record);
      this.error.hidden = count >= 0;
      if (count < 0) {
        this.error.textContent = `This link cannot be replayed: ${this.core.linkError()}.`;
        return;
      }
      this.note.textContent = `replayed ${count} actions from a link`;
      this.panel.hidden = false;
    });
    if (this.error.hidden) await this.toEnd();
  }

  // Brings the step buttons up to date: a user who acts has taken the session over.
  update() {
    const position = this.core.replayPosition();
    const length = this.core.replayLength();
    this.where.textContent = length > 0 ? `action ${position} of ${length}` : "";
    this.buttons.back.disabled = position === 0;
    this.buttons.next.disabled = position >= length;
    this.buttons.end.disabled = position >= length;
  }

  step() {
    return this.program.act(() => {
      this.core.replayNext();
      return 1;
    });
  }

  async next() {
    await this.step();
    this.update();
  }

  async back() {
    await this.program.quietly(() => this.core.replayBack());
    this.update();
  }

  // The rest of the link, an action at a time as the user did it, in slices of a few
  // milliseconds: the window is shown after each slice, and the browser gets its turn, so a
  // long link neither freezes the page nor pays for showing every step. A record file that an
  // action closes is downloaded, as it was when the user clicked.
  async end() {
    ++this.program.pending;
    try {
      await this.toEnd();
    } finally {
      --this.program.pending;
    }
  }

  async toEnd() {
    const left = () => this.core.replayPosition() < this.core.replayLength();
    while (!this.program.stopped && left()) {
      await this.program.quietly(() => {
        const until = performance.now() + SLICE_MS;
        do {
          const record = this.records.current();
          this.core.replayNext();
          if (record && !this.core.recordOpen()) this.records.save(record);
        } while (left() && performance.now() < until);
      });
      this.update();
      if (left()) await nextFrame();
    }
    this.update();
  }
}
