// The closing screen's record of the run, as a pupil and a teacher see it: the run in words, the
// pupil's number, and the code, which the QR code beside it reads as when a real decoder reads it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { problemSum, typeOnKeypad } from './drill_moves.mjs';
import { click, expectAccessible, openSite, siteAndBrowser } from './kit.mjs';
import { readQrIn } from './qr_pictures.mjs';

const MENU = '初期メニュー';
const DRILL = 'Form1';
const shared = siteAndBrowser();

// The code as it stands on the screen, and as Debian's zbarimg reads the QR code in a screenshot.
// Firefox's driver puts a style of its own into the page to take a screenshot, which the page's
// policy refuses: that refusal, reported while the screenshot is taken, is the driver's.
async function codes(page, trouble) {
    const shown = await page.locator('#code').textContent();
    const before = trouble.length;
    const png = await page.screenshot({ caret: 'initial' });
    const during = trouble.splice(before);
    trouble.push(...during.filter((said) => !/blocked an inline style \(style-src-elem\)/.test(said)));
    return { shown, read: readQrIn(png) };
}

// Waits until the QR code is drawn for the code on screen.
const qrDrawn = (page) => page.waitForFunction(() => {
    const canvas = document.getElementById('qr');
    const shown = document.getElementById('code').textContent.replace(/ /g, '');
    return !canvas.hidden && canvas.dataset.code === shown;
});

// The pupil's number typed over what the field holds, as a pupil does.
async function typePupil(page, text) {
    await page.locator('#pupil').evaluate((field) => {
        field.focus();
        field.select();
    });
    if (text === '') {
        await page.keyboard.press('Backspace');
    } else {
        await page.keyboard.type(text);
    }
    await qrDrawn(page);
}

const isShown = (page, selector) => page.locator(selector).evaluate((element) => element.checkVisibility());

describe('the closing screen', () => {
    test('shows the run in words and its code, which its QR code reads as', async () => {
        const { context, page, trouble, steps } = await openSite(shared.browser, shared.server);
        await steps.around(async () => {
            await click(page, MENU, 'Command2'); // 練習問題をする
            await click(page, DRILL, 'Command1'); // 標準問題スタート
            await typeOnKeypad(page, await problemSum(page));
            await click(page, DRILL, 'Command4'); // right the first time
            await click(page, DRILL, 'Command2'); // 次の問題を表示する
            await typeOnKeypad(page, 99); // no problem adds up to 99
            await click(page, DRILL, 'Command4');
            await click(page, DRILL, 'Command19'); // ヒント
            await click(page, DRILL, 'Command17'); // CLS（訂正）
            await typeOnKeypad(page, await problemSum(page));
            await click(page, DRILL, 'Command4'); // right with the hint
            await click(page, DRILL, 'Command2');
            await click(page, DRILL, 'Command2'); // on without an answer
            await page.clock.runFor(95_000);
            await click(page, DRILL, 'Command3'); // 終了
            await page.getByText('終了しました。').waitFor();
            await qrDrawn(page);

            assert.equal(await page.locator('#result-words').textContent(),
                '問題 4 問 ／ 1 回目で正解 1 問 ／ ヒントを見て正解 1 問 ／ 次へ進んだ 1 問 ／ 1 分 35 秒');
            const first = await codes(page, trouble);
            assert.match(first.shown, /^[0-9A-HJKMNP-TV-Z]{4}( [0-9A-HJKMNP-TV-Z]{4}){5}$/);
            assert.equal(first.read, first.shown.replace(/ /g, ''));
            // What a screen reader hears with the button the focus is on: the run, and the code a
            // character at a time.
            assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
            const described = await page.locator('#again').evaluate((button) => button.getAttribute('aria-describedby')
                .split(' ').map((id) => document.getElementById(id).textContent).join(' '));
            assert.equal(described, '終了しました このタブは閉じてかまいません ' +
                '問題 4 問 1 回目で正解 1 問 ヒントを見て正解 1 問 次へ進んだ 1 問 1 分 35 秒 ' +
                `先生に見せるコード ${[...first.read].join(' ')}`);
            await expectAccessible(page);

            // The pupil's number makes another code; none, or one out of range, the first again.
            await typePupil(page, '23');
            const numbered = await codes(page, trouble);
            assert.notEqual(numbered.shown, first.shown);
            assert.equal(numbered.read, numbered.shown.replace(/ /g, ''));
            // Full-width digits, as a Japanese input method commits them.
            await page.locator('#pupil').evaluate((field) => {
                field.value = '２３';
                field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromComposition' }));
            });
            await qrDrawn(page);
            assert.equal((await codes(page, trouble)).shown, numbered.shown);
            for (const text of ['0', '00', 'x', '']) { // at most two characters: 100 cannot be typed
                await typePupil(page, text);
                assert.equal((await codes(page, trouble)).shown, first.shown, text);
                assert.equal(await page.locator('#pupil-refused').textContent(),
                    text === '' ? '' : '出席番号は 1〜99 の数で入れてください。', text);
            }
            await expectAccessible(page);
            assert.deepEqual(trouble, []);
        });
        await context.close();
    });

    test('shows no code for a run with no problem, and a new run starts a new record', async () => {
        const { context, page, trouble } = await openSite(shared.browser, shared.server);
        await click(page, MENU, 'Command2');
        await click(page, DRILL, 'Command18'); // 基本問題スタート: one problem
        await click(page, DRILL, 'Command3');
        await page.getByText('終了しました。').waitFor();
        assert.equal(await isShown(page, '#result'), true);
        await page.getByRole('button', { name: 'メニューページに戻る' }).click();
        await page.locator(`#${MENU} #Command3`).waitFor();
        await click(page, MENU, 'Command3'); // 終了する, nothing practised in this run
        await page.getByText('終了しました。').waitFor();
        assert.equal(await isShown(page, '#result'), false);
        assert.equal(await page.locator('#again').getAttribute('aria-describedby'), 'ended-heard');
        assert.deepEqual(trouble, []);
        await context.close();
    });
});
