// A monkey in the page: random clicks, keys, clock ticks, window sizes and ways out of windows,
// from a printed seed, with what must always hold checked after every action. A failure names the
// seed and the actions up to it; CARD_DRILL_MONKEY_SEED=N runs that seed alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { engine, journal, openSite, shown, siteAndBrowser } from './kit.mjs';

const shared = siteAndBrowser();
const MENU = '初期メニュー';
const DRILL = 'Form1';
const ACTIONS = 150;
// The narrowest window the monkey gives the page. WebKitGTK, driven by its WebDriver, loses a
// click in a page scrolled down while it is also narrower than the windows (seed 2 at 450 × 445:
// mousedown and mouseup on the key, no click), where Chromium and Firefox and the same page
// scrolled only one way take it: there the windows are never narrower than they are wide.
const narrowest = engine === 'webkit' ? 792 : 320;
const SEEDS = process.env.CARD_DRILL_MONKEY_SEED ? [Number(process.env.CARD_DRILL_MONKEY_SEED)] : [1, 2];

// A small seeded generator (mulberry32): the same seed, the same actions.
function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6D2B79F5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return { next, pick: (list) => list[Math.floor(next() * list.length)] };
}

// The keypad's keys and what each types.
const TYPES = { Command5: '+', Command6: '-', Command7: '1', Command8: '2', Command9: '3', Command10: '4',
    Command11: '5', Command12: '6', Command13: '7', Command14: '8', Command15: '9', Command16: '0' };
const KEYS = ['0', '1', '5', '9', '+', '-', 'Enter', 'Backspace', 'Delete', 'Escape', 'Tab'];

// What the page shows of itself: the windows that take input, the closing screen, and the words of
// a run that failed. Windows closed at the end stay a moment, unseen and out of reach, before they
// leave the page.
const state = (page) => page.evaluate(() => {
    const windows = [...document.querySelectorAll('.window')];
    const left = windows.filter((w) => w.classList.contains('leaving'));
    const stage = document.getElementById('stage');
    const failed = document.getElementById('failed');
    return {
        failed: failed.hidden ? null : failed.innerText,
        open: windows.filter((w) => !w.inert && !left.includes(w)).map((w) => w.id),
        all: windows.filter((w) => !left.includes(w)).map((w) => w.id),
        ended: !document.getElementById('ended').hidden,
        stageShowsNothing: stage.hidden || (left.length === stage.children.length &&
            left.every((w) => getComputedStyle(w).opacity === '0' &&
                getComputedStyle(w).pointerEvents === 'none' && !w.id)),
    };
});

const countOf = async (page) => {
    const [line] = (await shown(page, DRILL, 'Picture8')).lines;
    return line === undefined ? null : Number(line.trim());
};

for (const seed of SEEDS) {
    test(`seed ${seed}: ${ACTIONS} random actions keep every rule`, async () => {
        const { context, page, trouble } = await openSite(shared.browser, shared.server);
        const random = generator(seed);
        // Whatever fails, a check or a wait that times out, names the seed, the last actions
        // (the one under way the last of them) and what the page shows.
        const steps = journal(page, trouble, { label: `seed ${seed}` });
        let typed = ''; // what the answer panel must show
        await steps.around(async () => {
            for (let n = 0; n < ACTIONS; ++n) {
                const before = await state(page);
                if (before.failed) {
                    assert.fail(`the run failed: ${before.failed}`);
                }
                if (before.ended) {
                    steps.step('again');
                    await page.locator('#again').click();
                    continue;
                }
                const top = before.open[0];
                const inDrill = top === DRILL;
                const countBefore = inDrill ? await countOf(page) : null;
                const roll = random.next();
                let action;
                if (roll < 0.45) {
                    const buttons = await page.locator(`#${top}`).evaluate((host) =>
                        [...host.shadowRoot.querySelectorAll('button[id]')].map((b) => b.id));
                    // The drill's 終了 and the menu's 終了する end the run: now and then only.
                    const chosen = random.pick(buttons.filter((b) => random.next() < 0.1 ||
                        !((top === DRILL && b === 'Command3') || (top === MENU && b === 'Command3'))));
                    action = `click ${top} ${chosen}`;
                    steps.step(action);
                    await page.locator(`#${top}`).locator(`[id="${chosen}"]`).click();
                    if (inDrill && chosen in TYPES) {
                        typed += TYPES[chosen];
                    } else if (inDrill && ['Command17', 'Command18', 'Command1', 'Command2'].includes(chosen)) {
                        typed = '';
                    }
                } else if (roll < 0.75) {
                    const key = random.pick(KEYS);
                    action = `key ${key}`;
                    steps.step(action);
                    await page.keyboard.press(key);
                    if (inDrill && /^[0-9+-]$/.test(key)) {
                        typed += key;
                    } else if (inDrill && (key === 'Backspace' || key === 'Delete')) {
                        typed = '';
                    }
                } else if (roll < 0.87) {
                    const ms = Math.floor(random.next() * 3000);
                    action = `wait ${ms} ms`;
                    steps.step(action);
                    await page.clock.runFor(ms);
                } else if (roll < 0.97) {
                    const size = { width: narrowest + Math.floor(random.next() * (1420 - narrowest)), height: 300 + Math.floor(random.next() * 700) };
                    action = `size ${size.width}x${size.height}`;
                    steps.step(action);
                    await page.setViewportSize(size);
                } else {
                    action = `close ${top}`;
                    steps.step(action);
                    await page.locator(`#${top}`).getByRole('button', { name: '閉じる' }).click();
                }

                // Settled: a window opening shows once its style sheet is in force, and only then
                // takes the focus and makes the menu under it inert.
                await page.waitForFunction(() => [...document.querySelectorAll('.window')]
                    .every((w) => w.style.visibility !== 'hidden'));
                const after = await state(page);
                if (after.failed) {
                    assert.fail(`the run failed: ${after.failed}`);
                }
                if (after.ended) {
                    if (!after.stageShowsNothing || after.all.length !== 0) {
                        assert.fail(`the closing screen over windows: ${JSON.stringify(after)}`);
                    }
                    continue;
                }
                if (after.open.length !== 1) {
                    assert.fail(`windows taking input: ${JSON.stringify(after.open)}`);
                }
                if (after.open[0] === DRILL && top !== DRILL) {
                    typed = ''; // a new visit starts afresh
                }
                if (after.open[0] === DRILL) {
                    const answer = (await shown(page, DRILL, 'Picture4')).lines;
                    if (JSON.stringify(answer) !== JSON.stringify(typed ? [typed] : [])) {
                        assert.fail(`the answer shows ${JSON.stringify(answer)}, typed ${JSON.stringify(typed)}`);
                    }
                    if (inDrill && top === DRILL) {
                        const count = await countOf(page);
                        const [verdict] = (await shown(page, DRILL, 'Picture5')).lines;
                        const checked = action === 'key Enter' || action === `click ${DRILL} Command4`;
                        const started = action === `click ${DRILL} Command18` || action === `click ${DRILL} Command1`;
                        const expected = started ? 0 : checked && verdict === '正解です' ? (countBefore ?? 0) + 1 : countBefore;
                        if (count !== expected) {
                            assert.fail(`the count is ${count}, expected ${expected}`);
                        }
                    }
                }
            }
        });
        assert.deepEqual(trouble, [], `seed ${seed}`);
        await context.close();
    });
}

