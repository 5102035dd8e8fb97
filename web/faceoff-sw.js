// The service worker of the browser build: it keeps this build's files so the
// game starts and plays with no network after one visit. The files with a
// hash in their name never change, so they are answered from the cache; the
// page is asked of the network first (a new build reaches the player as soon
// as there is a connection) and answered from the cache when there is none.
// scripts/web-site.py writes this build's lists into BUILD: the files every
// page needs, kept at install, and every file a page may load; the page
// names the picture groups it loaded once it runs, and they are kept too.
const BUILD = {};
const CACHE = 'faceoff-' + BUILD.version;
const PAGE = 'faceoff.html';

self.addEventListener('install', (event) => {
  // The page registers the worker after its first frame, so these come from the browser's HTTP cache.
  event.waitUntil(caches.open(CACHE)
                      .then((cache) => cache.addAll(BUILD.always.concat([PAGE])))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('faceoff-') && k !== CACHE)
                                                      .map((k) => caches.delete(k))))
                      .then(() => self.clients.claim()));
});

// {keep: [names]}: files the page loaded (from the browser's cache by now) to keep for offline play.
self.addEventListener('message', (event) => {
  const names = (event.data && Array.isArray(event.data.keep) ? event.data.keep : [])
                    .filter((name) => BUILD.files.indexOf(name) >= 0);
  if (names.length) event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(names)));
});

function isPage(url) {
  return url.pathname.endsWith('/' + PAGE) || url.pathname.endsWith('/');
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const name = url.pathname.substring(url.pathname.lastIndexOf('/') + 1);
  if (request.mode === 'navigate' && isPage(url)) {
    event.respondWith(fetch(request)
                          .then((answer) => {
                            if (answer.ok) {
                              const copy = answer.clone();
                              caches.open(CACHE).then((cache) => cache.put(PAGE, copy));
                            }
                            return answer;
                          })
                          .catch(() => caches.open(CACHE).then((cache) => cache.match(PAGE)))
                          .then((answer) => answer || Response.error()));
    return;
  }
  if (BUILD.files.indexOf(name) < 0) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(name).then((hit) => hit || fetch(request))));
});
