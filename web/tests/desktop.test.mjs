// The site beside the desktop program: every control in the same box, and the same texts and cards
// in the same states, the desktop's taken from the real desktop windows (desktop-states).
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { click, openSite, root, shown, siteAndBrowser } from './kit.mjs';

const MENU = '初期メニュー';
const DRILL = 'Form1';
const PAGE = '説明ページ';

function desktopStates() {
    const out = join(mkdtempSync(join(tmpdir(), 'card-drill-')), 'states.json');
    const tool = process.env.DESKTOP_STATES || join(root, 'build-test', 'desktop-states');
    execFileSync(tool, [out], {
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', ASAN_OPTIONS: 'detect_leaks=0' },
        stdio: ['ignore', 'ignore', 'inherit'],
    });
    return JSON.parse(readFileSync(out, 'utf8'));
}

const shared = siteAndBrowser();
let desktop;
before(() => {
    desktop = desktopStates();
});

// Where a control stands in its window's client area, as the page lays it out.
async function boxesOf(page, window) {
    await page.locator(`#${window}`).waitFor({ state: 'visible' });
    return page.locator(`#${window}`).evaluate((host) => {
        const client = host.shadowRoot.querySelector('.client').getBoundingClientRect();
        const boxes = {};
        for (const node of host.shadowRoot.querySelectorAll('.client [id]')) {
            const box = node.getBoundingClientRect();
            boxes[node.id] = [box.left - client.left, box.top - client.top, box.width, box.height];
        }
        return boxes;
    });
}

async function compareBoxes(page, window) {
    const web = await boxesOf(page, window);
    const expected = desktop.boxes[window];
    assert.ok(Object.keys(expected).length > 10);
    for (const [name, box] of Object.entries(expected)) {
        assert.ok(web[name], `${window}: no control ${name} on the page`);
        for (let i = 0; i < 4; ++i) {
            assert.ok(Math.abs(web[name][i] - box[i]) <= 1,
                `${window} ${name}: the page has [${web[name]}], the desktop [${box}]`);
        }
    }
}

// The lines each caption is drawn in, read off the page's layout (characters grouped by the line
// they stand on), and whether the drawn caption stays inside its control.
async function captionsOf(page, window) {
    await page.locator(`#${window}`).waitFor({ state: 'visible' });
    return page.locator(`#${window}`).evaluate((host) => {
        const result = {};
        for (const caption of host.shadowRoot.querySelectorAll('.client [id] > .caption')) {
            const control = caption.parentElement;
            const lines = [];
            let lastTop = null;
            const range = document.createRange();
            const texts = document.createTreeWalker(caption, NodeFilter.SHOW_TEXT);
            for (let text = texts.nextNode(); text; text = texts.nextNode()) {
                for (let i = 0; i < text.length; ++i) {
                    range.setStart(text, i);
                    range.setEnd(text, i + 1);
                    const [box] = range.getClientRects();
                    if (!box) {
                        continue;
                    }
                    if (lastTop === null || box.top - lastTop > box.height / 2) {
                        lines.push('');
                        lastTop = box.top;
                    }
                    lines[lines.length - 1] += text.data[i];
                }
            }
            const drawn = caption.getBoundingClientRect();
            const inside = control.getBoundingClientRect();
            result[control.id] = {
                lines: lines.map((line) => line.replace(/[ \u3000]+$/, '')),
                whole: drawn.left >= inside.left - 0.5 && drawn.right <= inside.right + 0.5,
                drawn: [drawn.left - inside.left, drawn.width, inside.width],
            };
        }
        return result;
    });
}

async function compareCaptions(page, window) {
    const web = await captionsOf(page, window);
    const expected = desktop.captions[window];
    assert.ok(Object.keys(expected).length > 2);
    for (const [name, lines] of Object.entries(expected)) {
        assert.ok(web[name], `${window}: no caption ${name} on the page`);
        assert.deepEqual(web[name].lines, lines, `${window} ${name}: the page's lines`);
        assert.ok(web[name].whole, `${window} ${name}: drawn past its edges ${JSON.stringify(web[name].drawn)}`);
    }
}

async function compareShown(page, window, state) {
    const expected = desktop.states[state];
    for (const [name, panel] of Object.entries(expected)) {
        assert.deepEqual(await shown(page, window, name), panel, `${state}: ${name}`);
    }
}

// Opens each window in turn, as a learner would, and compares it with the desktop's.
async function inEveryWindow(compare) {
    const { context, page } = await openSite(shared.browser, shared.server);
    await compare(page, MENU);
    await click(page, MENU, 'Command2');
    await compare(page, DRILL);
    await page.locator(`#${DRILL}`).getByRole('button', { name: '閉じる' }).click();
    await click(page, MENU, 'Command1');
    await compare(page, PAGE);
    await context.close();
}

test('every control stands where it stands on the desktop, within a pixel', () => inEveryWindow(compareBoxes));

test('every caption shows in the lines the desktop shows it in, whole', () => inEveryWindow(compareCaptions));

test('the same states show the same texts and cards as on the desktop', async () => {
    const { context, page, trouble } = await openSite(shared.browser, shared.server);
    await compareShown(page, MENU, 'menu-start');
    // The drill opened first thing: the first basic problem of the program's sequence.
    await click(page, MENU, 'Command2');
    await click(page, DRILL, 'Command18');
    await compareShown(page, DRILL, 'drill-started');
    await click(page, DRILL, 'Command7');
    await click(page, DRILL, 'Command4');
    await compareShown(page, DRILL, 'drill-wrong');
    await click(page, DRILL, 'Command19');
    await compareShown(page, DRILL, 'drill-hint');
    await click(page, DRILL, 'Command2');
    await compareShown(page, DRILL, 'drill-next');
    await page.clock.runFor(65000);
    await compareShown(page, DRILL, 'drill-clock');
    await page.locator(`#${DRILL}`).getByRole('button', { name: '閉じる' }).click();
    await click(page, MENU, 'Command1');
    await click(page, PAGE, 'Command7');
    await compareShown(page, PAGE, 'explanation-example7');
    assert.deepEqual(trouble, []);
    await context.close();
});

test("the first cards of a run are the desktop's first cards", async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    await page.clock.runFor(2000);
    await compareShown(page, MENU, 'menu-cards');
    await context.close();
});
