// The modal dialogs: the message box, the error box and the record file's name. Each opens
// as a modal <dialog> (the window beneath takes no input) and resolves with the answer.

function opened(dialog, answers, escape) {
  return new Promise((resolve) => {
    const done = (answer) => {
      for (const [button, handler] of handlers) button.removeEventListener("click", handler);
      dialog.removeEventListener("cancel", onCancel);
      dialog.close();
      resolve(answer);
    };
    const handlers = answers.map(([button, answer]) => [button, () => done(answer())]);
    for (const [button, handler] of handlers) button.addEventListener("click", handler);
    // Escape answers as the desktop's box does.
    const onCancel = (event) => {
      event.preventDefault();
      done(escape());
    };
    dialog.addEventListener("cancel", onCancel);
    dialog.showModal();
  });
}

export class Dialogs {
  constructor(title, defaultRecordName) {
    this.defaultRecordName = defaultRecordName;
    for (const heading of document.querySelectorAll("dialog .title")) {
      heading.textContent = title;
    }
    const name = document.getElementById("record-name");
    const ok = document.getElementById("record-ok");
    // A file needs a name: OK waits for one, and Return in the field is OK.
    name.addEventListener("input", () => {
      ok.disabled = name.value.length === 0;
    });
    name.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !ok.disabled) {
        event.preventDefault();
        ok.click();
      }
    });
  }

  // `downloaded`: the name of a record file the browser has just been given to save, which
  // the message is about; the page says where it goes.
  showMessage(text, downloaded = null) {
    const dialog = document.getElementById("message");
    dialog.querySelector(".text").textContent = text;
    const note = dialog.querySelector(".note");
    note.hidden = downloaded === null;
    if (downloaded !== null) {
      note.textContent =
        `The browser saves it in its downloads folder as ${downloaded}, or with a number ` +
        "added to the name where a file of that name is there already.";
    }
    const ok = document.getElementById("message-ok");
    const shown = opened(dialog, [[ok, () => undefined]], () => undefined);
    ok.focus();
    return shown;
  }

  // True for OK (go on), false for Cancel (end the program).
  showError(text) {
    const dialog = document.getElementById("error");
    dialog.querySelector(".text").textContent = text;
    const ok = document.getElementById("error-ok");
    const cancel = document.getElementById("error-cancel");
    const shown = opened(dialog, [[ok, () => true], [cancel, () => false]], () => false);
    ok.focus();
    return shown;
  }

  // The name typed, or null when the dialog was cancelled.
  askRecordName() {
    const dialog = document.getElementById("record");
    const name = document.getElementById("record-name");
    name.value = this.defaultRecordName;
    document.getElementById("record-ok").disabled = false;
    const shown = opened(
      dialog,
      [
        [document.getElementById("record-ok"), () => name.value],
        [document.getElementById("record-cancel"), () => null],
      ],
      () => null,
    );
    name.focus();
    name.select();
    return shown;
  }
}
