// A learner's moves in the drill, for the tests that need a problem answered: the problem read as a
// learner reads it, and an answer typed on the on-screen keypad.
import assert from 'node:assert/strict';
import { shown } from './kit.mjs';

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
