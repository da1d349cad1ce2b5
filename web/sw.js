// Keeps the whole site for play without a network. The first visit fetches
// every file into a cache named for this build; later visits are served from
// it. A new build is a new worker with its own cache: it is fetched in the
// background and waits, and the page hands over to it only as it starts (see
// index.html), so an update never lands in the middle of a match. The old
// build's cache goes once the new worker takes over.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'flipword-' + BUILD;

self.addEventListener('install', (event) => {
  // cache: 'reload' fetches past the browser's own HTTP cache, so that a new
  // build never caches an old file.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => n.startsWith('flipword-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page asks a waiting worker to take over when it starts with no match under way.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page under any query (?seed=N) is the one page.
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: request.mode === 'navigate' }).then((hit) => hit || fetch(request))));
});
