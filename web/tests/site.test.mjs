// The site as a school would host it: static files that ask for nothing beyond themselves, keep
// nothing on the device but the site itself for offline use, and are read by screen readers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { click, control, heard, openSite, siteAndBrowser } from './kit.mjs';

const shared = siteAndBrowser();

test('the page allows only itself, and a run breaks none of it', async () => {
    const { context, page, trouble } = await openSite(shared.browser, shared.server);
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    assert.match(policy, /default-src 'self'/);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*/);
    await page.evaluate(() => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation', (event) => window.violations.push(event.violatedDirective));
    });
    await click(page, '初期メニュー', 'Command2');
    await click(page, 'Form1', 'Command1');
    await page.keyboard.type('12');
    await page.keyboard.press('Enter');
    await page.clock.runFor(4000);
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    // Nothing kept: no cookie, no storage, no database.
    assert.deepEqual(await context.cookies(), []);
    assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
    assert.deepEqual(await page.evaluate(async () => (await indexedDB.databases()).length), 0);
    assert.deepEqual(trouble, []);
    await context.close();
});

test('once loaded, it works without a network, from its service worker', async () => {
    const context = await shared.browser.newContext({ viewport: { width: 792, height: 569 } });
    const page = await context.newPage();
    await page.goto(shared.server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload(); // the worker now answers the page's own requests
    await control(page, '初期メニュー', 'Command1').waitFor();
    const cacheNames = await page.evaluate(() => caches.keys());
    assert.equal(cacheNames.length, 1);
    await context.setOffline(true);
    await page.reload();
    await click(page, '初期メニュー', 'Command2');
    await click(page, 'Form1', 'Command18');
    const [problem] = JSON.parse(await control(page, 'Form1', 'Picture2(0)').getAttribute('data-lines'));
    assert.ok(problem.length > 0, 'no problem offline');
    await context.close();
});

test('it installs as an app: a manifest with the program\'s icon', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    const manifest = await (await page.request.get(`${shared.server.url}manifest.webmanifest`)).json();
    assert.equal(manifest.display, 'standalone');
    const sizes = manifest.icons.map((icon) => icon.sizes);
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
    for (const icon of manifest.icons) {
        const response = await page.request.get(`${shared.server.url}${icon.src}`);
        assert.equal(response.status(), 200, icon.src);
    }
    await context.close();
});

test('screen readers get names, and hear the problem, the verdict and the count change', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    await click(page, '初期メニュー', 'Command2');
    const drill = page.locator('#Form1');
    assert.equal(await drill.getByRole('dialog').getAttribute('aria-label'), '練習問題');
    assert.equal(await drill.getByRole('toolbar').getAttribute('aria-label'), '練習問題');
    for (const [name, label] of [['Picture2(0)', '問題の式'], ['Picture5', '答えを判定'], ['Picture8', '正答数']]) {
        const spoken = control(page, 'Form1', name).locator('.spoken');
        assert.match(await spoken.textContent(), new RegExp(`^${label}`), name);
    }
    // Each caption is heard once, in its panel's name: the caption itself is hidden from readers.
    for (const [label, caption] of [['Label2', '問題'], ['Label1', '解答欄'], ['Label5', '答えを判定'], ['Label4', '経過時間'], ['Label3', '正答数']]) {
        assert.equal(await control(page, 'Form1', label).textContent(), caption);
        assert.equal(await control(page, 'Form1', label).getAttribute('aria-hidden'), 'true', label);
    }
    // One live region tells what each input changed; the clock ticks unheard.
    const announcer = drill.locator('.announcer');
    assert.equal(await announcer.getAttribute('aria-live'), 'polite');
    assert.equal(await announcer.textContent(), '');
    await click(page, 'Form1', 'Command18');
    await page.waitForFunction(() => document.querySelector('#Form1').shadowRoot
        .querySelector('.announcer').textContent !== '');
    assert.match(await announcer.textContent(), /^問題 1 問題の式 (プラス|マイナス).* 正答数 0$/);
    assert.match(await control(page, 'Form1', 'Picture2(0)').locator('.spoken').textContent(), /^問題の式 (プラス|マイナス)/);
    // A second of the page's clock: the clock panel shows it, and nothing more is announced.
    await page.clock.runFor(1100);
    await page.waitForFunction(() => document.querySelector('#Form1').shadowRoot
        .querySelector('[id="Picture7"]').getAttribute('data-lines') !== '[]');
    assert.match(await announcer.textContent(), /^問題 1 /);
    // Every button is a real button named by its caption.
    await drill.getByRole('button', { name: '答え合わせ', exact: true }).click();
    await page.waitForFunction(() => /^答えを判定/.test(document.querySelector('#Form1').shadowRoot
        .querySelector('.announcer').textContent));
    assert.match(await announcer.textContent(), /^答えを判定 (正解です|間違いです)/);
    await context.close();
});

test('the focus shows: a mark at least 2 px wide on the focused button', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => {
        let at = document.activeElement;
        while (at && at.shadowRoot && at.shadowRoot.activeElement) {
            at = at.shadowRoot.activeElement;
        }
        const style = getComputedStyle(at);
        return { id: at.id, width: Number.parseFloat(style.outlineWidth), style: style.outlineStyle };
    });
    assert.equal(focused.id, 'Command2'); // after 考え方の説明を見る, which had the focus
    assert.ok(focused.width >= 2 && focused.style !== 'none', JSON.stringify(focused));
    await context.close();
});

test('a reader hears each input once: the problem alone, and a verdict announced again anew', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    await click(page, '初期メニュー', 'Command2');
    // One live region where the pupil is: nothing else is read out of turn.
    const live = await page.evaluate(() => [...document.querySelectorAll('.window:not([inert])')]
        .flatMap((w) => [...w.shadowRoot.querySelectorAll(
            '[aria-live], [role=status], [role=alert], [role=log], [role=timer], [role=marquee]')])
        .length);
    assert.equal(live, 1);
    // Every text the region is given, as a reader is given it.
    await page.evaluate(() => {
        const region = document.querySelector('#Form1').shadowRoot.querySelector('[aria-live]');
        window.given = [];
        new MutationObserver(() => window.given.push(region.textContent))
            .observe(region, { childList: true, characterData: true, subtree: true });
    });
    await click(page, 'Form1', 'Command18'); // 基本問題スタート
    await page.keyboard.type('99'); // never a sum of the drill's problems
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    const given = await page.evaluate(() => window.given);
    const announcer = given.map((text) => text.trim());
    assert.equal(announcer.length, 5, JSON.stringify(announcer));
    assert.match(announcer[0], /^問題 1 問題の式 (プラス|マイナス)[^、]* 正答数 0$/);
    assert.deepEqual(announcer.slice(1), ['解答欄 9', '解答欄 99',
        '答えを判定 間違いです 再入力せよ ヒント参照', '答えを判定 間違いです 再入力せよ ヒント参照']);
    assert.notEqual(given[3], given[4]); // the region changes, so the verdict is heard again
    // The terms are heard in the problem's panel only, never again on their own.
    for (let k = 1; k < 5; ++k) {
        assert.equal(await heard(page, 'Form1', `Picture2(${k})`), '');
    }
    await context.close();
});

// Where the focus is, through the windows' shadow roots: the window, the control, whether the
// engine shows it as focused from the keyboard, and the width of the mark drawn.
async function focused(page) {
    return page.evaluate(() => {
        let at = document.activeElement;
        let window = null;
        while (at && at.shadowRoot && at.shadowRoot.activeElement) {
            window = at.id;
            at = at.shadowRoot.activeElement;
        }
        const style = getComputedStyle(at);
        return {
            window,
            id: at.id || at.className,
            ring: at.matches(':focus-visible') && style.outlineStyle !== 'none' ? Number.parseFloat(style.outlineWidth) : 0,
        };
    });
}

// Each way into a window and out of it: the focus lands in the window with its mark shown when a
// key opened it, and comes back to the button that opened it when the window closes.
const ways = [
    {
        what: 'the drill opened with Enter, closed with ×',
        open: async (page) => { await page.keyboard.press('Tab'); await page.keyboard.press('Enter'); },
        lands: { window: 'Form1', id: 'Command2' },
        close: async (page) => page.locator('#Form1').locator('.close').click(),
        back: 'Command2',
    },
    {
        what: 'the explanation page opened with Enter, closed with Escape',
        open: async (page) => page.keyboard.press('Enter'),
        lands: { window: '説明ページ', id: 'Command1' },
        close: async (page) => page.keyboard.press('Escape'),
        back: 'Command1',
    },
    {
        what: 'the explanation page opened with Space, closed with its own button from the keyboard',
        open: async (page) => page.keyboard.press(' '),
        lands: { window: '説明ページ', id: 'Command1' },
        close: async (page) => {
            await page.locator('#説明ページ').locator('[id="Command9"]').evaluate((button) => button.focus());
            await page.keyboard.press('Enter');
        },
        back: 'Command1',
    },
    {
        what: 'the drill opened by a click, closed by a click on ×',
        open: async (page) => page.locator('#初期メニュー').locator('[id="Command2"]').click(),
        lands: { window: 'Form1', id: 'Command2' },
        close: async (page) => page.locator('#Form1').locator('.close').click(),
        back: 'Command2',
        pointer: true,
    },
];

for (const way of ways) {
    test(`focus: ${way.what}`, async () => {
        const { context, page } = await openSite(shared.browser, shared.server);
        await way.open(page);
        await page.locator(`#${way.lands.window}`).locator('.close').waitFor();
        await page.waitForFunction((name) => document.activeElement?.id === name, way.lands.window);
        const landed = await focused(page);
        assert.equal(landed.window, way.lands.window);
        assert.equal(landed.id, way.lands.id);
        if (!way.pointer) {
            assert.ok(landed.ring >= 2, `no focus mark on opening: ${JSON.stringify(landed)}`);
        }
        await way.close(page);
        await page.waitForFunction(() => document.activeElement?.id === '初期メニュー');
        const back = await focused(page);
        assert.deepEqual([back.window, back.id], ['初期メニュー', way.back]);
        await context.close();
    });
}
