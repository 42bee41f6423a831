// Every screen a pupil has: browser zoom enlarges the windows, a phone upright or turned shows
// every control at a size a finger can press and lets the pupil reach the whole window, and
// turning the device keeps the run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { UPRIGHT, click, control, engine, openSite, shown, siteAndBrowser } from './kit.mjs';

const shared = siteAndBrowser();
const DRILL = 'Form1';

// How tall the problem stands on the screen, in the device's pixels.
const problemHeight = (page) => control(page, DRILL, 'Picture2(0)').evaluate((panel) =>
    panel.getBoundingClientRect().height * window.devicePixelRatio);

// Every control of the drill a pupil presses, with its size on the page in CSS pixels.
const pressable = (page) => page.locator(`#${DRILL}`).evaluate((host) =>
    [...host.shadowRoot.querySelectorAll('button')].map((button) => {
        const box = button.getBoundingClientRect();
        return { name: button.id || button.className, width: box.width, height: box.height };
    }));

// Browser zoom is a smaller viewport in CSS pixels at a higher pixel ratio: 200 % of a Chromebook's
// 1366 × 657 window is 683 × 328 at a ratio of 2.
test('browser zoom at 200 % makes the windows twice as large, the page scrolling', { skip: engine === 'webkit' &&
    'WebKitGTK\'s WebDriver cannot set the pixel ratio' }, async () => {
    const heights = [];
    for (const [width, height, ratio] of [[1366, 657, 1], [683, 328, 2]]) {
        const { context, page } = await openSite(shared.browser, shared.server, { width, height, deviceScaleFactor: ratio });
        await click(page, '初期メニュー', 'Command2');
        await click(page, DRILL, 'Command18');
        heights.push(await problemHeight(page));
        if (ratio === 2) {
            const scrolls = await page.evaluate(() => [document.documentElement.scrollWidth > innerWidth,
                document.documentElement.scrollHeight > innerHeight]);
            assert.deepEqual(scrolls, [true, true]);
        }
        await context.close();
    }
    assert.equal(heights[1], 2 * heights[0], `the problem's height at 100 % and 200 %: ${heights}`);
});

for (const [what, width, height] of [['upright', UPRIGHT, 844], ['turned', 844, 390]]) {
    test(`a phone ${what}: every control at least 24 × 24, the whole window in reach`, async () => {
        const { context, page, trouble } = await openSite(shared.browser, shared.server, { width, height, deviceScaleFactor: 3 });
        // Upright, the page asks for the device to be turned; turned, it need not.
        const request = await page.evaluate(() => {
            const turn = document.getElementById('turn');
            return getComputedStyle(turn).display === 'none' ? '' : turn.textContent;
        });
        assert.equal(request, what === 'upright' ? '横向きにすると、全体が見えます。' : '');
        await click(page, '初期メニュー', 'Command2');
        const sizes = await pressable(page);
        assert.ok(sizes.length >= 20, JSON.stringify(sizes));
        for (const size of sizes) {
            assert.ok(size.width >= 24 && size.height >= 24, `${size.name}: ${size.width} × ${size.height}`);
        }
        // The farthest controls are reached by scrolling, and take a real click there.
        await click(page, DRILL, 'Command18');
        for (const key of ['Command6', 'Command16']) { // －, 0
            await control(page, DRILL, key).click();
        }
        assert.deepEqual((await shown(page, DRILL, 'Picture4')).lines, ['-0']);
        await control(page, DRILL, 'Command3').click(); // 終了, the top right
        assert.equal(await page.getByText('終了しました。').count(), 1);
        assert.deepEqual(trouble, []);
        await context.close();
    });
}

test('turning the phone keeps the run, and every click after it registers', async () => {
    const { context, page, steps } = await openSite(shared.browser, shared.server, { width: UPRIGHT, height: 844 });
    await steps.around(async () => {
        await click(page, '初期メニュー', 'Command2');
        await click(page, DRILL, 'Command18');
        const problem = (await shown(page, DRILL, 'Picture2(0)')).lines;
        await click(page, DRILL, 'Command7'); // １
        for (const [width, height] of [[844, 390], [UPRIGHT, 844], [844, 390]]) {
            steps.step(`turned to ${width} × ${height}`);
            await page.setViewportSize({ width, height });
            await click(page, DRILL, 'Command8'); // 2
        }
        assert.deepEqual((await shown(page, DRILL, 'Picture4')).lines, ['1222']);
        assert.deepEqual((await shown(page, DRILL, 'Picture2(0)')).lines, problem);
        assert.deepEqual((await shown(page, DRILL, 'Picture6')).lines, [' 1 ']);
    });
    await context.close();
});
