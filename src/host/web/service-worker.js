// Keeps the page playable offline after one visit. The page's own files are kept when the
// worker installs (read from the browser's cache where they are still in it, so mostly
// without downloading them again); the packages are kept by the page as it fetches them,
// into the cache named for their version. Every request is answered from those caches
// first. A new build has a new version: its worker keeps the new files and, once it takes
// over, deletes every cache of an older one.
const BUILD = 'confetti-lane-@BUILD_VERSION@';
const PACKAGES = 'confetti-lane-packages-@PACKAGES_VERSION@';
const SHELL = @SHELL@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(BUILD).then((cache) => Promise.all(SHELL.map((file) =>
    fetch(file, { cache: 'force-cache' }).then((response) => {
      if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
      return cache.put(file, response);
    })))).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('confetti-lane-') && name !== BUILD && name !== PACKAGES)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page's address carries its options (?seed=, ?verbose): the file is the same.
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept || fetch(event.request)));
});
