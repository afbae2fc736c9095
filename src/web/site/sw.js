// Keeps every file of one version of the site, so that the game opens and plays without the
// network, and replaces them all together when a new version is installed. `version` and
// `files` are written in front of this by the build.
const cacheName = `quadrel-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('quadrel-') && name !== cacheName)
      .map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // Looked up without opening the cache: a worker of the version before, still serving a page,
  // would otherwise make its deleted cache anew.
  event.respondWith(caches.match(event.request, { cacheName, ignoreSearch: true })
    .then((cached) => cached ?? fetch(event.request)));
});
