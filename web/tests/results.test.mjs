// The teacher's page, fed with the codes pupils' closing screens show: typed one by one, or pasted
// many at once; the class's table and summary read back from the page, and its CSV.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pupilsCode } from './drill_moves.mjs';
import { engine, expectAccessible, launch, openSite, siteAndBrowser } from './kit.mjs';
import { writeCameraVideo } from './qr_pictures.mjs';

const shared = siteAndBrowser();

// The teacher's page, ready, with what it reports and every request it makes kept.
async function openResults(browser, server, { permissions = [] } = {}) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 900 }, acceptDownloads: true, permissions });
    const page = await context.newPage();
    const trouble = [];
    page.on('pageerror', (error) => trouble.push(error.message));
    page.on('request', (request) => {
        if (!request.url().startsWith(server.url)) {
            trouble.push(`outside request: ${request.url()}`);
        }
    });
    await page.goto(`${server.url}results.html`);
    await page.locator('body[data-ready="true"]').waitFor({ state: 'attached' });
    return { context, page, trouble };
}

const cameraSays = (page, words) => page.waitForFunction((expected) =>
    document.getElementById('camera-state').textContent === expected, words);

const rowsShown = (page) => page.evaluate(() => [...document.querySelectorAll('#rows tbody tr')]
    .map((row) => [...row.cells].map((cell) => cell.textContent)));

test('codes typed and pasted make the class table and its summary; a code that does not read says why', async () => {
    const pupil = await openSite(shared.browser, shared.server);
    const five = await pupilsCode(pupil.page, { right: true, pupil: '5' });
    const fiveAgain = await pupilsCode(pupil.page, { right: false, pupil: '5' });
    const noNumber = await pupilsCode(pupil.page, { right: true, pupil: '' });
    const three = await pupilsCode(pupil.page, { right: false, pupil: '3' });
    await pupil.context.close();

    const { context, page, trouble } = await openResults(shared.browser, shared.server);
    assert.equal(await page.locator('#count').textContent(), 'まだ結果がありません。');

    // One typed, in small letters as a teacher may type it, and Enter.
    await page.locator('#one').evaluate((field) => field.focus());
    await page.keyboard.type(five.toLowerCase());
    await page.keyboard.press('Enter');
    // The rest pasted from a form's answer sheet: one again, one mistyped, one of another program.
    const mistyped = `${noNumber.slice(0, 6)}${noNumber[6] === 'Z' ? 'Y' : 'Z'}${noNumber.slice(7)}`;
    await page.locator('#many').evaluate((area, text) => {
        area.value = text; // as a paste puts it
        area.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
    }, [five, fiveAgain, '', noNumber, mistyped, 'HELLO', three].join('\n'));
    await page.getByRole('button', { name: '貼り付けたコードを加える' }).click();

    assert.equal(await page.locator('#refused').textContent(),
        `「${mistyped}」は読めません：打ち間違いがあります。もう一度確かめてください。\n` +
        '「HELLO」は読めません：このプログラムのコードではありません。');
    assert.equal(await page.locator('#count').textContent(), '4 人分の結果');
    const plain = (code) => code.replace(/ /g, '');
    assert.deepEqual(await rowsShown(page), [
        ['3', '2', '0', '0', '1', '0 分 0 秒', plain(three)],
        ['5（番号が重なっています）', '1', '1', '0', '0', '0 分 0 秒', plain(five)],
        ['5（番号が重なっています）', '2', '0', '0', '1', '0 分 0 秒', plain(fiveAgain)],
        ['番号なし', '1', '1', '0', '0', '0 分 0 秒', plain(noNumber)],
    ]);
    // The problem left open at the end is not moved on from.
    assert.equal(await page.locator('#totals').textContent(),
        '問題 6 問 ／ 1 回目で正解 2 問 ／ ヒントを見て正解 0 問 ／ 次へ進んだ 2 問');
    const forms = await page.evaluate(() => [...document.querySelectorAll('#forms tbody tr')]
        .map((row) => [...row.cells].map((cell) => cell.textContent)));
    assert.deepEqual(forms.map(([form]) => form), ['+ n', '- n', '+(+ n)', '+(- n)', '-(+ n)', '-(- n)']);
    for (const [form, share, counted] of forms) {
        const [containing, right] = counted.match(/^(\d+) 問中 (\d+) 問$/).slice(1).map(Number);
        assert.equal(share, containing === 0 ? 'なし' : `${Math.round((100 * right) / containing)} %`, form);
    }
    // Two terms a problem, six problems: at least one form in each, none in more than six.
    const containing = forms.map(([, , counted]) => Number(counted.split(' ')[0]));
    assert.ok(containing.every((n) => n <= 6) && containing.reduce((a, b) => a + b) >= 6, String(containing));
    await expectAccessible(page);

    // The CSV as a download: only Chromium's driver hands over what the page downloads.
    if (engine === 'chromium') {
        const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'CSV で保存する' }).click()]);
        const csv = await readFile(await download.path(), 'utf8');
        assert.equal(csv.charCodeAt(0), 0xfeff); // a byte-order mark: Japanese opens as it is
        assert.deepEqual(csv.slice(1).trimEnd().split('\r\n').map((line) => line.split(',')), [
            ['出席番号', '問題', '1 回目で正解', 'ヒントを見て正解', '次へ進んだ', '秒', 'コード'],
            ['3', '2', '0', '0', '1', '0', plain(three)],
            ['5', '1', '1', '0', '0', '0', plain(five)],
            ['5', '2', '0', '0', '1', '0', plain(fiveAgain)],
            ['', '1', '1', '0', '0', '0', plain(noNumber)],
        ]);
    }
    // Nothing kept on the device.
    assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
    assert.deepEqual(trouble, []);
    await context.close();
});

test('without a camera the page says so, and a typed code still goes in', async () => {
    const { context, page, trouble } = await openResults(shared.browser, shared.server);
    await page.getByRole('button', { name: 'カメラで読む' }).click();
    await cameraSays(page, 'カメラが見つからないか、使えませんでした。コードを打つか貼り付けてください。');
    assert.equal(await page.locator('#camera').textContent(), 'カメラで読む');
    assert.equal(await page.locator('#camera-view').evaluate((view) => view.hidden), true);
    await page.locator('#one').evaluate((field) => field.focus());
    await page.keyboard.type('C000 0084 0011 0011 0000 00Q9');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('count').textContent === '1 人分の結果');
    await expectAccessible(page);
    assert.deepEqual(trouble, []);
    await context.close();
});

// Chromium's fake camera shows the closing screen's screenshot, as a teacher holds a pupil's
// device up to the laptop; the reader is the kept one, as Chromium on Linux has no detector.
test('a code held up to the camera is read into the class, once; refused the camera, the page says so', { skip: engine !== 'chromium' }, async () => {
    const folder = await mkdtemp(join(tmpdir(), 'card-drill-camera-'));
    const pupil = await openSite(shared.browser, shared.server);
    const code = await pupilsCode(pupil.page, { right: true, pupil: '12', shot: join(folder, 'closing.png') });
    await pupil.context.close();
    writeCameraVideo(join(folder, 'closing.png'), join(folder, 'closing.y4m'));
    const browser = await launch({ camera: join(folder, 'closing.y4m') });
    try {
        const refused = await openResults(browser, shared.server);
        await refused.page.getByRole('button', { name: 'カメラで読む' }).click();
        await cameraSays(refused.page, 'カメラを使うことが許可されませんでした。コードを打つか貼り付けてください。');
        assert.deepEqual(refused.trouble, []);
        await refused.context.close();

        const { context, page, trouble } = await openResults(browser, shared.server, { permissions: ['camera'] });
        await page.getByRole('button', { name: 'カメラで読む' }).click();
        await cameraSays(page, '読みました。1 人分の結果');
        assert.deepEqual(await rowsShown(page), [['12', '1', '1', '0', '0', '0 分 0 秒', code.replace(/ /g, '')]]);
        assert.equal(await page.locator('#camera').textContent(), 'カメラを止める');
        await expectAccessible(page);
        // Held up again, and typed as well: one pupil still.
        await page.locator('#one').evaluate((field, typed) => {
            field.value = typed;
        }, code);
        await page.getByRole('button', { name: '加える', exact: true }).click();
        assert.equal(await page.locator('#count').textContent(), '1 人分の結果');
        await page.getByRole('button', { name: 'カメラを止める' }).click();
        await page.waitForFunction(() => document.getElementById('camera-view').srcObject === null &&
            document.getElementById('camera').textContent === 'カメラで読む');
        assert.equal(await page.locator('#camera-view').evaluate((view) => view.hidden), true);
        assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
        assert.deepEqual(trouble, []);
        await context.close();
    } finally {
        await browser.close();
        await rm(folder, { recursive: true, force: true });
    }
});
