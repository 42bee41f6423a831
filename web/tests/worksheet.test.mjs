// A teacher's printable sheet, read as printed: Chromium prints it to PDF, and the text read back
// from the PDF must hold the drill's problems, each answer the sum of its own printed terms, the
// answers from a new page, A4. One address is one sheet in two engines; the next number another.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { engine, expectAccessible, launch, siteAndBrowser } from './kit.mjs';

const shared = siteAndBrowser();
const printsToPdf = engine === 'chromium' ? false
    : `only Chromium's driver prints a page to PDF (${engine}'s is read from the page instead)`;

async function openSheet(browser, query, { width = 1000, height = 900 } = {}) {
    const context = await browser.newContext({ viewport: { width, height } });
    const page = await context.newPage();
    const trouble = [];
    page.on('pageerror', (error) => trouble.push(error.message));
    page.on('request', (request) => {
        if (!request.url().startsWith(shared.server.url)) {
            trouble.push(`outside request: ${request.url()}`);
        }
    });
    await page.goto(`${shared.server.url}worksheet.html${query}`);
    await page.locator('body[data-ready="true"]').waitFor({ state: 'attached' });
    return { context, page, trouble };
}

// The PDF's pages as text, in the layout they print in.
async function printed(page) {
    const folder = await mkdtemp(join(tmpdir(), 'card-drill-sheet-'));
    try {
        const pdf = join(folder, 'sheet.pdf');
        await writeFile(pdf, await page.pdf({ format: 'A4', printBackground: true }));
        const info = execFileSync('pdfinfo', [pdf]).toString();
        const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
        return { info, pages: text.split('\f').filter((p) => p.trim() !== '') };
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
}

// The drill's written forms of a term: a sign, then a digit or a signed digit in brackets.
const TERM = /[+-]\s*(?:\(\s*[+-]\s*\d\s*\)|\d)/g;
const valueOf = (term) => {
    const signs = term.match(/[+-]/g).map((sign) => (sign === '-' ? -1 : 1));
    return signs.reduce((a, b) => a * b, 1) * Number(term.match(/\d/)[0]);
};

// Each numbered problem of the problems' pages: its number, the page it is on, its terms.
function problemsOf(pages) {
    const found = [];
    pages.forEach((text, at) => {
        for (const line of text.split('\n')) {
            const row = line.match(/^\s*\((\d+)\)\s+(.*)＝\s*$/);
            if (row) {
                found.push({ number: Number(row[1]), page: at, terms: row[2].match(TERM) ?? [] });
            }
        }
    });
    return found;
}

for (const { kind, counts } of [{ kind: 'standard', counts: [2, 5] }, { kind: 'basic', counts: [2, 2] }]) {
    test(`a ${kind} sheet of 20 prints on A4: the problems, then the answers from a new page`, { skip: printsToPdf }, async () => {
        const { context, page, trouble } = await openSheet(shared.browser, `?kind=${kind}&count=20&sheet=17`);
        const { info, pages } = await printed(page);
        assert.match(info, /Page size:\s+59[45](\.\d+)? x 84[12](\.\d+)? pts \(A4\)/);
        assert.equal(pages.length, 2, pages.join('\n----\n'));
        assert.match(pages[0], /正の数・負の数の加法と減法/);
        assert.match(pages[0], new RegExp(kind === 'basic' ? '基本問題' : '標準問題'));
        assert.match(pages[0], /プリント番号 17/);
        assert.match(pages[0], /名前/);
        assert.match(pages[0], /日付/);
        assert.doesNotMatch(pages[0], /答え/);
        assert.match(pages[1].trim(), /^解答/);
        const problems = problemsOf([pages[0]]);
        assert.deepEqual(problems.map((p) => p.number), [...Array(20).keys()].map((k) => k + 1));
        const answers = [...pages[1].matchAll(/答え\s+(-?\d+)/g)].map((m) => Number(m[1]));
        assert.equal(answers.length, 20);
        problems.forEach((problem, k) => {
            assert.ok(problem.terms.length >= counts[0] && problem.terms.length <= counts[1],
                `(${problem.number}) ${problem.terms}`);
            const sum = problem.terms.map(valueOf).reduce((a, b) => a + b, 0);
            assert.equal(answers[k], sum, `(${problem.number}) ${problem.terms.join(' ')}`);
        });
        assert.deepEqual(trouble, []);
        await context.close();
    });
}

test('a sheet of 40 splits its problems 20 to a page, none across two, the answers after', { skip: printsToPdf }, async () => {
    const { context, page } = await openSheet(shared.browser, '?kind=standard&count=40&sheet=9999');
    const { pages } = await printed(page);
    const problems = problemsOf(pages);
    assert.deepEqual(problems.map((p) => p.number), [...Array(40).keys()].map((k) => k + 1));
    assert.deepEqual(problems.map((p) => p.page), [...Array(40).keys()].map((k) => (k < 20 ? 0 : 1)));
    const firstAnswers = pages.findIndex((text) => /^解答/.test(text.trim()));
    assert.equal(firstAnswers, 2);
    const answers = pages.slice(firstAnswers).join('\n').match(/答え\s+-?\d+/g);
    assert.equal(answers.length, 40);
    await context.close();
});

// The problems as the page shows them, in words as a screen reader is given them.
const heardProblems = (page) => page.evaluate(() =>
    [...document.querySelectorAll('.problems .item .spoken')].map((spoken) => spoken.textContent));

test('one address is one sheet in Chromium and Firefox, and the next number is another', { skip: printsToPdf }, async () => {
    const firefox = await launch({ as: 'firefox' });
    try {
        const seen = [];
        for (const [browser, query] of [[shared.browser, '?kind=standard&count=12&sheet=345'],
            [firefox, '?kind=standard&count=12&sheet=345'], [shared.browser, '?kind=standard&count=12&sheet=346']]) {
            const { context, page } = await openSheet(browser, query);
            seen.push(await heardProblems(page));
            await context.close();
        }
        assert.equal(seen[0].length, 12);
        assert.deepEqual(seen[1], seen[0]);
        assert.notDeepEqual(seen[2], seen[0]);
    } finally {
        await firefox.close();
    }
});

test('the form by keyboard: the address and the sheet follow it, every problem is heard in words', async () => {
    const { context, page, trouble } = await openSheet(shared.browser, '?kind=basic&count=3&sheet=8');
    assert.equal(await page.locator('#count').evaluate((field) => field.value), '3');
    assert.equal(await page.locator('#sheet').evaluate((field) => field.value), '8');
    await expectAccessible(page);
    await page.keyboard.press('Tab'); // the kind chosen
    await page.keyboard.press('Tab'); // the number of problems
    assert.equal(await page.evaluate(() => document.activeElement.id), 'count');
    await page.keyboard.press('ArrowUp'); // 4
    const address = new URL(await page.evaluate(() => location.href));
    assert.equal(address.searchParams.get('count'), '4');
    assert.equal(address.searchParams.get('kind'), 'basic');
    const heard = await heardProblems(page);
    assert.equal(heard.length, 4);
    for (const [k, words] of heard.entries()) {
        // Signs and operations in words, as the drill's problem is heard: no sign by its symbol.
        assert.match(words, new RegExp(`^問題 ${k + 1} ((プラス|マイナス|たす|ひく|\\d) ?)+$`));
        assert.match(words, /(たす|ひく)/);
    }
    // Nothing kept on the device and nothing sent anywhere.
    assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
    assert.deepEqual(trouble, []);
    await context.close();
});

test('an address out of range offers a sheet within it', async () => {
    const { context, page } = await openSheet(shared.browser, '?kind=nosuch&count=99&sheet=0');
    assert.equal(await page.locator('#count').evaluate((field) => field.value), '20');
    const sheet = Number(await page.locator('#sheet').evaluate((field) => field.value));
    assert.ok(sheet >= 1 && sheet <= 9999, String(sheet));
    assert.equal((await heardProblems(page)).length, 20);
    // Each field says its range, keeps to it by its arrows, and a number past it is refused.
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('label[for]')].map((label) => label.textContent)),
        ['問題の数（1〜40）', 'プリント番号（1〜9999）']);
    const typeCount = async (text) => {
        await page.locator('#count').evaluate((field) => field.focus());
        await page.keyboard.press('End');
        for (let k = 0; k < 4; k += 1) {
            await page.keyboard.press('Backspace');
        }
        await page.keyboard.type(text);
    };
    await typeCount('40');
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.locator('#count').evaluate((field) => field.value), '40');
    await typeCount('41');
    assert.equal(await page.locator('#refused').textContent(),
        '問題の数は 1〜40、プリント番号は 1〜9999 の整数で入れてください。');
    await context.close();
});
