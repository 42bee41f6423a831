// A learner's moves in the drill, for the tests that need a problem answered: the problem read as a
// learner reads it, an answer typed on the on-screen keypad, and a short run ended with its code.
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { click, shown } from './kit.mjs';

const MENU = '初期メニュー';
const DRILL = 'Form1';

// The value of a written term, read as a learner reads it: the sign outside the bracket applied
// to the sign inside.
export function termValue(written) {
    const plain = written.replace(/\s/g, '');
    const match = /^([+-])(?:\(([+-])(\d)\)|(\d))$/.exec(plain);
    assert.ok(match, `a term the learner cannot read: "${written}"`);
    const outer = match[1] === '-' ? -1 : 1;
    const inner = match[2] === '-' ? -1 : 1;
    return outer * inner * Number(match[3] ?? match[4]);
}

export async function problemSum(page) {
    let sum = 0;
    for (let j = 0; j < 5; ++j) {
        const [written] = (await shown(page, DRILL, `Picture2(${j})`)).lines;
        if (written) {
            sum += termValue(written);
        }
    }
    return sum;
}

// Types an answer on the on-screen keypad, each key found by the name a screen reader hears: the
// signs in words, a digit by its caption and then its key on the keyboard.
export async function typeOnKeypad(page, answer) {
    const names = { '+': /^プラス$/, '-': /^マイナス$/, '1': /^１ キーボードでは 1 キー$/ };
    for (const character of String(answer)) {
        const name = names[character] ?? new RegExp(`^${character} キーボードでは ${character} キー$`);
        await page.locator(`#${DRILL}`).getByRole('button', { name }).click();
    }
}

// A pupil's run: a basic problem answered right at once, or passed by for a second one left open;
// the code the closing screen then shows for the pupil's number (none for ''), and, asked for,
// the closing screen as a screenshot once its QR code shows that code.
export async function pupilsCode(page, { right, pupil, shot = null }) {
    await click(page, MENU, 'Command2');
    await click(page, DRILL, 'Command18'); // 基本問題スタート
    if (right) {
        await typeOnKeypad(page, await problemSum(page));
        await click(page, DRILL, 'Command4');
    } else {
        await click(page, DRILL, 'Command2'); // on without an answer
    }
    await click(page, DRILL, 'Command3'); // 終了
    await page.getByText('終了しました。').waitFor();
    await page.locator('#pupil').evaluate((field, number) => {
        field.value = number;
        field.dispatchEvent(new InputEvent('input', { bubbles: true }));
    }, pupil);
    const code = await page.locator('#code').textContent();
    if (shot) {
        await page.waitForFunction((shown) => document.getElementById('qr').dataset.code === shown.replace(/ /g, ''), code);
        await writeFile(shot, await page.screenshot({ caret: 'initial' }));
    }
    await page.getByRole('button', { name: 'メニューページに戻る' }).click();
    await page.locator(`#${MENU} #Command2`).waitFor();
    return code;
}
