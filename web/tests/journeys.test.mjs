// The learner's journeys through the site in a real browser, with real clicks and keys, read back
// from the page. Expectations are the program's texts as the learner reads them.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { problemSum, termValue, typeOnKeypad } from './drill_moves.mjs';
import { click, control, engine, heard, openSite, serve, shown, siteAndBrowser } from './kit.mjs';

const MENU = '初期メニュー';
const DRILL = 'Form1';
const PAGE = '説明ページ';

const closeBox = (page, window) =>
    page.locator(`#${window}`).getByRole('button', { name: '閉じる' }).click();

const shared = siteAndBrowser();

describe('the menu', () => {
    test('loads with no error, shows nothing for two seconds, then three cards and their sum', async () => {
        const { context, page, trouble } = await openSite(shared.browser, shared.server);
        for (const place of ['Picture3', 'Picture4', 'Picture5']) {
            assert.equal((await shown(page, MENU, place)).card, '');
        }
        await page.clock.runFor(1999);
        assert.deepEqual((await shown(page, MENU, 'Picture6(3)')).lines, []);
        await page.clock.runFor(1);
        const values = [];
        for (let j = 0; j < 3; ++j) {
            const [text] = (await shown(page, MENU, `Picture6(${j})`)).lines;
            assert.match(text, /^(\+ [0-5]|-[1-5])$/);
            values.push(Number(text.replace(/\s/g, '')));
            const card = (await shown(page, MENU, `Picture${j + 3}`)).card;
            const value = values[j];
            assert.equal(card, value === 0 ? 'joker' : `${value < 0 ? 'minus' : 'plus'}${Math.abs(value)}`);
        }
        assert.deepEqual((await shown(page, MENU, 'Picture6(3)')).lines, ['＝']);
        const sum = values.reduce((a, b) => a + b, 0);
        assert.deepEqual((await shown(page, MENU, 'Picture6(4)')).lines, [sum < 0 ? `${sum}` : ` ${sum}`]);
        assert.deepEqual(trouble, []);
        await context.close();
    });
});

describe('the menu started again', () => {
    // What the demonstration shows: its three cards and their sum.
    const cardsShown = async (page) => JSON.stringify(await Promise.all(
        ['Picture3', 'Picture4', 'Picture5', 'Picture6(4)'].map((place) => shown(page, MENU, place))));

    test('back from the closing screen, the cards change once every two seconds, counted from the new start', async () => {
        const { context, page, trouble, steps } = await openSite(shared.browser, shared.server);
        await steps.around(async () => {
            // Ended a second before the first menu's next change: a demonstration of the menu
            // before would change the cards between the new one's changes.
            steps.step('3 s');
            await page.clock.runFor(3000);
            await click(page, MENU, 'Command3'); // 終了する
            steps.step('again');
            await page.getByRole('button', { name: 'メニューページに戻る' }).click();
            await control(page, MENU, 'Command1').waitFor();
            let before = await cardsShown(page);
            const changedAt = [];
            for (let ms = 500; ms <= 8000; ms += 500) {
                steps.step(`${ms} ms`);
                await page.clock.runFor(500);
                const now = await cardsShown(page);
                if (now !== before) {
                    changedAt.push(ms);
                }
                before = now;
            }
            // (Three cards drawn again can all be the same as before, one time in 1331.)
            assert.ok(changedAt.length >= 3, `the cards changed at ${changedAt} ms only`);
            assert.deepEqual(changedAt.filter((ms) => ms % 2000 !== 0), [], `the cards changed at ${changedAt} ms`);
            assert.deepEqual(trouble, []);
        });
        await context.close();
    });
});

describe('a window opened before the windows\' style sheet has come', () => {
    // As on a slow network, where the pupil presses 練習問題をする by the keyboard as soon as the
    // menu stands: the windows' style sheet comes long after.
    test('stands unseen until it has come, then shows placed and fitted, and takes the focus only then', async () => {
        const captionWidths = (drill) => drill.evaluate((host) =>
            [...host.shadowRoot.querySelectorAll('.caption')].map((c) => Math.round(c.getBoundingClientRect().width * 2) / 2));
        // The drill of a page that had its style sheet all along (one page at a time: WebKit's
        // driver has one window).
        const { context: usual, page: asUsual } = await openSite(shared.browser, shared.server);
        await click(asUsual, MENU, 'Command2');
        const fitted = await captionWidths(asUsual.locator(`#${DRILL}`));
        await usual.close();

        const server = await serve();
        const releaseSheet = server.hold('/window.css');
        const { context, page, trouble, steps } = await openSite(shared.browser, server);
        const drillShows = (drill) => drill.evaluate((host) =>
            [...host.shadowRoot.querySelectorAll('[id]')].filter((e) => getComputedStyle(e).visibility !== 'hidden').map((e) => e.id));
        const focused = () => page.evaluate(() => {
            let at = document.activeElement;
            while (at?.shadowRoot?.activeElement) {
                at = at.shadowRoot.activeElement;
            }
            return `${at.getRootNode().host?.id ?? 'page'} ${at.id || at.localName}`;
        });
        try {
            await steps.around(async () => {
                steps.step('Tab');
                await page.keyboard.press('Tab');
                assert.equal(await focused(), `${MENU} Command2`);
                steps.step('Enter');
                await page.keyboard.press('Enter'); // 練習問題をする
                const drill = page.locator(`#${DRILL}`);
                await drill.waitFor({ state: 'attached' });
                assert.deepEqual(await drillShows(drill), [], 'the drill shows before its style sheet has come');
                // Until the drill can take the focus, the menu keeps it, and a screen reader with it.
                assert.equal(await focused(), `${MENU} Command2`);
                assert.equal(await page.locator(`#${MENU}`).evaluate((menu) => menu.inert), false);
                steps.step('the style sheet comes');
                releaseSheet();
                await page.waitForFunction(() => document.getElementById('Form1')?.shadowRoot.activeElement?.id === 'Command2');
                assert.equal(await page.locator(`#${MENU}`).evaluate((menu) => menu.inert), true);
                assert.ok((await drillShows(drill)).includes('Command18'), 'the drill never showed');
                assert.deepEqual(await captionWidths(drill), fitted, 'the captions are fitted otherwise');
                assert.deepEqual(trouble, []);
            });
        } finally {
            releaseSheet();
            await context.close();
            await server.close();
        }
    });
});

describe('the drill', () => {
    const journeys = [
        {
            what: 'basic start, a wrong answer, then the right one',
            start: 'Command18', // 基本問題スタート
            terms: 2,
            steps: async (page, sum) => {
                await typeOnKeypad(page, sum + 1);
                await click(page, DRILL, 'Command4');
                assert.deepEqual((await shown(page, DRILL, 'Picture5')).lines,
                    ['間違いです。', '再入力せよ（ヒント参照）。']);
                assert.deepEqual((await shown(page, DRILL, 'Picture8')).lines, [' 0 ']);
                await click(page, DRILL, 'Command17'); // CLS（訂正）
                assert.deepEqual((await shown(page, DRILL, 'Picture4')).lines, []);
                assert.deepEqual((await shown(page, DRILL, 'Picture5')).lines, []);
                await typeOnKeypad(page, sum);
                await click(page, DRILL, 'Command4');
                assert.deepEqual((await shown(page, DRILL, 'Picture5')).lines,
                    ['正解です', '次の問題に挑戦しよう！']);
                assert.deepEqual((await shown(page, DRILL, 'Picture8')).lines, [' 1 ']);
                assert.equal(await heard(page, DRILL, 'Picture8'), '正答数 1');
            },
        },
        {
            what: 'standard start, the hint, the next problem',
            start: 'Command1', // 標準問題スタート
            terms: null,
            steps: async (page) => {
                await click(page, DRILL, 'Command19'); // ヒント
                for (let k = 0; k < 2; ++k) {
                    const [written] = (await shown(page, DRILL, `Picture2(${k})`)).lines;
                    const value = termValue(written);
                    const [cell] = (await shown(page, DRILL, `Picture${9 + k}`)).lines;
                    assert.equal(cell, value < 0 ? `${value}` : `+ ${value}`);
                }
                assert.deepEqual((await shown(page, DRILL, 'Picture14')).lines, ['赤字、黒字を集めて合わせる']);
                await click(page, DRILL, 'Command2'); // 次の問題を表示する
                assert.deepEqual((await shown(page, DRILL, 'Picture6')).lines, [' 2 ']);
                assert.deepEqual((await shown(page, DRILL, 'Picture14')).lines, []);
                assert.deepEqual((await shown(page, DRILL, 'Picture9')).lines, []);
            },
        },
        {
            what: 'the keyboard types, corrects and checks, once a press',
            start: 'Command18',
            terms: 2,
            steps: async (page, sum) => {
                await page.keyboard.type('99');
                await page.keyboard.press('Backspace');
                assert.deepEqual((await shown(page, DRILL, 'Picture4')).lines, []);
                await page.keyboard.type(String(sum));
                assert.deepEqual((await shown(page, DRILL, 'Picture4')).lines, [String(sum)]);
                // Held down, Enter checks once: the repeats the system sends are not presses.
                await page.keyboard.down('Enter');
                await page.keyboard.down('Enter');
                await page.keyboard.down('Enter');
                await page.keyboard.up('Enter');
                assert.deepEqual((await shown(page, DRILL, 'Picture8')).lines, [' 1 ']);
                await page.keyboard.press('Enter'); // a second press is a second check
                assert.deepEqual((await shown(page, DRILL, 'Picture8')).lines, [' 2 ']);
                await page.keyboard.press('Escape'); // would lose the run: the drill stays
                assert.equal(await control(page, DRILL, 'Picture8').count(), 1);
            },
        },
        {
            what: 'a "+" let go after Shift, as most people type, types every time',
            // Firefox's WebDriver BiDi lets go of a key only by the text it pressed, and drops the
            // release of "=" after a "+": the key then stays held for it, where a keyboard's would not.
            skip: engine === 'firefox' && 'the driver cannot let go of a "+" as "="',
            start: 'Command18',
            terms: 2,
            steps: async (page) => {
                for (const digit of ['3', '4']) {
                    await page.keyboard.down('Shift');
                    await page.keyboard.down('Equal'); // "+" on a US keyboard
                    await page.keyboard.up('Shift');
                    await page.keyboard.up('Equal'); // let go, it says "="
                    await page.keyboard.press(digit);
                }
                assert.deepEqual((await shown(page, DRILL, 'Picture4')).lines, ['+3+4']);
            },
        },
    ];
    for (const journey of journeys) {
        test(journey.what, { skip: journey.skip }, async () => {
            const { context, page, trouble, steps } = await openSite(shared.browser, shared.server);
            await steps.around(async () => {
                await click(page, MENU, 'Command2'); // 練習問題をする
                assert.equal(await control(page, DRILL, 'Command2').evaluate((b) => b.matches(':focus')), true);
                await click(page, DRILL, journey.start);
                assert.deepEqual((await shown(page, DRILL, 'Picture6')).lines, [' 1 ']);
                assert.deepEqual((await shown(page, DRILL, 'Picture8')).lines, [' 0 ']);
                let terms = 0;
                for (let j = 0; j < 5; ++j) {
                    terms += (await shown(page, DRILL, `Picture2(${j})`)).lines[0] ? 1 : 0;
                }
                if (journey.terms) {
                    assert.equal(terms, journey.terms);
                } else {
                    assert.ok(terms >= 2 && terms <= 5);
                }
                await journey.steps(page, await problemSum(page));
                assert.deepEqual(trouble, []);
            });
            await context.close();
        });
    }

    test('the clock shows the minutes and seconds since the start, every second', async () => {
        const { context, page } = await openSite(shared.browser, shared.server);
        await click(page, MENU, 'Command2');
        await page.clock.runFor(3000);
        assert.deepEqual((await shown(page, DRILL, 'Picture7')).lines, []); // no run yet
        await click(page, DRILL, 'Command18');
        await page.clock.runFor(65000);
        assert.deepEqual((await shown(page, DRILL, 'Picture7')).lines, [' 1分 5秒']);
        await context.close();
    });

    test('the close box returns to the menu, and the next visit starts afresh', async () => {
        const { context, page } = await openSite(shared.browser, shared.server);
        await click(page, MENU, 'Command2');
        await click(page, DRILL, 'Command18');
        await page.locator(`#${DRILL}`).getByRole('button', { name: '閉じる' }).click();
        assert.equal(await control(page, DRILL, 'Command2').count(), 0);
        assert.equal(await page.locator(`#${MENU}`).evaluate((menu) => menu.inert), false);
        await click(page, MENU, 'Command2');
        assert.deepEqual((await shown(page, DRILL, 'Picture6')).lines, []);
        assert.deepEqual((await shown(page, DRILL, 'Picture8')).lines, []);
        await context.close();
    });

    test('終了 ends the run and says so, with the way back to the menu', async () => {
        const { context, page } = await openSite(shared.browser, shared.server);
        await click(page, MENU, 'Command2');
        await click(page, DRILL, 'Command3'); // 終了
        await page.getByText('終了しました。').waitFor();
        assert.equal(await page.locator(`#${MENU}`).count(), 0);
        await page.getByRole('button', { name: 'メニューページに戻る' }).click();
        await control(page, MENU, 'Command1').waitFor();
        await context.close();
    });
});

describe('every way out of a window', () => {
    // The menu's own ways out end the run with the closing screen and its way back; the
    // explanation page's close box returns to the menu. (The drill's are in the drill's journeys.)
    const ways = [
        { what: "the menu's 終了する", window: MENU, leave: (page) => click(page, MENU, 'Command3'), ends: true },
        { what: "the menu's close box", window: MENU, leave: (page) => closeBox(page, MENU), ends: true },
        { what: "the explanation page's close box", window: PAGE, leave: (page) => closeBox(page, PAGE), ends: false },
    ];
    for (const way of ways) {
        test(way.what, async () => {
            const { context, page, trouble, steps } = await openSite(shared.browser, shared.server);
            await steps.around(async () => {
                if (way.window === PAGE) {
                    await click(page, MENU, 'Command1');
                }
                await way.leave(page);
                assert.equal(await page.locator(`#${way.window}`).count(), 0);
                if (way.ends) {
                    await page.getByText('終了しました。').waitFor();
                    assert.equal(await page.locator('#again').evaluate((b) => b === document.activeElement), true);
                    await page.getByRole('button', { name: 'メニューページに戻る' }).click();
                } else {
                    assert.equal(await page.locator(`#${MENU}`).evaluate((menu) => menu.inert), false);
                }
                await control(page, MENU, 'Command1').waitFor();
                assert.deepEqual(trouble, []);
            });
            await context.close();
        });
    }
});

describe('the explanation page', () => {
    test('an example shows its expression, explanation, rewriting and cards; Escape returns', async () => {
        const { context, page, trouble } = await openSite(shared.browser, shared.server);
        await click(page, MENU, 'Command1'); // 考え方の説明を見る
        await click(page, PAGE, 'Command7'); // （負の数）ー（正の数）
        assert.deepEqual((await shown(page, PAGE, 'Picture1')).lines, ['(－３)－(＋５)']);
        assert.deepEqual((await shown(page, PAGE, 'Picture2')).lines,
            ['＜説明＞', '　＋　の記号は省略できます。', '　－（＋　は　－と考えましょう。']);
        assert.deepEqual((await shown(page, PAGE, 'Picture3')).lines, ['＝　－３　－５']);
        assert.equal((await shown(page, PAGE, 'Picture4')).card, 'minus3');
        assert.equal((await shown(page, PAGE, 'Picture5')).card, 'minus5');
        assert.equal(await heard(page, PAGE, 'Picture5'), 'ハートの5 マイナス5');
        await page.keyboard.press('Escape');
        assert.equal(await control(page, PAGE, 'Command7').count(), 0);
        await click(page, MENU, 'Command1');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter'); // Enter presses the focused button
        assert.deepEqual((await shown(page, PAGE, 'Picture1')).lines, ['(＋３)＋(－５)']);
        await click(page, PAGE, 'Command9'); // メニューページに戻る
        assert.equal(await control(page, PAGE, 'Command9').count(), 0);
        assert.deepEqual(trouble, []);
        await context.close();
    });
});
