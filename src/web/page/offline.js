// Keeps the site for offline use: the service worker (sw.js) stores every file of the site at
// the first visit and answers from there, so that the page starts without a network and can be
// installed as an app. A new build of the site is a new service worker, which stores the new
// files beside the old ones; the page says when it is ready, and a reload takes it.

function offerUpdate(worker) {
  const notice = document.getElementById("update");
  notice.hidden = false;
  notice.querySelector("button").addEventListener(
    "click",
    () => {
      navigator.serviceWorker.addEventListener("controllerchange", () => location.reload(), {
        once: true,
      });
      worker.postMessage("take over");
    },
    { once: true },
  );
}

function watchForUpdates(registration) {
  // A page that no worker controls is the first visit: what is stored now is no update.
  const isUpdate = (worker) => worker && navigator.serviceWorker.controller;
  if (isUpdate(registration.waiting)) offerUpdate(registration.waiting);
  registration.addEventListener("updatefound", () => {
    const worker = registration.installing;
    worker.addEventListener("statechange", () => {
      if (worker.state === "installed" && isUpdate(worker)) offerUpdate(worker);
    });
  });
}

// Called once the page is usable, so that storing the site does not slow its start.
export function keepOffline() {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  navigator.serviceWorker
    .register("sw.js", { updateViaCache: "none" })
    .then(watchForUpdates)
    .catch((error) => console.warn(`gasort works online only here: ${error.message ?? error}`));
}
