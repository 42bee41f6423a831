// Keeps one whole build of the site on the device once it has loaded, so the drill works without a
// network. Nothing is sent anywhere: the worker only answers the site's own requests from its copy.
//
// - The copy is this site's alone: its cache is named by the worker's scope and build, and a new
//   build deletes only this scope's older copies (other builds and apps of the origin keep theirs).
// - A build is kept whole or not at all: every file comes from the network, never from the
//   browser's HTTP cache, and must match the digest the build recorded for it; if one fails, the
//   install fails and the copy in use stays.
// - A new build waits until the page asks for it at the start of the menu, and takes over only
//   where no other tab of the site is open: never in the middle of a pupil's run.
'use strict';

const BUILD = '@BUILD@';
const PRECACHE = @PRECACHE@; // [{ url, revision, integrity }], relative to the scope
const MESSAGES = @MESSAGES@; // what the page and the worker say (the page's face/messages.js)
const PREFIX = 'card-drill-precache';
const SCOPE = self.registration.scope;
const CACHE = `${PREFIX} ${SCOPE} ${BUILD}`;
const KEPT = new Set(PRECACHE.map((entry) => entry.url));
const START_PAGE = 'index.html'; // what the scope's own address shows

async function fetchWhole({ url, integrity }) {
    const response = await fetch(new Request(url, {
        cache: 'reload', credentials: 'same-origin', integrity, redirect: 'error',
    }));
    if (!response.ok) {
        throw new Error(`${url}: HTTP ${response.status}`);
    }
    return [url, response];
}

// Every file is fetched (and its digest checked) before any is kept. The start page is kept under
// the scope's own address as well, where the browser's static routes look for it.
async function precache() {
    const fetched = await Promise.all(PRECACHE.map(fetchWhole));
    const [, startPage] = fetched.find(([url]) => url === START_PAGE);
    fetched.push([SCOPE, startPage.clone()]);
    const hadCopy = await caches.has(CACHE);
    const cache = await caches.open(CACHE);
    try {
        await Promise.all(fetched.map(([url, response]) => cache.put(url, response)));
    } catch (error) {
        if (!hadCopy) {
            await caches.delete(CACHE);
        }
        throw error;
    }
}

// Where the browser can (Chromium's static routes), the kept files and the scope's own address are
// answered from this build's copy without starting the worker. A worker asked to stop so that a
// new build can take over then stays stopped: a file the page or the browser asks for meanwhile
// (the tab's icon, a card picture) would otherwise start it again, and the new build would wait until
// it next fell idle. And a page opened while the worker stops, once no page of the site is left
// and a new build waits, is not held waiting on a worker that is starting again.
async function routeKeptFilesToCopy(event) {
    if (typeof event.addRoutes !== 'function' || typeof URLPattern !== 'function') {
        return;
    }
    // Each file by its own path, and the scope's address, asked without a query; anything else
    // goes to the fetch handler.
    const exactly = (url) => new URLPattern({
        baseURL: SCOPE,
        pathname: new URL(url, SCOPE).pathname.replace(/[\\:*?+(){}]/g, '\\$&'),
        search: '',
    });
    try {
        await event.addRoutes({
            condition: { or: [...PRECACHE.map(({ url }) => url), SCOPE].map((url) => ({ urlPattern: exactly(url) })) },
            source: { cacheName: CACHE },
        });
    } catch {
        // A browser without these routes: the fetch handler answers the same files.
    }
}

self.addEventListener('install', (event) => {
    event.waitUntil(Promise.all([precache(), routeKeptFilesToCopy(event)]));
});

self.addEventListener('activate', (event) => {
    const ours = `${PREFIX} ${SCOPE} `;
    event.waitUntil(caches.keys().then((names) => Promise.all(names
        .filter((name) => name.startsWith(ours) && name !== CACHE)
        .map((name) => caches.delete(name)))));
});

// The page asks at the start of its menu; the answer says whether a reload brings the new build.
self.addEventListener('message', (event) => {
    if (event.data !== MESSAGES.takeOver || !event.source) {
        return;
    }
    // Every tab of the site counts, whichever worker it is served by.
    event.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then((all) => {
        const alone = all.filter((client) => client.url.startsWith(SCOPE)).length <= 1;
        event.source.postMessage(alone ? MESSAGES.takingOver : MESSAGES.staying);
        return alone ? self.skipWaiting() : undefined;
    }));
});

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET' || !request.url.startsWith(SCOPE)) {
        return;
    }
    const path = new URL(request.url).pathname.slice(new URL(SCOPE).pathname.length);
    const kept = path === '' ? START_PAGE : path;
    if (!KEPT.has(kept)) {
        return;
    }
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(kept))
        .then((response) => response || fetch(request)));
});
