// The web site's size and speed, from a server on 127.0.0.1 in Debian's headless Chromium: the
// bytes a learner's device loads; the menu's start beside the site's own page with its scripts
// taken out (the text page) and beside a page showing the menu as one still image, with the CPU
// as it is and slowed four and six times, and with 100 ms round trips; where the time goes at six
// times slower (a trace); and the time from a click to the frame that shows its result. Run by
// scripts/bench after the site is built; never a test.
//     node ../../bench/web_bench.mjs [RUNS]   (from web/tests)
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, serve, site } from '../web/tests/kit.mjs';
import { median, medianRatio, spread } from './web/figures.mjs';
import { makeImagePage, makeTextPage } from './web/floors.mjs';
import { coldLoad, watchImagePage, watchSite, watchTextPage } from './web/loads.mjs';
import { medianTrace, readTrace, traceCategories } from './web/trace.mjs';

const runs = Number(process.argv[2] || 10);

function files(directory) {
    return readdirSync(directory).flatMap((name) => {
        const path = join(directory, name);
        return statSync(path).isDirectory() ? files(path) : [[path.slice(site.length + 1), statSync(path).size]];
    });
}
const listed = files(site).sort(([a], [b]) => a.localeCompare(b));
const total = listed.reduce((sum, [, size]) => sum + size, 0);
// What a pupil's device keeps: the files the service worker lists, and the worker itself.
const worker = readFileSync(join(site, 'sw.js'), 'utf8');
const kept = new Set([...JSON.parse(worker.match(/const PRECACHE = (\[.*?\]);/)[1]).map(({ url }) => url), 'sw.js']);
const pupils = listed.filter(([name]) => kept.has(name)).reduce((sum, [, size]) => sum + size, 0);
console.log('| file | bytes |\n|---|---|');
for (const [name, size] of listed) {
    console.log(`| ${name} | ${size} |`);
}
console.log(`| the whole site | ${total} (${(total / 1024).toFixed(0)} KB) |`);
console.log(`| kept on a pupil's device (all but the teacher's camera reader) | ${pupils} (${(pupils / 1024).toFixed(0)} KB) |\n`);

const server = await serve();
const browser = await launch();
const folder = mkdtempSync(join(tmpdir(), 'card-drill-floors-'));
mkdirSync(join(folder, 'image'));
makeTextPage(join(folder, 'text'));
await makeImagePage(browser, server.url, join(folder, 'image'));
server.host.mounts['/text/'] = join(folder, 'text');
server.host.mounts['/image/'] = join(folder, 'image');
const pages = [
    ['the site', server.url, watchSite],
    ['the text page', `${server.url}text/`, watchTextPage],
    ['the image page', `${server.url}image/`, watchImagePage],
];
const conditions = [
    ['from 127.0.0.1', { cpu: 1 }],
    ['from 127.0.0.1, CPU 4× slower', { cpu: 4 }],
    ['from 127.0.0.1, CPU 6× slower', { cpu: 6 }],
    ['with 100 ms a round trip', { latency: 100 }],
];
// Each condition's loads of the three pages in turns, so that all see the same machine.
const loads = [];
for (const [where, options] of conditions) {
    const figures = pages.map(() => []);
    for (let i = 0; i < runs; ++i) {
        for (const [k, [, url, watcher]] of pages.entries()) {
            figures[k].push(await coldLoad(browser, url, watcher, options));
        }
    }
    loads.push([where, figures]);
}
// Traced loads at six times slower, in turns: tracing slows a load and one load varies, so each
// row of the breakdown is the median of several.
const tracedRuns = 7;
const traceFile = join(folder, 'trace.json');
const traced = [[], []];
for (let i = 0; i < tracedRuns; ++i) {
    for (const [k, [, url, watcher]] of pages.slice(0, 2).entries()) {
        await coldLoad(browser, url, watcher, { cpu: 6, tracing: traceFile, categories: traceCategories });
        traced[k].push(readTrace(traceFile));
    }
}
const [siteTrace, textTrace] = traced.map(medianTrace);
rmSync(folder, { recursive: true, force: true });

// A click's result on screen, with the CPU as it is and six times slower.
const handling = {};
for (const cpu of [1, 6]) {
    const context = await browser.newContext({ viewport: { width: 792, height: 569 } });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.locator('#初期メニュー #Command1').waitFor();
    await page.locator('#初期メニュー #Command2').click();
    await page.locator('#Form1 #Command1').waitFor();
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: cpu });
    for (const [what, button] of [['start (Command1)', 'Command1'], ['keypad key', 'Command11'],
        ['check (Command4)', 'Command4'], ['hint (Command19)', 'Command19'], ['next problem (Command2)', 'Command2']]) {
        handling[`${what}, CPU ${cpu}×`] = await page.evaluate(async (name) => {
            const target = document.getElementById('Form1').shadowRoot.getElementById(name);
            const handled = [];
            const frames = [];
            for (let i = 0; i < 30; ++i) {
                // From the start of a frame: the click, the core's handler and the panels drawn,
                // then the frame that shows them.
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
    await context.close();
}
await browser.close();
await server.close();

console.log(`The menu's start (${runs} cold loads of each page, in turns; median and quartiles; each ratio of the site's median to the other page's, with its 90 % interval):\n`);
for (const [where, [siteLoads, textLoads, imageLoads]] of loads) {
    const ratio = (key, over = key, of = textLoads) => medianRatio(siteLoads.map((load) => load[key]), of.map((load) => load[over]));
    const slowest = where.includes('6×');
    console.log(`${where}:\n`);
    console.log('| figure | the site | the text page | the image page | site / text page | site / image page | target |');
    console.log('|---|---|---|---|---|---|---|');
    for (const [what, key] of [['first contentful paint', 'firstPaint'], ['menu painted', 'painted']]) {
        const target = slowest && key === 'painted' ? '≤ 1.05× the text page' : '';
        console.log(`| ${what} | ${spread(siteLoads.map((l) => l[key]))} | ${spread(textLoads.map((l) => l[key]))} | ${spread(imageLoads.map((l) => l[key]))} | ${ratio(key)} | ${ratio(key, key, imageLoads)} | ${target} |`);
    }
    console.log(`| menu interactive (the text page: its first paint) | ${spread(siteLoads.map((l) => l.interactive))} | ${spread(textLoads.map((l) => l.firstPaint))} | | ${ratio('interactive', 'firstPaint')} | | ${slowest ? '≤ 1.25×' : ''} |`);
    console.log(`| menu interactive (the text page: its thread first idle after its load) | ${spread(siteLoads.map((l) => l.interactive))} | ${spread(textLoads.map((l) => l.quiet))} | | ${ratio('interactive', 'quiet')} | | |`);
    console.log(`| requests until the menu is interactive | ${median(siteLoads.map((l) => l.requests))} | ${median(textLoads.map((l) => l.requests))} | ${median(imageLoads.map((l) => l.requests))} | | | |\n`);
}
console.log(`Where the time goes with the CPU 6× slower: ${tracedRuns} traced cold loads of each from 127.0.0.1, in turns (tracing slows both; medians), from the navigation's start:\n`);
console.log('| moment | the site | the text page |\n|---|---|---|');
const moment = (ms) => (ms === null ? '—' : `${ms.toFixed(0)} ms`);
for (const [k, [what, when]] of siteTrace.moments.entries()) {
    console.log(`| ${what} | ${moment(when)} | ${moment(textTrace.moments[k][1])} |`);
}
console.log(`\nThe page's thread until the menu stood (${siteTrace.span.toFixed(0)} ms on the site, ${textTrace.span.toFixed(0)} ms on the text page; each row its own median):\n`);
console.log('| busy with | the site | the text page |\n|---|---|---|');
console.log(`| anything (its tasks) | ${siteTrace.total.toFixed(1)} ms | ${textTrace.total.toFixed(1)} ms |`);
for (const [k, [what, ms]] of siteTrace.busy.entries()) {
    console.log(`| ${what} | ${ms.toFixed(1)} ms | ${textTrace.busy[k][1].toFixed(1)} ms |`);
}
console.log(`\nThe core's functions compiled on their first call before the menu stood: ${siteTrace.lazyCount}.\n`);
console.log('| drill handler in the page | median | target |\n|---|---|---|');
for (const [what, [handled, frame]] of Object.entries(handling)) {
    console.log(`| ${what}: handled and drawn | ${handled.toFixed(2)} ms | |`);
    console.log(`| ${what}: on screen, from the frame before the click | ${frame.toFixed(1)} ms | the next frame (16.7 ms at 60 Hz) |`);
}
