// Builds of the site side by side: each served beside the others and beside the text page of the
// first (the site's own page with its scripts taken out), all loaded cold in one batch, in an
// order drawn anew each turn, with the CPU slowed as given. On a shared machine one run of the
// bench drifts from the next by a tenth and more, so a change is read here, within one batch:
// each ratio is of the build's median to the text page's, with its 90 % interval. Never a test.
//     node ../../bench/web_compare.mjs RUNS CPU SITE_FOLDER...   (from web/tests)
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, serve } from '../web/tests/kit.mjs';
import { medianRatio, spread } from './web/figures.mjs';
import { makeTextPage } from './web/floors.mjs';
import { coldLoad, watchSite, watchTextPage } from './web/loads.mjs';

const [runs, cpu, ...sites] = process.argv.slice(2);
if (!(Number(runs) > 0) || !(Number(cpu) >= 1) || sites.length === 0) {
    console.error('usage: node ../../bench/web_compare.mjs RUNS CPU SITE_FOLDER...');
    process.exit(2);
}
const options = { cpu: Number(cpu) };
const server = await serve();
const browser = await launch();
const folder = mkdtempSync(join(tmpdir(), 'card-drill-compare-'));
makeTextPage(join(folder, 'text'), sites[0]);
server.host.mounts['/text/'] = join(folder, 'text');
sites.forEach((site, k) => {
    server.host.mounts[`/build${k}/`] = site;
});

const textLoads = [];
const siteLoads = sites.map(() => []);
for (let turn = 0; turn < Number(runs); ++turn) {
    // The text page is -1: every page of the turn in a fresh order.
    const order = [-1, ...sites.keys()].map((k) => [Math.random(), k]).sort(([a], [b]) => a - b);
    for (const [, k] of order) {
        if (k < 0) {
            textLoads.push(await coldLoad(browser, `${server.url}text/`, watchTextPage, options));
        } else {
            siteLoads[k].push(await coldLoad(browser, `${server.url}build${k}/`, watchSite, options));
        }
    }
}
rmSync(folder, { recursive: true, force: true });
await browser.close();
await server.close();

const against = (loads, key, over = key) => medianRatio(loads.map((load) => load[key]), textLoads.map((load) => load[over]));
console.log(`${runs} cold loads of each, CPU ${cpu}× slower; median and quartiles; each ratio of the medians, with its 90 % interval (the text page: first paint ${spread(textLoads.map((l) => l.firstPaint))}, menu painted ${spread(textLoads.map((l) => l.painted))}, its thread first idle after its load ${spread(textLoads.map((l) => l.quiet))}):\n`);
console.log('| build | menu interactive | interactive / text page\'s first paint | interactive / text page\'s thread first idle | first paint / text page\'s | menu painted / text page\'s |');
console.log('|---|---|---|---|---|---|');
for (const [k, site] of sites.entries()) {
    const loads = siteLoads[k];
    console.log(`| ${site} | ${spread(loads.map((l) => l.interactive))} | ${against(loads, 'interactive', 'firstPaint')} | ${against(loads, 'interactive', 'quiet')} | ${against(loads, 'firstPaint')} | ${against(loads, 'painted')} |`);
}
