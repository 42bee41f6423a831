// The web site's size and speed, from a server on 127.0.0.1 in Debian's headless Chromium: the
// bytes a learner's device loads, the menu's start beside a floor page that shows the same menu
// as one still image, where the rest of the time goes (a trace), and the time from a click to the
// frame that shows its result. Run by scripts/bench after the site is built; never a test.
import { copyFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, serve, site } from '../web/tests/kit.mjs';

function files(directory) {
    return readdirSync(directory).flatMap((name) => {
        const path = join(directory, name);
        return statSync(path).isDirectory() ? files(path) : [[path.slice(site.length + 1), statSync(path).size]];
    });
}

// The value a share q of the way through the sorted values, between two where it falls between.
const quartile = (values, q) => {
    const sorted = [...values].sort((a, b) => a - b);
    const i = q * (sorted.length - 1);
    const f = Math.floor(i);
    return sorted[f] + (i - f) * ((sorted[f + 1] ?? sorted[f]) - sorted[f]);
};
const median = (values) => quartile(values, 0.5);

const runs = Number(process.argv[2] || 10);
const listed = files(site).sort(([a], [b]) => a.localeCompare(b));
const total = listed.reduce((sum, [, size]) => sum + size, 0);
console.log('| file | bytes |\n|---|---|');
for (const [name, size] of listed) {
    console.log(`| ${name} | ${size} |`);
}
// The teacher's page and its camera reader: a pupil's device neither loads nor keeps them.
const teachersOnly = new Set(['results.html', 'results.js', 'results.css', 'qr_reader.js', 'LICENSE-jsqr.txt']);
const pupils = listed.filter(([name]) => !teachersOnly.has(name)).reduce((sum, [, size]) => sum + size, 0);
console.log(`| the whole site | ${total} (${(total / 1024).toFixed(0)} KB) |`);
console.log(`| without the teacher's page and its camera reader | ${pupils} (${(pupils / 1024).toFixed(0)} KB) |\n`);

// The floor: a static page asking for the same font, measures and style sheet as the site's menu, the
// same way, and showing the menu as one still image taken from the site itself: nothing to
// compile, nothing to run. Its menu stands once the page has loaded everything and the image is
// decoded.
async function makeFloor(folder) {
    const context = await browser.newContext({ viewport: { width: 792, height: 569 } });
    const page = await context.newPage();
    await page.goto(server.url);
    const menu = page.locator('#初期メニュー');
    await page.waitForFunction(() => document.getElementById('stalled') === null);
    await page.evaluate(() => document.fonts.ready);
    const box = await menu.boundingBox();
    await menu.screenshot({ path: join(folder, 'menu.png') });
    await context.close();
    for (const name of ['style.css', 'card-drill-gothic.woff2', 'font-metrics.json']) {
        copyFileSync(join(site, name), join(folder, name));
    }
    writeFileSync(join(folder, 'index.html'), `<!doctype html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>ミトランメニュー</title>
<link rel="stylesheet" href="style.css">
<link rel="preload" href="card-drill-gothic.woff2" as="font" type="font/woff2" crossorigin>
<link rel="preload" href="font-metrics.json" as="fetch" type="application/json" crossorigin>
</head>
<body>
<div id="stage"><img id="menu" src="menu.png" width="${Math.round(box.width)}" height="${Math.round(box.height)}" alt="ミトランメニュー"></div>
</body>
</html>
`);
}

// The site's page as written, with no script: what its first paint costs by itself, once with the
// page's font and once with the system's IPAPGothic in its place (no font to fetch). Neither
// starts; only their first contentful paint is read.
function makeBareMenus(folder) {
    for (const [name, systemFont] of [['bare', false], ['bare-system-font', true]]) {
        const bare = join(folder, name);
        cpSync(site, bare, { recursive: true });
        const page = readFileSync(join(bare, 'index.html'), 'utf8')
            .replace(/<script[^>]*><\/script>\n/g, '')
            .replace(/<link rel="preload" href="card-drill\.wasm"[^>]*>\n/, '');
        writeFileSync(join(bare, 'index.html'), systemFont ? page.replace(/<link rel="preload" href="card-drill-gothic\.woff2"[^>]*>\n/, '') : page);
        if (systemFont) {
            const sheet = readFileSync(join(bare, 'style.css'), 'utf8');
            writeFileSync(join(bare, 'style.css'), sheet.replace('url("card-drill-gothic.woff2") format("woff2")', 'local("IPAPGothic")'));
        }
    }
}

// The page's first contentful paint, from the navigation's start.
const firstContentfulPaint = (page) => page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list) => {
        const entry = list.getEntriesByName('first-contentful-paint')[0];
        if (entry) {
            resolve(entry.startTime);
        }
    }).observe({ type: 'paint', buffered: true });
}));

async function firstPaintOnly(url) {
    const context = await browser.newContext({ viewport: { width: 792, height: 569 } });
    const page = await context.newPage();
    await page.goto(url);
    const painted = await firstContentfulPaint(page);
    await context.close();
    return painted;
}

// Watched from inside the page from its first moment: a look in once the navigation returns
// would read the end of the page's load and a round trip to the browser, not the menu. The
// requests: the page and the files asked for by the time the menu is interactive.
//
// The site's menu is shown once it stands in the page with its font in (the page is written with
// it), and interactive once the program has started: a press is then acted on at once (one made
// before waits for it). The program's start takes away the words kept for a load that stalls.
function watchSite() {
    let shown = false;
    let stalledSeen = false;
    const watch = new MutationObserver(() => {
        const menu = document.getElementById('初期メニュー');
        const button = menu && menu.shadowRoot && menu.shadowRoot.getElementById('Command1');
        if (!shown && button && menu.style.visibility !== 'hidden') {
            shown = true;
            document.fonts.load('bold 21px "Card Drill PGothic"').then(() => window.menuShown());
        }
        stalledSeen = stalledSeen || document.getElementById('stalled') !== null;
        if (stalledSeen && document.getElementById('stalled') === null) {
            watch.disconnect();
            window.menuInteractive();
        }
    });
    watch.observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['style'] });
}
// The floor's menu is shown and interactive at once: when its image is decoded.
function watchFloor() {
    addEventListener('load', () => document.getElementById('menu').decode().then(() => {
        window.menuShown();
        window.menuInteractive();
    }));
}
// Both: the menu painted (the frame after it is shown) and interactive.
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

// One cold load (a new context: no cache, no service worker) of url, watched by watcher; with
// latency ms added to every round trip when latency is set, as a school's network to a host far
// away. With tracing, Chromium's trace of the load is written to that file.
async function coldLoad(url, watcher, latency, tracing = null) {
    const context = await browser.newContext({ viewport: { width: 792, height: 569 } });
    const page = await context.newPage();
    if (latency) {
        const session = await context.newCDPSession(page);
        await session.send('Network.enable');
        await session.send('Network.emulateNetworkConditions',
            { offline: false, latency, downloadThroughput: -1, uploadThroughput: -1 });
    }
    await page.addInitScript(menuStands);
    await page.addInitScript(watcher);
    if (tracing) {
        await browser.startTracing(page, { path: tracing, categories: traceCategories });
    }
    // Told by the page in a console message: any wait or evaluation of the driver's own would
    // put the driver's script into the page (tens of milliseconds of compiling) while the menu
    // is being built, and the floor is done by the time the navigation returns.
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

// The site and the floor in turns, so that both see the same machine.
async function coldLoads(latency) {
    const figures = { site: [], floor: [] };
    for (let i = 0; i < runs; ++i) {
        figures.site.push(await coldLoad(server.url, watchSite, latency));
        figures.floor.push(await coldLoad(`${server.url}floor/`, watchFloor, latency));
    }
    return figures;
}

// Where the time goes, from Chromium's trace of a cold load from 127.0.0.1: the moments the
// page reaches, from the navigation's start, and what the page's thread was busy with until the
// menu stood.
const traceCategories = ['devtools.timeline', 'v8.wasm', 'loading', 'blink.user_timing', 'toplevel',
    'navigation'];
function readTrace(file) {
    const events = JSON.parse(readFileSync(file, 'utf8')).traceEvents;
    const pageUrl = (e) => e.args?.data?.documentLoaderURL || '';
    const start = events.find((e) => e.name === 'navigationStart' && pageUrl(e).startsWith('http')).ts;
    const committed = events.find((e) => e.name === 'commitNavigationEnd' && e.ts >= start);
    // The page's own moments: the blank page before it has its own.
    const first = (name) => events.find((e) => e.name === name && e.ts >= (name === 'commitNavigationEnd' ? start : committed.ts));
    const stands = first('menu-interactive').ts;
    const main = events.find((e) => e.name === 'menu-interactive');
    const onPageThread = (e) => e.pid === main.pid && e.tid === main.tid;
    const moments = [
        ['the page committed in its renderer', first('commitNavigationEnd')],
        ['the page\'s scripts start', first('page-begins')],
        ['the document parsed (DOMContentLoaded)', first('domContentLoadedEventStart')],
        ['the module\'s compilation starts (streaming)', first('wasm.StartStreamingCompilation')],
        ['the module compiled', first('wasm.FinishStreaming')],
        ['the module instantiated', first('wasm.AsyncInstantiate') || first('wasm.SyncInstantiate')],
        ['the core first runs (its first function compiled)', first('wasm.CompileLazy')],
        ['the menu interactive', first('menu-interactive')],
    ];
    // The page's thread before the menu stood: each event's own time (less the events inside it)
    // goes to the innermost kind it lies in; what lies in none is "other" (mostly the time of the
    // renderer's own tasks around them).
    const kinds = [
        ['starting the page in its renderer (commit, window, script context)', /^(RenderFrameImpl::.*|FrameLoader::.*|DocumentLoader::(CommitNavigation|DocumentLoader|CreateParserPostCommit)|AgentSchedulingGroup::.*|WebFrameWidgetImpl::Close|Frame::SwapImpl|LocalDOMWindow::FrameDestroyed|ContentRendererClient::RenderFrameCreated)$/],
        ['compiling the module and its functions', /wasm/i],
        ['compiling and running scripts (the loader, the face, the core\'s first run)', /^(EvaluateScript|v8\.compile|V8\.CompileCode|v8\.run|FunctionCall|v8\.callFunction|RunMicrotasks|BlinkScheduler_PerformMicrotaskCheckpoint|v8\.evaluateModule|TimerFire|FireAnimationFrame|EventDispatch)$/],
        ['style, layout and paint', /^(UpdateLayoutTree|Layout|Paint|PrePaint|ParseAuthorStyleSheet|UpdateLayer|Layerize|Commit|Document::UpdateStyleAndLayout|LocalFrameView::UpdateStyleAndLayout|WebFrameWidgetImpl::UpdateLifecycle)$/],
        ['parsing the page and its style sheets', /^(ParseHTML|CSSParserImpl::parseStyleSheet)$/],
    ];
    const busy = new Array(kinds.length + 1).fill(0);
    const onThread = events.filter((x) => x.ph === 'X' && onPageThread(x) && x.ts + x.dur > start && x.ts < stands)
        .map((x) => ({ ts: Math.max(x.ts, start), end: Math.min(x.ts + x.dur, stands), name: x.name }))
        .sort((x, y) => x.ts - y.ts || y.end - x.end);
    const stack = [];
    let total = 0;
    const close = (upTo) => {
        while (stack.length && stack.at(-1).end <= upTo) {
            const done = stack.pop();
            busy[done.kind] += done.end - done.ts - done.inner;
            if (stack.length) {
                stack.at(-1).inner += done.end - done.ts;
            } else {
                total += done.end - done.ts;
            }
        }
    };
    for (const e of onThread) {
        close(e.ts);
        const own = kinds.findIndex(([, pattern]) => pattern.test(e.name));
        const kind = own >= 0 ? own : stack.length ? stack.at(-1).kind : kinds.length;
        stack.push({ ...e, kind, inner: 0 });
    }
    close(Infinity);
    const lazy = events.filter((e) => e.name === 'wasm.CompileLazy' && e.ts >= start && e.ts < stands);
    return { moments: moments.map(([what, e]) => [what, e ? (e.ts - start) / 1000 : null]), busy: [...kinds.map(([what]) => what), 'other'].map((what, k) => [what, busy[k] / 1000]),
        total: total / 1000, span: (stands - start) / 1000, lazyCount: lazy.length };
}

// Each figure of the traces, the median over the loads traced (null where a page has no such
// moment).
function medianTrace(traces) {
    return {
        moments: traces[0].moments.map(([what], k) => {
            const times = traces.map((t) => t.moments[k][1]).filter((when) => when !== null);
            return [what, times.length ? median(times) : null];
        }),
        busy: traces[0].busy.map(([what], k) => [what, median(traces.map((t) => t.busy[k][1]))]),
        total: median(traces.map((t) => t.total)),
        span: median(traces.map((t) => t.span)),
        lazyCount: median(traces.map((t) => t.lazyCount)),
    };
}

const tracedRuns = 7;
const server = await serve();
const browser = await launch();
const floorFolder = mkdtempSync(join(tmpdir(), 'card-drill-floor-'));
await makeFloor(floorFolder);
server.host.mounts['/floor/'] = floorFolder;
const loads = { 0: await coldLoads(0), 100: await coldLoads(100) };
// Traced loads, in turns as the others: tracing slows a load and one load varies, so each row of
// the breakdown is the median of several.
const traceFile = join(floorFolder, 'trace.json');
const traced = { site: [], floor: [] };
for (let i = 0; i < tracedRuns; ++i) {
    await coldLoad(server.url, watchSite, 0, traceFile);
    traced.site.push(readTrace(traceFile));
    await coldLoad(`${server.url}floor/`, watchFloor, 0, traceFile);
    traced.floor.push(readTrace(traceFile));
}
// The first paint of the site, of its page without scripts (with and without the page's font to
// fetch) and of the floor, in turns, from 127.0.0.1.
makeBareMenus(floorFolder);
const barePages = [
    { what: 'the site', url: server.url },
    { what: 'its page with no script', url: `${server.url}floor/bare/` },
    { what: 'its page with no script, in the system\'s IPAPGothic', url: `${server.url}floor/bare-system-font/` },
    { what: 'the floor', url: `${server.url}floor/` },
].map((bare) => ({ ...bare, paints: [] }));
for (let i = 0; i < runs; ++i) {
    for (const bare of barePages) {
        bare.paints.push(await firstPaintOnly(bare.url));
    }
}
const trace = medianTrace(traced.site);
const floorTrace = medianTrace(traced.floor);
rmSync(floorFolder, { recursive: true, force: true });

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

// "median (lower quartile–upper quartile)"
const spread = (values, digits = 0, unit = ' ms') =>
    `${median(values).toFixed(digits)}${unit} (${quartile(values, 0.25).toFixed(digits)}–${quartile(values, 0.75).toFixed(digits)})`;
console.log(`| figure (${runs} cold loads of each, in turns; median and quartiles) | site | floor | site / floor, load by load | target |`);
console.log('|---|---|---|---|---|');
for (const [latency, { site: siteLoads, floor: floorLoads }] of Object.entries(loads)) {
    const where = latency === '0' ? 'from 127.0.0.1' : `with ${latency} ms a round trip`;
    for (const [what, key] of [['first contentful paint', 'firstPaint'], ['menu interactive', 'interactive'], ['menu painted', 'painted']]) {
        const ratios = siteLoads.map((load, i) => load[key] / floorLoads[i][key]);
        const target = key === 'interactive' ? '≤ 1.25×' : '≤ 1.1×';
        console.log(`| ${what}, ${where} | ${spread(siteLoads.map((l) => l[key]))} | ${spread(floorLoads.map((l) => l[key]))} | ${spread(ratios, 2, '×')} | ${target} |`);
    }
    console.log(`| requests until the menu is interactive, ${where} | ${median(siteLoads.map((l) => l.requests))} | ${median(floorLoads.map((l) => l.requests))} | | |`);
}
console.log(`\nThe first contentful paint from 127.0.0.1 without the page's scripts (${runs} cold loads of each, in turns; median and quartiles):\n`);
console.log('| page | first contentful paint | / the floor, load by load |\n|---|---|---|');
const floorPaints = barePages.at(-1).paints;
for (const { what, paints } of barePages) {
    const ratios = paints.map((ms, i) => ms / floorPaints[i]);
    console.log(`| ${what} | ${spread(paints)} | ${spread(ratios, 2, '×')} |`);
}
console.log(`\nWhere the site's time goes: ${tracedRuns} traced cold loads of each from 127.0.0.1, in turns (tracing slows both; medians), from the navigation's start:\n`);
console.log('| moment | site | floor |\n|---|---|---|');
const moment = (ms) => (ms === null ? '—' : `${ms.toFixed(0)} ms`);
for (const [k, [what, when]] of trace.moments.entries()) {
    console.log(`| ${what} | ${moment(when)} | ${moment(floorTrace.moments[k][1])} |`);
}
console.log(`\nThe page's thread until the menu stood (${trace.span.toFixed(0)} ms on the site, ${floorTrace.span.toFixed(0)} ms on the floor; each row its own median):\n`);
console.log('| busy with | site | floor |\n|---|---|---|');
console.log(`| anything (its tasks) | ${trace.total.toFixed(1)} ms | ${floorTrace.total.toFixed(1)} ms |`);
for (const [k, [what, ms]] of trace.busy.entries()) {
    console.log(`| ${what} | ${ms.toFixed(1)} ms | ${floorTrace.busy[k][1].toFixed(1)} ms |`);
}
console.log(`\nThe core's functions compiled on their first call before the menu stood: ${trace.lazyCount}.\n`);
console.log('| drill handler in the page | median | target |\n|---|---|---|');
for (const [what, [handled, frame]] of Object.entries(handling)) {
    console.log(`| ${what}: handled and drawn | ${handled.toFixed(2)} ms | |`);
    console.log(`| ${what}: on screen, from the frame before the click | ${frame.toFixed(1)} ms | the next frame (16.7 ms at 60 Hz) |`);
}
