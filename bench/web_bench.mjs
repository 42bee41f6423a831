// The web site's size and speed, from a server on 127.0.0.1 in Debian's headless Chromium: the
// bytes a learner's device loads, the first paint of the menu, and the time from a click to the
// frame that shows its result. Run by scripts/bench after the site is built; never a test.
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { launch, serve, site } from '../web/tests/kit.mjs';

function files(directory) {
    return readdirSync(directory).flatMap((name) => {
        const path = join(directory, name);
        return statSync(path).isDirectory() ? files(path) : [[path.slice(site.length + 1), statSync(path).size]];
    });
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const runs = Number(process.argv[2] || 10);
const listed = files(site).sort(([a], [b]) => a.localeCompare(b));
const total = listed.reduce((sum, [, size]) => sum + size, 0);
console.log('| file | bytes |\n|---|---|');
for (const [name, size] of listed) {
    console.log(`| ${name} | ${size} |`);
}
console.log(`| the whole site | ${total} (${(total / 1024).toFixed(0)} KB) |\n`);

// Cold loads, each in a new context (no cache, no service worker): the first contentful paint,
// the menu interactive (its buttons in place with the core behind them: the first moment a click
// on one opens its window), and the menu painted (the frame after that). Once from 127.0.0.1 as
// it is, once with 100 ms added to every round trip, as a school's network to a host far away:
// there every file that waits for another to name it costs a round trip more.
async function coldLoads(latency) {
    const figures = { firstPaint: [], interactive: [], painted: [], requests: [] };
    for (let i = 0; i < runs; ++i) {
        const context = await browser.newContext({ viewport: { width: 792, height: 569 } });
        const page = await context.newPage();
        if (latency) {
            const session = await context.newCDPSession(page);
            await session.send('Network.enable');
            await session.send('Network.emulateNetworkConditions',
                { offline: false, latency, downloadThroughput: -1, uploadThroughput: -1 });
        }
        // Watched from inside the page from its first moment: a look in once the navigation
        // returns would read the end of the page's load and a round trip to the browser, not the
        // menu, which stands before the card faces have loaded. The requests: the page and the
        // files asked for by the time the menu stands.
        await page.addInitScript(() => {
            const watch = new MutationObserver(() => {
                const menu = document.getElementById('初期メニュー');
                const button = menu && menu.shadowRoot && menu.shadowRoot.getElementById('Command1');
                if (button && menu.style.visibility !== 'hidden') {
                    watch.disconnect();
                    const interactive = performance.now();
                    const requests = 1 + performance.getEntriesByType('resource').length;
                    requestAnimationFrame(() => requestAnimationFrame(() => {
                        window.menuTimes = { interactive, painted: performance.now(), requests };
                    }));
                }
            });
            watch.observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['style'] });
        });
        await page.goto(server.url);
        // Polled by the page itself: a wait of the driver's own would put its script into the page
        // while the menu is being drawn.
        const { interactive, painted, requests } = await page.evaluate(() => new Promise((resolve) => {
            const check = () => (window.menuTimes ? resolve(window.menuTimes) : setTimeout(check, 10));
            check();
        }));
        figures.interactive.push(interactive);
        figures.painted.push(painted);
        figures.requests.push(requests);
        figures.firstPaint.push(await page.evaluate(() => new Promise((resolve) => {
            new PerformanceObserver((list) => {
                const entry = list.getEntriesByName('first-contentful-paint')[0];
                if (entry) {
                    resolve(entry.startTime);
                }
            }).observe({ type: 'paint', buffered: true });
        })));
        await context.close();
    }
    return figures;
}

const server = await serve();
const browser = await launch();
const loads = { 0: await coldLoads(0), 100: await coldLoads(100) };

const context = await browser.newContext({ viewport: { width: 792, height: 569 } });
const page = await context.newPage();
await page.goto(server.url);
await page.locator('#初期メニュー #Command1').waitFor();
await page.locator('#初期メニュー #Command2').click();
await page.locator('#Form1 #Command1').waitFor();
const handling = {};
for (const [what, button] of [['start (Command1)', 'Command1'], ['keypad key', 'Command11'],
    ['check (Command4)', 'Command4'], ['hint (Command19)', 'Command19'], ['next problem (Command2)', 'Command2']]) {
    handling[what] = await page.evaluate(async (name) => {
        const target = document.getElementById('Form1').shadowRoot.getElementById(name);
        const handled = [];
        const frames = [];
        for (let i = 0; i < 30; ++i) {
            // From the start of a frame: the click, the core's handler and the panels drawn, then
            // the frame that shows them.
            await new Promise((resolve) => requestAnimationFrame(resolve));
            const start = performance.now();
            target.click();
            handled.push(performance.now() - start);
            await new Promise((resolve) => requestAnimationFrame(resolve));
            frames.push(performance.now() - start);
        }
        handled.sort((a, b) => a - b);
        frames.sort((a, b) => a - b);
        return [handled[15], frames[15]];
    }, button);
}
await browser.close();
await server.close();

console.log('| figure | median | target |\n|---|---|---|');
for (const [latency, figures] of Object.entries(loads)) {
    const where = latency === '0' ? `from 127.0.0.1 (of ${runs} cold loads)` : `with ${latency} ms a round trip`;
    console.log(`| first contentful paint, ${where} | ${median(figures.firstPaint).toFixed(0)} ms | |`);
    console.log(`| menu interactive, ${where} | ${median(figures.interactive).toFixed(0)} ms | ${latency === '0' ? '≤ 400 ms' : ''} |`);
    console.log(`| menu painted, ${where} | ${median(figures.painted).toFixed(0)} ms | ${latency === '0' ? '≤ 1000 ms' : ''} |`);
    console.log(`| requests until the menu is interactive, ${where} | ${median(figures.requests)} | |`);
}
for (const [what, [handled, frame]] of Object.entries(handling)) {
    console.log(`| ${what}: handled and drawn | ${handled.toFixed(2)} ms | |`);
    console.log(`| ${what}: on screen, from the frame before the click | ${frame.toFixed(1)} ms | the next frame (16.7 ms at 60 Hz) |`);
}
