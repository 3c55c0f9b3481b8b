// Keeps the whole site for use without a network: every file is cached when
// the worker installs, answered from the cache first, and an older version's
// cache is dropped once this one is active.
const cacheName = "stelovir-__VERSION__";
const files = "__FILES__";

self.addEventListener("install", (event) => {
  event.waitUntil(
    // Past the browser's HTTP cache: a host may let it keep files for long.
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n !== cacheName).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // A link with inputs is the page itself: answer it with the cached page.
  const lookup = event.request.mode === "navigate" ? caches.match("./", { cacheName }) : caches.match(event.request, { cacheName, ignoreSearch: true });
  event.respondWith(lookup.then((cached) => cached || fetch(event.request)));
});
