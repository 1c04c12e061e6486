// Runs the user's actions one at a time, each to its end, as the desktop's event loop does:
// the handler, then the record file's download when it closed, the handler's messages, and
// the window brought up to date. Cancel in the error box stops the program.

// The application's title, as the desktop program's file is named.
export const APPLICATION = "gasort";

// The last click's handler and the showing of its results, as User Timing entries: the
// browser's own tools (and bench/web_speed.py) tell the program's work apart from the browser's
// frame. Only the last of each is kept, so a long session does not pile them up.
export function timed(name, work) {
  const start = performance.now();
  const result = work();
  performance.clearMeasures(name);
  performance.measure(name, { start });
  return result;
}

// The browser shows its download before the message about it.
const DOWNLOAD_SHOWN_MS = 50;
const downloadShown = () => new Promise((resolve) => setTimeout(resolve, DOWNLOAD_SHOWN_MS));

export class Program {
  // `show()` brings the window up to date with the core; `stopped(text, record)` tells the
  // user that the program has stopped, with what the open record file holds (or null).
  constructor({ core, dialogs, records, show, stopped }) {
    this.core = core;
    this.dialogs = dialogs;
    this.records = records;
    this.show = show;
    this.onStopped = stopped;
    this.stopped = false;
    this.pending = 0;
    this.queue = Promise.resolve();
  }

  // Queues `action` (which returns the core's result: 0 when an error escaped); returns the
  // queue, which settles when it has run.
  act(action) {
    ++this.pending;
    this.queue = this.queue
      .then(() => this.run(action))
      .catch((error) => this.stop(`${APPLICATION} has stopped: ${error.message ?? error}`, null))
      .finally(() => --this.pending);
    return this.queue;
  }

  // Work on the core that is no user's action (a replay's step back starts the program afresh):
  // queued and waited for as an action is, without its downloads or messages.
  quietly(work) {
    ++this.pending;
    this.queue = this.queue
      .then(() => {
        if (this.stopped) return;
        work();
        timed("gasort-show", () => this.show());
      })
      .catch((error) => this.stop(`${APPLICATION} has stopped: ${error.message ?? error}`, null))
      .finally(() => --this.pending);
    return this.queue;
  }

  // Work of the page's own that no action may overlap.
  later(work) {
    this.queue = this.queue.then(() => (this.stopped ? undefined : work()));
  }

  // A click whose handler asks for the record file's name asks the user first and hands the
  // answer to the core, so that the handler runs to its end without waiting.
  async click(control) {
    if (this.core.clickAsksRecordName(control)) {
      this.core.answerRecordName(await this.dialogs.askRecordName());
    }
    return timed("gasort-handler", () => this.core.click(control));
  }

  async run(action) {
    if (this.stopped) return;
    const record = this.records.current();
    const result = await action();
    const saved = record && !this.core.recordOpen() ? record : null;
    if (saved) {
      this.records.save(saved);
      await downloadShown();
    }
    // The handler has run to its end; its messages are shown now, each modal as before.
    for (const text of this.core.takeMessages()) {
      await this.dialogs.showMessage(text, saved ? saved.name : null);
    }
    timed("gasort-show", () => this.show());
    if (result !== 0) return;
    if (await this.dialogs.showError(this.core.errorText())) return;
    this.core.lastWords();
    this.stop(`${APPLICATION} has stopped.`, this.records.current());
  }

  stop(text, record) {
    this.stopped = true;
    this.onStopped(text, record);
  }
}
