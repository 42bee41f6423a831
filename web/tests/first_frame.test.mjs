// The menu stands as the page arrives, before any script has run: as the page's script would build
// it, heard the same, and taking the pupil's presses and keys while the program loads, each acted
// on once, in order, as soon as the program has started.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { control, engine, openSite, programStarted, siteAndBrowser } from './kit.mjs';

const shared = siteAndBrowser();
// WebKitGTK's WebDriver can neither hold nor change a request, nor turn scripts off, nor picture
// one element: the approved images and the journeys show its menu.
const skip = engine === 'webkit' && 'its WebDriver cannot hold or change a request, or turn scripts off';
const menu = (page) => page.locator('#初期メニュー');

// The menu as a pupil meets it: how it looks, what a screen reader is given, and its elements.
async function menuAsMet(page) {
    return {
        // No caret to hide: Playwright would put a style of its own into the page, which its policy refuses.
        picture: await menu(page).screenshot({ caret: 'initial' }),
        heard: await menu(page).ariaSnapshot(),
        elements: await menu(page).evaluate((host) => {
            const describe = (node) => ({
                tag: node.localName,
                // Not the places and colours (a style sheet's or the script's), nor a canvas's
                // pixels, which the program sets as it draws for the screen.
                attributes: [...node.attributes].filter((a) => !['style', 'class', 'data-first-focus'].includes(a.name) &&
                    !(node.localName === 'canvas' && ['width', 'height'].includes(a.name)))
                    .map((a) => `${a.name}=${a.value}`).sort(),
                classes: [...node.classList].filter((c) => c !== 'pressed').sort(),
                text: [...node.childNodes].filter((c) => c.nodeType === Node.TEXT_NODE).map((c) => c.data).join(''),
                children: [...node.children].filter((c) => c.localName !== 'style' && c.localName !== 'link').map(describe),
            });
            return [...host.shadowRoot.children].filter((c) => c.localName !== 'style' && c.localName !== 'link').map(describe);
        }),
    };
}

// How many pixels of two pictures differ by more than a step of a gradient's dither (ImageMagick).
function differingPixels(one, other) {
    const folder = mkdtempSync(join(tmpdir(), 'card-drill-frame-'));
    try {
        writeFileSync(join(folder, 'one.png'), one);
        writeFileSync(join(folder, 'other.png'), other);
        const told = execFileSync('compare', ['-fuzz', '2%', '-metric', 'AE', join(folder, 'one.png'),
            join(folder, 'other.png'), 'null:'], { stdio: ['ignore', 'pipe', 'pipe'] }).toString();
        return Number.parseFloat(told) || 0;
    } catch (error) {
        return Number.parseFloat(String(error.stderr)) || -1;
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The page as served, but for the declaration of its windows' shadow roots, as an engine that does
// not read them sees it.
async function withoutDeclaredShadowRoots(page) {
    await page.route(shared.server.url, async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replaceAll(' shadowrootmode="open"', '');
        assert.notEqual(body, await response.text(), 'the page declares no shadow root');
        await route.fulfill({ response, body });
    });
}

// The page as served, but with the menu's written layout cut short, as a page damaged on its way.
async function withWrittenLayoutCutShort(page) {
    await page.route(shared.server.url, async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replace(/(<script type="application\/json">\{)[^<]*/, '$1"name":');
        assert.notEqual(body, await response.text(), 'the page has no written layout');
        await route.fulfill({ response, body });
    });
}

// The program held back: its module is not served until `release()`.
async function holdingTheProgram(page) {
    let release;
    const released = new Promise((resolve) => {
        release = resolve;
    });
    await page.route('**/card-drill.wasm', async (route) => {
        await released;
        await route.continue();
    });
    return release;
}


test('the written menu is the menu the program lays out: the same look, names and elements, its written layout whole or not', { skip }, async () => {
    const opened = [];
    for (const beforeLoad of [null, withoutDeclaredShadowRoots, withWrittenLayoutCutShort]) {
        const { context, page, trouble } = await openSite(shared.browser, shared.server, { beforeLoad });
        await programStarted(page);
        assert.deepEqual(trouble, []); // before the pictures: Firefox's driver puts a style of its own into the page for them
        opened.push(await menuAsMet(page));
        await context.close();
    }
    const [written, built, laidOutByTheCore] = opened;
    for (const [other, what] of [[built, 'the built one'], [laidOutByTheCore, 'the one whose written layout was cut short']]) {
        assert.deepEqual(written.elements, other.elements, what);
        assert.equal(written.heard, other.heard, what);
        assert.ok(written.picture.equals(other.picture), `the written menu looks other than ${what}`);
    }
    // What a reader is told of the menu, in its own words.
    for (const words of ['main "ミトランメニュー"', 'button "閉じる"', 'button "考え方の説明を見る"',
        'button "練習問題をする"', 'button "終了する"', 'トランプを用いてミトランをする', 'カードの和']) {
        assert.ok(written.heard.includes(words), `not heard: ${words}\n${written.heard}`);
    }
});

test('with scripts off the menu stands as it does with them, and a line says the drill needs them', { skip }, async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    await programStarted(page);
    const running = await menuAsMet(page);
    await context.close();

    const off = await shared.browser.newContext({ viewport: { width: 792, height: 569 }, javaScriptEnabled: false });
    const still = await off.newPage();
    await still.goto(shared.server.url);
    await still.evaluate(() => document.fonts.ready);
    const standing = await menuAsMet(still);
    assert.equal(standing.heard, running.heard);
    assert.deepEqual(standing.elements, running.elements);
    // The line above moves the menu down, and a gradient is dithered by its place on the screen.
    assert.equal(differingPixels(standing.picture, running.picture), 0, 'the menu looks other with scripts off');
    if (engine === 'firefox') {
        // Firefox's driver stops the page's scripts but has its noscript left unread, and with the
        // browser's own setting off the driver itself stops: the line is seen in Chromium.
        await off.close();
        return;
    }
    // (Playwright's text search leaves out what stands in a noscript element.)
    const line = still.locator('#needs-script');
    assert.ok(await line.isVisible());
    assert.equal(await line.innerText(), 'ミトランで練習するには JavaScript が必要です。ブラウザーの設定で有効にしてください。');
    // Nothing is loading: the words for a page whose scripts stopped never come.
    assert.equal(await still.locator('#stalled').evaluate((words) => getComputedStyle(words).display), 'none');
    await off.close();
});

// Each case: what the pupil does while the program loads, and the windows open once it has started.
const early = [
    { what: '練習問題をする pressed', steps: [['click', 'Command2']], open: ['初期メニュー', 'Form1'] },
    { what: '練習問題をする pressed twice', steps: [['click', 'Command2'], ['click', 'Command2']], open: ['初期メニュー', 'Form1'] },
    { what: 'the drill, then the explanation (refused under the drill)', steps: [['click', 'Command2'], ['click', 'Command1']], open: ['初期メニュー', 'Form1'] },
    { what: 'the explanation, then the drill (refused under it)', steps: [['click', 'Command1'], ['click', 'Command2']], open: ['初期メニュー', '説明ページ'] },
    { what: 'Tab, then Return on 練習問題をする', steps: [['key', 'Tab'], ['key', 'Enter']], open: ['初期メニュー', 'Form1'] },
    { what: 'the close box', steps: [['close']], open: [], ended: true },
];

test('presses and keys made while the program loads are acted on once, in order, when it has started, and never again', { skip }, async () => {
    for (const c of early) {
        let release;
        const { context, page, trouble } = await openSite(shared.browser, shared.server, {
            waitUntil: 'domcontentloaded', allImages: false, started: false,
            beforeLoad: async (p) => { release = await holdingTheProgram(p); },
        });
        // Each button's face as it is unpressed, with no pointer over it.
        const face = (button) => button.evaluate((shown) => {
            const { backgroundImage, paddingTop } = getComputedStyle(shown);
            return `${backgroundImage} ${paddingTop}`;
        });
        await page.mouse.move(0, 560);
        const unpressed = new Map();
        for (const [how, name] of c.steps.filter(([how]) => how === 'click')) {
            unpressed.set(name, await face(control(page, '初期メニュー', name)));
        }
        for (const [how, name] of c.steps) {
            if (how === 'click') {
                const button = control(page, '初期メニュー', name);
                await button.click();
                await page.mouse.move(0, 560);
                assert.notEqual(await face(button), unpressed.get(name), `${c.what}: ${name} not shown pressed`);
            } else if (how === 'key') {
                await page.keyboard.press(name);
            } else {
                await menu(page).locator('.close').click();
            }
        }
        assert.equal(await page.locator('#stage > .window').count(), 1, `${c.what}: acted on before the start`);
        release();
        await programStarted(page);
        const open = await page.locator('#stage > .window:not(.leaving)').evaluateAll((hosts) => hosts.map((host) => host.id));
        assert.deepEqual(open, c.open, c.what);
        assert.equal(await page.locator('#ended').isVisible(), Boolean(c.ended), c.what);
        // Acted on once: the run ended by the close boxes and started again from the closing
        // screen, the menu stands alone.
        for (const window of [...open].reverse()) {
            await page.locator(`#${window}`).locator('.close').click();
        }
        await page.locator('#again').click();
        await control(page, '初期メニュー', 'Command1').waitFor();
        assert.deepEqual(await page.locator('#stage > .window:not(.leaving)').evaluateAll((hosts) => hosts.map((host) => host.id)),
            ['初期メニュー'], `${c.what}: acted on again at the next start`);
        assert.deepEqual(trouble, [], c.what);
        await context.close();
    }
});

test('the focus goes round the menu while the program loads, and stays where the pupil moved it', { skip }, async () => {
    let release;
    const { context, page } = await openSite(shared.browser, shared.server, {
        waitUntil: 'domcontentloaded', allImages: false, started: false,
        beforeLoad: async (p) => { release = await holdingTheProgram(p); },
    });
    const focused = () => page.evaluate(() => {
        const at = document.getElementById('初期メニュー').shadowRoot.activeElement;
        return at && (at.id || at.className);
    });
    assert.equal(await focused(), 'Command1'); // where the program's start puts it
    // Tab goes round the window, past its last button to its close box, as a window of the desktop's
    // does, never out of it to the page's other controls.
    for (const next of ['Command2', 'Command3', 'close', 'Command1', 'Command2']) {
        await page.keyboard.press('Tab');
        assert.equal(await focused(), next);
    }
    release();
    await programStarted(page);
    assert.equal(await focused(), 'Command2');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Command3');
    await context.close();
});
