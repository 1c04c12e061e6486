// The site's service worker: stores every file of the site when it is installed and answers
// the page's requests from that store, so that gasort starts without a network. The list and
// the version (a digest of the files) are written in when the site is built: a new build is a
// new worker with a store of its own, which replaces the old one once the page lets it.
const VERSION = "@@VERSION@@";
const FILES = @@FILES@@;
const STORE = `gasort-${VERSION}`;

self.addEventListener("install", (event) => {
  // Asked of the server again, not of the browser's cache, which may hold an older build.
  const requests = FILES.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(requests)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys().then((keys) =>
      Promise.all(
        keys.filter((key) => key.startsWith("gasort-") && key !== STORE).map((key) => caches.delete(key)),
      ),
    ),
  );
});

// The page's "Reload" for a newer version.
self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

// The page itself is stored under the site's address.
function storedName(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`) {
    return new URL("./", scope).href;
  }
  return request;
}

async function answer(request) {
  const store = await caches.open(STORE);
  return (await store.match(storedName(request), { ignoreSearch: true })) ?? fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
