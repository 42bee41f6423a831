// The site's telling states as the learner sees them in each engine, compared with reviewed images
// of that engine in testing/approved/web-ENGINE-*.png. On a difference the shown image and a
// difference image go to build-web/received/; after looking at them, scripts/approve
// web-ENGINE-NAME makes one the reference.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { UPRIGHT, control, engine, everyImageIn, openSite, root, siteAndBrowser } from './kit.mjs';

const approved = join(root, 'testing', 'approved');
const received = join(root, 'build-web', 'received');

// How many pixels may differ from the approved image. Chromium and Firefox draw the same page the
// same way every time: none. WebKitGTK draws some text in one of two ways from run to run (the
// closing screen's last five glyphs: 496 pixels; the scaled menu it once had: 10 to 296):
// up to 600 pixels, 0.13 % of a 792 × 569 image, far fewer than a moved or changed control makes.
const TOLERANCE = { chromium: 0, firefox: 0, webkit: 600 }[engine];

async function matchesApproved(page, state) {
    const name = `web-${engine}-${state}`;
    mkdirSync(received, { recursive: true });
    const shownFile = join(received, `${name}.png`);
    await page.screenshot({ path: shownFile });
    const reference = join(approved, `${name}.png`);
    assert.ok(existsSync(reference), `no approved image ${reference}; look at ${shownFile}`);
    let differing;
    try {
        execFileSync('compare', ['-metric', 'AE', shownFile, reference,
            join(received, `${name}.diff.png`)], { stdio: ['ignore', 'ignore', 'pipe'] });
        differing = 0;
    } catch (error) {
        differing = Number.parseFloat(String(error.stderr)) || -1;
    }
    if (differing >= 0 && differing <= TOLERANCE) {
        rmSync(shownFile);
        rmSync(join(received, `${name}.diff.png`), { force: true });
    }
    assert.ok(differing >= 0 && differing <= TOLERANCE, `${differing} pixels differ from ${reference}; shown: ${shownFile}, ` +
        `difference: ${join(received, `${name}.diff.png`)} (look at them, then scripts/approve ${name})`);
}

// Presses a button without moving the pointer: no button shows its hover look in the images. The
// journeys press with the real pointer.
const click = (page, window, name) => control(page, window, name).evaluate((button) => button.click());

const shared = siteAndBrowser();

test('the menu before and after its first cards', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    await matchesApproved(page, 'menu-start');
    await page.clock.runFor(2000);
    await matchesApproved(page, 'menu-cards');
    await context.close();
});

test('the drill: a wrong answer, then the hint and the clock', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    await click(page, '初期メニュー', 'Command2');
    await click(page, 'Form1', 'Command18');
    await click(page, 'Form1', 'Command7');
    await click(page, 'Form1', 'Command4');
    await matchesApproved(page, 'drill-wrong');
    await click(page, 'Form1', 'Command19');
    await page.clock.runFor(125000);
    await matchesApproved(page, 'drill-hint');
    await context.close();
});

// The card pictures come after the menu; on a slow network the demonstration's first cards may be
// due before them, and they are drawn as they come.
test('cards due before their faces have come are drawn as they come', {
    skip: engine === 'webkit' && 'its WebDriver cannot hold a request',
}, async () => {
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    const { context, page } = await openSite(shared.browser, shared.server, {
        beforeLoad: (page) => page.route('**/cards/*.svg', async (route) => {
            await released;
            await route.continue();
        }),
        allImages: false,
        // The page's load event may wait for the faces this test holds back: not waited for.
        waitUntil: 'domcontentloaded',
    });
    await page.clock.runFor(2000);
    release();
    await everyImageIn(page);
    await matchesApproved(page, 'menu-cards');
    await context.close();
});

// Engines before shadow roots could share a parsed style sheet (Safari before 16.4, on iPads that
// take no later system) read no shadow root declared in the page either: each window is built by
// script and links its own style sheet. The same windows.
test('each window linking its style sheet: the same menu and drill', {
    skip: engine === 'webkit' && 'its WebDriver cannot run a script before the page\'s own',
}, async () => {
    const asOlderEngines = async (page) => {
        await page.addInitScript(() => delete ShadowRoot.prototype.adoptedStyleSheets);
        await page.route(shared.server.url, async (route) => {
            const response = await route.fetch();
            await route.fulfill({ response, body: (await response.text()).replaceAll(' shadowrootmode="open"', '') });
        });
    };
    const { context, page } = await openSite(shared.browser, shared.server, { beforeLoad: asOlderEngines });
    assert.equal(await page.locator('#初期メニュー link[rel="stylesheet"]').count(), 1);
    await matchesApproved(page, 'menu-start');
    await click(page, '初期メニュー', 'Command2');
    await click(page, 'Form1', 'Command18');
    await click(page, 'Form1', 'Command7');
    await click(page, 'Form1', 'Command4');
    await matchesApproved(page, 'drill-wrong');
    await context.close();
});

test('the explanation page with its second example, and the closing screen', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    await click(page, '初期メニュー', 'Command1');
    await click(page, '説明ページ', 'Command2');
    await matchesApproved(page, 'explanation-example2');
    await click(page, '説明ページ', 'Command9');
    await click(page, '初期メニュー', 'Command3');
    await page.getByText('終了しました。').waitFor();
    await page.mouse.move(0, 0);
    await page.clock.runFor(1000); // as it stands once the closed windows have left the page
    await matchesApproved(page, 'ended');
    await context.close();
});

test('a phone held upright: the menu at its own size, the request to turn it above', async () => {
    const { context, page } = await openSite(shared.browser, shared.server, { width: UPRIGHT, height: 844 });
    await page.clock.runFor(2000);
    await matchesApproved(page, 'phone-upright');
    await context.close();
});
