// Screenshots of a lesson's results for docs/teachers.md: a pupil's closing screen after a short
// run, with the pupil's number typed, and the teacher's page with a few pupils' codes pasted. Run
// by scripts/web-screenshots; never a test.
import { join } from 'node:path';
import { problemSum, typeOnKeypad } from './drill_moves.mjs';
import { click, launch, openSite, root, serve } from './kit.mjs';

const server = await serve();
const browser = await launch();
const codes = [];
// Each pupil: how many problems answered right at once, then one after the hint, one passed by.
for (const [pupil, right] of [[3, 3], [7, 2], [12, 4], [21, 1]]) {
    const { context, page } = await openSite(browser, server);
    await click(page, '初期メニュー', 'Command2');
    await click(page, 'Form1', 'Command1'); // 標準問題スタート
    for (let k = 0; k < right; ++k) {
        await typeOnKeypad(page, await problemSum(page));
        await click(page, 'Form1', 'Command4');
        await click(page, 'Form1', 'Command2');
    }
    await click(page, 'Form1', 'Command19'); // ヒント
    await typeOnKeypad(page, await problemSum(page));
    await click(page, 'Form1', 'Command4');
    await click(page, 'Form1', 'Command2');
    await click(page, 'Form1', 'Command2'); // on without an answer
    await page.clock.runFor(60_000 * (2 + right) + 17_000);
    await click(page, 'Form1', 'Command3'); // 終了
    await page.getByText('終了しました。').waitFor();
    await page.locator('#pupil').evaluate((field, number) => {
        field.value = number;
        field.dispatchEvent(new InputEvent('input', { bubbles: true }));
    }, String(pupil));
    await page.waitForFunction(() => document.getElementById('qr').dataset.code ===
        document.getElementById('code').textContent.replace(/ /g, ''));
    codes.push(await page.locator('#code').textContent());
    if (pupil === 12) {
        await page.screenshot({ path: join(root, 'docs', 'web-closing.png'), caret: 'initial' });
    }
    await context.close();
}

const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
const page = await context.newPage();
await page.goto(`${server.url}results.html`);
await page.locator('body[data-ready="true"]').waitFor({ state: 'attached' });
await page.locator('#many').fill(codes.join('\n'));
await page.getByRole('button', { name: '貼り付けたコードを加える' }).click();
await page.screenshot({ path: join(root, 'docs', 'web-results.png'), fullPage: true, caret: 'initial' });
await browser.close();
await server.close();
