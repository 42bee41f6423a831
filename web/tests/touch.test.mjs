// Fingers and a mouse on the windows as a tablet pupil meets them: taps type (two quick taps on one
// key type twice, never zoom), a key looks pressed while a finger is on it, a finger slid off a key
// before lifting presses nothing, and a drag selects nothing. Read from the screen and the panels.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { click, control, engine, openSite, programStarted, shown, siteAndBrowser } from './kit.mjs';

const shared = siteAndBrowser();
const DRILL = 'Form1';
// Chromium is given touch by emulation; the other drivers send no touch input Playwright's page
// takes (Firefox over WebDriver BiDi, WebKitGTK over classic WebDriver).
const skipTouch = engine === 'chromium' ? false : `${engine}'s driver here sends no touch`;

async function touchDrill() {
    // An iPad held upright: a touch screen narrower than the windows, as a mobile browser lays it out.
    const context = await shared.browser.newContext({
        viewport: { width: 768, height: 954 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
    const page = await context.newPage();
    await page.goto(shared.server.url);
    const cdp = await context.newCDPSession(page);
    await control(page, '初期メニュー', 'Command2').waitFor();
    await programStarted(page);
    return { context, page, cdp };
}

async function centre(page, window, name) {
    const box = await control(page, window, name).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

const touch = (cdp, type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });

// The colour of the screen just below a key's caption, as the pupil sees it (red, green, blue).
async function colourAt(page, { x, y }) {
    const png = await page.screenshot({ clip: { x: Math.round(x) - 1, y: Math.round(y) + 10, width: 3, height: 3 } });
    const format = ['r', 'g', 'b'].map((c) => `%[fx:int(255*p{1,1}.${c})]`).join(',');
    return execFileSync('convert', ['png:-', '-format', format, 'info:'], { input: png }).toString()
        .split(',').map(Number);
}

test('taps: two quick taps on a key type twice and zoom nothing', { skip: skipTouch }, async () => {
    const { context, page } = await touchDrill();
    await page.touchscreen.tap(...Object.values(await centre(page, '初期メニュー', 'Command2')));
    await control(page, DRILL, 'Command18').waitFor();
    await page.touchscreen.tap(...Object.values(await centre(page, DRILL, 'Command18'))); // 基本問題スタート
    const one = await centre(page, DRILL, 'Command7'); // the key １
    await page.touchscreen.tap(one.x, one.y);
    await page.touchscreen.tap(one.x, one.y);
    assert.deepEqual((await shown(page, DRILL, 'Picture4')).lines, ['11']);
    assert.equal(await page.evaluate(() => visualViewport.scale), 1);
    await context.close();
});

test('a key looks pressed while a finger is on it, and a finger slid off presses nothing', { skip: skipTouch }, async () => {
    const { context, page, cdp } = await touchDrill();
    await control(page, '初期メニュー', 'Command2').click();
    await control(page, DRILL, 'Command18').click();
    const two = await centre(page, DRILL, 'Command8'); // the key 2
    const before = await colourAt(page, two);
    await touch(cdp, 'touchStart', [{ x: two.x, y: two.y }]);
    const held = await colourAt(page, two);
    assert.ok(held[0] < before[0] - 8, `not pressed for the eye: ${before} then ${held}`);
    // Slid 90 px down, off the key and the keypad, and lifted there.
    for (let step = 1; step <= 6; ++step) {
        await touch(cdp, 'touchMove', [{ x: two.x, y: two.y + step * 15 }]);
    }
    await touch(cdp, 'touchEnd', []);
    assert.deepEqual((await shown(page, DRILL, 'Picture4')).lines, []);
    assert.deepEqual(await colourAt(page, two), before);
    await context.close();
});

test('a drag across the menu selects nothing', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    const label = await control(page, '初期メニュー', 'Label2').boundingBox();
    const still = await page.screenshot({});
    await page.mouse.move(label.x + 10, label.y + 10);
    await page.mouse.down();
    await page.mouse.move(label.x + label.width / 2, label.y + label.height - 10);
    await page.mouse.move(label.x + label.width - 10, label.y + label.height - 10);
    await page.mouse.up();
    const selected = await page.evaluate(() => String(document.getSelection()));
    assert.equal(selected, '');
    assert.ok(still.equals(await page.screenshot({})), 'the drag changed what the screen shows');
    await context.close();
});

// What a touch gesture does on a control is decided by the touch-action of the control and of every
// element above it, its window's shadow host included: two quick taps zoom where all of them say
// auto. Every control of every window must meet manipulation first on its way up (taps and two
// fingers' zoom, no double-tap zoom), as this engine computes it. An emulator never double-tap-zooms,
// so the taps above cannot show this.
test('every control of every window takes two quick taps as two taps: touch-action manipulation', async () => {
    const gestures = (page, window) => page.evaluate((id) => {
        const host = document.getElementById(id);
        return [...host.shadowRoot.querySelectorAll('[id]')].map((control) => {
            let element = control;
            while (element) {
                const action = getComputedStyle(element).touchAction;
                if (action !== 'auto') {
                    return [control.id, action];
                }
                const root = element.getRootNode();
                element = element.parentElement || (root instanceof ShadowRoot ? root.host : null);
            }
            return [control.id, 'auto'];
        });
    }, window);
    const expectManipulation = async (page, window) => {
        const found = await gestures(page, window);
        assert.ok(found.length > 5, `${window}: only ${found.length} controls found`);
        assert.deepEqual(found.filter(([, action]) => action !== 'manipulation'), [], window);
    };
    let { context, page } = await openSite(shared.browser, shared.server);
    await expectManipulation(page, '初期メニュー');
    await click(page, '初期メニュー', 'Command2'); // 練習問題をする
    await expectManipulation(page, DRILL);
    await context.close();
    ({ context, page } = await openSite(shared.browser, shared.server));
    await click(page, '初期メニュー', 'Command1'); // 考え方の説明を見る
    await expectManipulation(page, '説明ページ');
    await context.close();
});
