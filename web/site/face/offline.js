// The copy kept for offline use, and a new build: it waits until the menu starts again (after 終了,
// or at the next load), and never replaces the one a pupil is working in.
import { MESSAGES } from './messages.js';

// The longest a start waits for a new build to take over (see takeUpdate).
const HANDOVER_MS = 2000;

export const offline = {
    registration: null,
    watched: new WeakSet(),
    supported: 'serviceWorker' in navigator && location.protocol.startsWith('http'),
    // The new build has taken over this page (its worker now answers the page's requests).
    handedOver: false,
    // Nothing done since the menu's start: loading the page again loses no work.
    untouched: false,

    async findUpdate() {
        if (!this.supported) {
            return;
        }
        this.registration = await navigator.serviceWorker.getRegistration().catch(() => null);
        this.watch();
    },

    keep() {
        if (!offline.supported) {
            return;
        }
        navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
            .then((registration) => {
                offline.registration = registration;
                offline.watch();
            })
            .catch(() => {}); // the drill works as well without its offline copy
    },

    watch() {
        const registration = this.registration;
        if (!registration || this.watched.has(registration)) {
            return;
        }
        this.watched.add(registration);
        const announce = () => {
            if (registration.waiting && navigator.serviceWorker.controller) {
                document.getElementById('update').textContent =
                    '新しい版があります。終了してメニューページに戻ったとき、または次に開いたときに切り替わります。';
            }
        };
        registration.addEventListener('updatefound', () => {
            registration.installing?.addEventListener('statechange', announce);
        });
        announce();
    },

    // At the start of the menu: where a new build waits and this is the site's only tab, it takes
    // over and the page loads again as the new build, unless `keep()` says the page has work a
    // load would lose (then it loads as the new build at the next start). Resolves true if it
    // loads again.
    //
    // The start never waits on it for long. The waiting build takes over once the build in use has
    // no page left, or has been asked to and has no work left; a page that came by a navigation
    // while the one before it was still there (a reload, the same address again, Back) can be
    // served by the build in use, and where that build's worker had already stopped when the new
    // one was asked, Chromium was seen to keep the new one waiting for as long as that page stayed
    // open. Past HANDOVER_MS the page goes on with the build it has; a handover that comes later
    // loads the page again only where no work is lost (see the controllerchange listener below),
    // and a start that finds none asks again.
    takeUpdate(keep = () => false) {
        if (this.handedOver && !keep()) {
            location.reload();
            return Promise.resolve(true);
        }
        const waiting = this.registration && this.registration.waiting;
        if (!waiting || !navigator.serviceWorker.controller) {
            return Promise.resolve(false);
        }
        return new Promise((resolve) => {
            let settled = false;
            const settle = (loading) => {
                if (!settled) {
                    settled = true;
                    navigator.serviceWorker.removeEventListener('message', answered);
                    navigator.serviceWorker.removeEventListener('controllerchange', takenOver);
                    resolve(loading);
                }
            };
            const takenOver = () => {
                if (settled) {
                    return;
                }
                if (keep()) {
                    this.handedOver = true;
                    settle(false);
                } else {
                    settle(true);
                    location.reload();
                }
            };
            const answered = (event) => {
                if (event.data === MESSAGES.staying) {
                    settle(false);
                }
                // Taking over: the controller changes, or the time runs out.
            };
            waiting.addEventListener('statechange', () => waiting.state === 'redundant' && settle(false));
            navigator.serviceWorker.addEventListener('message', answered);
            navigator.serviceWorker.addEventListener('controllerchange', takenOver);
            navigator.serviceWorker.startMessages();
            waiting.postMessage(MESSAGES.takeOver);
            setTimeout(() => settle(false), HANDOVER_MS);
        });
    },
};

// A handover that comes after the start stopped waiting for it: the page loads again as the new
// build where that loses nothing, or else at the next start of the menu.
if (offline.supported) {
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        offline.handedOver = true;
        if (offline.untouched) {
            location.reload();
        }
    });
}
// Any input after the start is work that a reload would lose.
document.addEventListener('keydown', () => { offline.untouched = false; }, true);
document.addEventListener('pointerdown', () => { offline.untouched = false; }, true);
