// How soon the teacher's page reads a code held up to its camera, in Debian's headless Chromium:
// its fake camera shows a pupil's closing screen (a screenshot made into a video), and the time is
// taken in the page from the click on カメラで読む to the camera's picture playing and to the
// pupil's row in the class's table; with the CPU as it is and slowed four times
// (Emulation.setCPUThrottlingRate). Run from web/tests after the site is built; never a test.
//     node ../../bench/camera_bench.mjs [RUNS]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pupilsCode } from '../web/tests/drill_moves.mjs';
import { launch, openSite, serve } from '../web/tests/kit.mjs';
import { writeCameraVideo } from '../web/tests/qr_pictures.mjs';
import { spread } from './web/figures.mjs';

const runs = Number(process.argv[2] || 10);
const folder = mkdtempSync(join(tmpdir(), 'card-drill-camera-bench-'));
const server = await serve();

// A pupil's closing screen, once its QR code is drawn, as the camera's picture.
{
    const browser = await launch();
    const { page } = await openSite(browser, server);
    await pupilsCode(page, { right: true, pupil: '', shot: join(folder, 'closing.png') });
    await browser.close();
    writeCameraVideo(join(folder, 'closing.png'), join(folder, 'closing.y4m'));
}

const browser = await launch({ camera: join(folder, 'closing.y4m') });
const timings = { 1: [], 4: [] };
for (let i = 0; i < runs; ++i) {
    for (const rate of [1, 4]) {
        const context = await browser.newContext({ viewport: { width: 1000, height: 900 }, permissions: ['camera'] });
        const page = await context.newPage();
        await page.goto(`${server.url}results.html`);
        await page.locator('body[data-ready="true"]').waitFor({ state: 'attached' });
        const session = await context.newCDPSession(page);
        await session.send('Emulation.setCPUThrottlingRate', { rate });
        timings[rate].push(await page.evaluate(() => new Promise((resolve) => {
            const view = document.getElementById('camera-view');
            const rows = document.querySelector('#rows tbody');
            let playing = null;
            view.addEventListener('playing', () => {
                playing = performance.now() - start;
            }, { once: true });
            new MutationObserver(() => {
                if (rows.rows.length > 0) {
                    resolve({ playing, read: performance.now() - start });
                }
            }).observe(rows, { childList: true });
            const start = performance.now();
            document.getElementById('camera').click();
        })));
        await context.close();
    }
}
await browser.close();
await server.close();
rmSync(folder, { recursive: true, force: true });

console.log(`| CPU (${runs} reads of each, in turns; median and quartiles) | click → picture playing | click → the pupil's row | target |`);
console.log('|---|---|---|---|');
for (const rate of [1, 4]) {
    const rows = timings[rate];
    console.log(`| ${rate === 1 ? 'as it is' : 'slowed 4×'} | ${spread(rows.map((r) => r.playing))} | ${spread(rows.map((r) => r.read))} | ${rate === 4 ? 'within 1 s' : ''} |`);
}
