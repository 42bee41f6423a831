// Served before the page's own scripts when a test drives the page through classic WebDriver,
// which has no way to add a script to a page before it loads: a clock that stands still until the
// test moves it, and a record of console errors, page errors and requests to other hosts.
(() => {
    const params = new URLSearchParams(location.search);
    const trouble = [];
    const keep = (text) => trouble.push(text);
    for (const type of ['error', 'warn']) {
        const original = console[type].bind(console);
        console[type] = (...parts) => {
            keep(`console ${type === 'warn' ? 'warning' : 'error'}: ${parts.map(String).join(' ')}`);
            original(...parts);
        };
    }
    addEventListener('error', (event) => keep(`page error: ${event.message}`));
    addEventListener('unhandledrejection', (event) => keep(`page error: ${event.reason}`));
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            if (!entry.name.startsWith(location.origin)) {
                keep(`outside request: ${entry.name}`);
            }
        }
    }).observe({ type: 'resource', buffered: true });
    window.__takeTrouble = () => trouble.splice(0);

    if (!params.has('clock')) {
        return;
    }
    // Time stands at the given moment; only runFor moves it, firing the timers that fall due.
    const RealDate = Date;
    let now = Number(params.get('clock'));
    let nextId = 1;
    const timers = new Map();
    const schedule = (callback, delay, args, every) => {
        const id = nextId++;
        const wait = Math.max(0, Number(delay) || 0);
        timers.set(id, { callback, args, at: now + wait, every: every ? Math.max(1, wait) : 0, order: id });
        return id;
    };
    window.setTimeout = (callback, delay, ...args) => schedule(callback, delay, args, false);
    window.setInterval = (callback, delay, ...args) => schedule(callback, delay, args, true);
    window.clearTimeout = window.clearInterval = (id) => timers.delete(id);
    class FakeDate extends RealDate {
        constructor(...args) {
            super(...(args.length ? args : [now]));
        }
        static now() {
            return now;
        }
    }
    window.Date = FakeDate;
    window.__clock = {
        runFor(ms) {
            const end = now + ms;
            for (;;) {
                let due = null;
                for (const [id, timer] of timers) {
                    if (timer.at <= end && (!due || timer.at < due[1].at ||
                        (timer.at === due[1].at && timer.order < due[1].order))) {
                        due = [id, timer];
                    }
                }
                if (!due) {
                    break;
                }
                const [id, timer] = due;
                now = Math.max(now, timer.at);
                if (timer.every) {
                    timer.at += timer.every;
                    timer.order = nextId++;
                } else {
                    timers.delete(id);
                }
                if (typeof timer.callback === 'function') {
                    timer.callback(...timer.args);
                }
            }
            now = end;
        },
    };
})();
