// The record file lives in the page's memory while it is open; once closed it is offered as a
// download under the chosen name. Leaving the page with a record open asks first.

function offer(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: "text/csv" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  return { link, url };
}

export class RecordFiles {
  constructor(module, core) {
    this.module = module;
    this.core = core;
    this.savedWhenStopped = false;
    window.addEventListener("beforeunload", (event) => {
      if (this.core.recordOpen() && !this.savedWhenStopped) {
        event.preventDefault();
        event.returnValue = "";
      }
    });
  }

  // What the core's record file is while it is open: where it lives and the download's name.
  current() {
    if (!this.core.recordOpen()) return null;
    return { path: this.core.recordPath(), name: this.core.recordDownloadName() };
  }

  read(record) {
    try {
      return this.module.FS.readFile(record.path);
    } catch {
      return new Uint8Array(0);
    }
  }

  // The closed file is saved as a download and leaves the page's memory.
  save(record) {
    const bytes = this.read(record);
    try {
      this.module.FS.unlink(record.path);
    } catch {
      // already gone: nothing more to free
    }
    const { link, url } = offer(bytes, record.name);
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // A link to what the open file holds so far, for the page of a stopped program.
  link(record) {
    const { link } = offer(this.read(record), record.name);
    link.id = "stopped-record";
    link.textContent = `Save the record file ${record.name}`;
    link.addEventListener("click", () => {
      this.savedWhenStopped = true;
    });
    return link;
  }
}
