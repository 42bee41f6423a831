// Cold loads of a page in Chromium (each in a new browser context: no cache, no service worker),
// watched from inside the page from its first moment: a look in once the navigation returns would
// read the end of the page's load and a round trip to the browser, not the menu. Each load may add
// a latency to every round trip, as a school's network to a host far away, and slow the CPU, as a
// school's low-end Chromebook (Emulation.setCPUThrottlingRate), and may be traced.

// The page's first contentful paint, from the navigation's start.
export const firstContentfulPaint = (page) => page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list) => {
        const entry = list.getEntriesByName('first-contentful-paint')[0];
        if (entry) {
            resolve(entry.startTime);
        }
    }).observe({ type: 'paint', buffered: true });
}));

// The site's menu is interactive once the program has started: a press is then acted on at once
// (one made before waits for it). The start takes away the words kept for a load that stalls, a
// child of the page's body, and by then the menu stands in its font (where the engine builds it
// by script, it is shown once its style is in force). It looks through the page only until those
// words stand, then at the body's children alone.
export function watchSite() {
    const whenShown = () => {
        const menu = document.getElementById('初期メニュー');
        const visible = () => menu.style.visibility !== 'hidden';
        if (visible()) {
            window.menuShown();
            return;
        }
        const watch = new MutationObserver(() => {
            if (visible()) {
                watch.disconnect();
                window.menuShown();
            }
        });
        watch.observe(menu, { attributes: true, attributeFilter: ['style'] });
    };
    const whenGone = (stalled) => {
        const watch = new MutationObserver(() => {
            if (!stalled.isConnected) {
                watch.disconnect();
                window.menuInteractive();
                whenShown();
            }
        });
        watch.observe(document.body, { childList: true });
    };
    const watch = new MutationObserver(() => {
        const stalled = document.getElementById('stalled');
        if (stalled) {
            watch.disconnect();
            whenGone(stalled);
        }
    });
    watch.observe(document, { childList: true, subtree: true });
}

// The text page's menu stands once the page and its font are in: it has nothing to start, and its
// paint is told by its paint timing, so nothing watches it as it is parsed. Its thread is quiet
// at its first idle moment after that: until then the browser's own work after the first paint
// and the load (paint timing, the load's metrics) holds up any press, as it would on the site.
export function watchTextPage() {
    addEventListener('load', () => document.fonts.ready.then(() => requestIdleCallback(() => {
        window.pageQuiet();
        window.menuShown();
        window.menuInteractive();
    })));
}

// The image page's menu is shown and interactive at once: when its image is decoded.
export function watchImagePage() {
    addEventListener('load', () => document.getElementById('menu').decode().then(() => {
        window.menuShown();
        window.menuInteractive();
    }));
}

// Every page: the menu painted and interactive, told on the console. The menu is painted when the
// frame that first showed it, in its font, was presented: the page's own paint timing tells it as
// its largest contentful paint, on each page the menu's (its largest text, or the image). Waiting
// for a frame of the page's own instead would ask the page for a frame it does not need, and read
// whatever the page's script does after the menu is on screen as time to paint it. The figures are
// told once the menu stands and two frames have followed, by when that paint has been reported.
// The requests: the page and the files asked for by the time the menu is interactive. The text
// page tells as well when its thread is quiet, before its menu stands.
function menuStands() {
    performance.mark('page-begins');
    const times = {};
    let shown = false;
    let settled = false;
    let largestPaint = null;
    const tell = () => {
        if (settled && largestPaint !== null) {
            times.painted = largestPaint;
            console.log(`menu-times ${JSON.stringify(times)}`);
        }
    };
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            largestPaint = entry.renderTime || entry.startTime;
        }
        tell();
    }).observe({ type: 'largest-contentful-paint', buffered: true });
    const settle = () => {
        if (shown && 'interactive' in times) {
            requestAnimationFrame(() => requestAnimationFrame(() => {
                settled = true;
                tell();
            }));
        }
    };
    window.pageQuiet = () => {
        times.quiet = performance.now();
        tell();
    };
    window.menuShown = () => {
        shown = true;
        settle();
    };
    window.menuInteractive = () => {
        performance.mark('menu-interactive');
        times.interactive = performance.now();
        times.requests = 1 + performance.getEntriesByType('resource').length;
        settle();
    };
}

// One cold load of url, watched by watcher: {firstPaint, painted, interactive, requests} in ms
// from the navigation's start. latency: ms added to each round trip; cpu: how many times slower;
// tracing: a file for Chromium's trace of the load, in those categories.
export async function coldLoad(browser, url, watcher, { latency = 0, cpu = 1, tracing = null, categories = [] } = {}) {
    const context = await browser.newContext({ viewport: { width: 792, height: 569 } });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    if (latency) {
        await session.send('Network.enable');
        await session.send('Network.emulateNetworkConditions',
            { offline: false, latency, downloadThroughput: -1, uploadThroughput: -1 });
    }
    if (cpu !== 1) {
        await session.send('Emulation.setCPUThrottlingRate', { rate: cpu });
    }
    await page.addInitScript(menuStands);
    await page.addInitScript(watcher);
    if (tracing) {
        await browser.startTracing(page, { path: tracing, categories });
    }
    // Told by the page in a console message: any wait or evaluation of the driver's own would
    // put the driver's script into the page (tens of milliseconds of compiling) while the menu
    // is being built, and the image page is done by the time the navigation returns.
    const told = new Promise((resolve) => {
        page.on('console', (message) => {
            if (message.text().startsWith('menu-times ')) {
                resolve(JSON.parse(message.text().slice('menu-times '.length)));
            }
        });
    });
    await page.goto(url);
    const times = await told;
    if (tracing) {
        await browser.stopTracing();
    }
    times.firstPaint = await firstContentfulPaint(page);
    await context.close();
    return times;
}
