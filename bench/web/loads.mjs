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

// The site's menu is shown once it stands in the page with its font in (the page is written with
// it), and interactive once the program has started: a press is then acted on at once (one made
// before waits for it). The program's start takes away the words kept for a load that stalls, a
// child of the page's body. Each step watches no more of the page than it needs, so that the
// watching costs the page's thread as little as it costs the text page's.
export function watchSite() {
    const fontIn = () => document.fonts.load('bold 21px "Card Drill PGothic"');
    const whenStarted = () => {
        const started = () => document.getElementById('stalled') === null;
        if (started()) {
            window.menuInteractive();
            return;
        }
        const watch = new MutationObserver(() => {
            if (started()) {
                watch.disconnect();
                window.menuInteractive();
            }
        });
        watch.observe(document.body, { childList: true });
    };
    // Where the engine builds the menu by script, it stands hidden until its style is in force.
    const whenVisible = (menu) => {
        const visible = () => menu.style.visibility !== 'hidden';
        const shown = () => fontIn().then(() => window.menuShown());
        if (visible()) {
            shown();
            return;
        }
        const watch = new MutationObserver(() => {
            if (visible()) {
                watch.disconnect();
                shown();
            }
        });
        watch.observe(menu, { attributes: true, attributeFilter: ['style'] });
    };
    const found = () => {
        const menu = document.getElementById('初期メニュー');
        return menu && menu.shadowRoot && menu.shadowRoot.getElementById('Command1') ? menu : null;
    };
    const watch = new MutationObserver(() => {
        const menu = found();
        if (menu) {
            watch.disconnect();
            whenVisible(menu);
            whenStarted();
        }
    });
    watch.observe(document, { childList: true, subtree: true });
}

// The text page's menu is shown as the site's, and has nothing to start.
export function watchTextPage() {
    const watch = new MutationObserver(() => {
        const menu = document.getElementById('初期メニュー');
        if (menu && menu.shadowRoot && menu.shadowRoot.getElementById('Command1')) {
            watch.disconnect();
            document.fonts.load('bold 21px "Card Drill PGothic"').then(() => {
                window.menuShown();
                window.menuInteractive();
            });
        }
    });
    watch.observe(document, { childList: true, subtree: true });
}

// The image page's menu is shown and interactive at once: when its image is decoded.
export function watchImagePage() {
    addEventListener('load', () => document.getElementById('menu').decode().then(() => {
        window.menuShown();
        window.menuInteractive();
    }));
}

// Every page: the menu painted (the frame after it is shown) and interactive, told on the console.
// The requests: the page and the files asked for by the time the menu is interactive.
function menuStands() {
    performance.mark('page-begins');
    const times = {};
    const tell = () => {
        if ('painted' in times && 'interactive' in times) {
            console.log(`menu-times ${JSON.stringify(times)}`);
        }
    };
    window.menuShown = () => {
        requestAnimationFrame(() => requestAnimationFrame(() => {
            performance.mark('menu-painted');
            times.painted = performance.now();
            tell();
        }));
    };
    window.menuInteractive = () => {
        performance.mark('menu-interactive');
        times.interactive = performance.now();
        times.requests = 1 + performance.getEntriesByType('resource').length;
        tell();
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
