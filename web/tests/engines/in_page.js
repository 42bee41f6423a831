// Served before the page's own scripts when a test drives the page through classic WebDriver,
// which has no way to add a script to a page before it loads: a clock that stands still until the
// test moves it (@sinonjs/fake-timers, bundled in front of this script as the global FakeTimers),
// and a record of console errors, page errors and requests to other hosts.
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
    // Time stands at the given moment; only runFor moves it, firing the timers that fall due, as
    // Playwright's clock does (it is built on the same library). The page's animation frames are
    // its own: the test waits for them.
    const clock = FakeTimers.withGlobal(window).install({
        now: Number(params.get('clock')),
        toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'],
    });
    window.__clock = { runFor: (ms) => clock.tick(ms) };
})();
