// The site as a school hosts and updates it, on a real static server that sends cache headers:
// each build's offline copy is its own and whole, a new build arrives at the start of the menu,
// and a start that fails says so in words. The service worker's part needs a driver that can take
// the network away (Chromium and Firefox); the failures are the server's doing and run in WebKit too.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFile, cp, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { createHash } from 'node:crypto';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumArgs, chromiumPath, engine, expectAccessible, journal, launch, programStarted, root, serve, site } from './kit.mjs';

const workerEngines = ['chromium', 'firefox'];
// In WebKit the test's server puts its clock into the page, which then no longer matches the
// build's digest (the worker rightly keeps no copy of it), and classic WebDriver cannot take the
// network away.
const skipWorker = workerEngines.includes(engine) ? false
    : 'the page served to WebKit carries the test\'s clock, and its driver cannot go offline';

let browser;
let scratch;
before(async () => {
    browser = await launch();
    scratch = await mkdtemp(join(tmpdir(), 'card-drill-hosting-'));
});
after(async () => {
    await browser.close();
    await rm(scratch, { recursive: true, force: true });
});

// Another build of the site, as a later release would be: its page and its script differ, and its
// worker lists the new files with their digests, as the build writes it.
async function buildNamed(mark) {
    const folder = join(scratch, mark);
    await cp(site, folder, { recursive: true });
    const index = join(folder, 'index.html');
    const page = await readFile(index, 'utf8');
    await writeFile(index,
        page.replace('<head>', `<head>\n<meta name="card-drill-test-build" content="${mark}">`));
    await appendFile(join(folder, 'face.js'), `// ${mark}\n`);
    execFileSync('python3', [join(root, 'web', 'write_worker.py'), folder, join(root, 'web', 'site', 'sw.js')]);
    return folder;
}

// Every file of a folder with the digest of its bytes.
async function digests(folder) {
    const found = {};
    for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
        if (entry.isFile()) {
            const path = join(entry.parentPath ?? entry.path, entry.name);
            found[relative(folder, path)] = createHash('sha256').update(await readFile(path)).digest('hex');
        }
    }
    return found;
}

async function openPage(url, { viewport = { width: 900, height: 700 } } = {}) {
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    await page.goto(url);
    return { context, page };
}

// The menu stands with the program started behind it.
const menuStands = async (page) => {
    await page.locator('#初期メニュー').locator('[id="Command1"]').waitFor();
    await programStarted(page);
};
const buildOf = (page) => page.evaluate(() =>
    document.querySelector('meta[name="card-drill-test-build"]')?.content ?? 'built');

// Loaded once and kept: the worker has the copy, and the page is in its hands.
async function loadAndKeep(page) {
    await menuStands(page);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await page.reload();
    await menuStands(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'not served by its worker');
}

// What the page is given for every file of the build, read through its worker: the digest of each.
async function servedDigests(page, files) {
    return page.evaluate(async (paths) => {
        const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
        const seen = {};
        for (const path of paths) {
            const response = await fetch(path);
            seen[path] = response.ok ? hex(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()))
                : `HTTP ${response.status}`;
        }
        return seen;
    }, files);
}

// The worker asked to look for a new build now, as a navigation does; resolves with how the new
// worker's install ended ('installed' or 'redundant'), or 'none' where there was nothing new.
const lookForUpdate = (page) => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing;
    if (!worker) {
        return registration.waiting ? 'installed' : 'none';
    }
    return new Promise((resolve) => worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' || worker.state === 'redundant') {
            resolve(worker.state);
        }
    }));
});

async function problemShows(page) {
    await page.locator('#初期メニュー').locator('[id="Command2"]').click();
    await page.locator('#Form1').locator('[id="Command1"]').click(); // 標準問題スタート
    const lines = await page.locator('#Form1').locator('[id="Picture2(0)"]').getAttribute('data-lines');
    assert.ok(JSON.parse(lines).length > 0, 'no problem shown');
}

// A build loaded and kept under max-age=600, then another put in its place on the host: the page
// is still the first's, and the browser holds the first's files.
async function keptThenReplaced(firstMark, nextMark, { tamper = null } = {}) {
    const first = await buildNamed(firstMark);
    const next = await buildNamed(nextMark);
    if (tamper) {
        await tamper(next);
    }
    const server = await serve({ mounts: { '/': first }, headers: { 'Cache-Control': 'max-age=600' } });
    const { context, page } = await openPage(server.url);
    await loadAndKeep(page);
    server.host.mounts['/'] = next;
    const done = async () => {
        await context.close();
        await server.close();
    };
    return { first, next, context, page, done };
}

// The teacher's camera reader and its licence: a pupil's device does not keep them.
const teachersCameraReader = ['qr_reader.js', 'LICENSE-jsqr.txt'];

// Offline, every file the page is given is that build's, to the byte; the camera reader is not
// there.
async function expectWholeOffline(context, page, folder) {
    await context.setOffline(true);
    await page.reload();
    await menuStands(page);
    const wanted = await digests(folder);
    const files = Object.keys(wanted).filter((path) => path !== 'sw.js' && !teachersCameraReader.includes(path));
    const served = await servedDigests(page, files);
    assert.deepEqual(files.filter((path) => served[path] !== wanted[path]), [], 'served offline from another build');
    assert.deepEqual(await page.evaluate((paths) => Promise.all(paths.map((path) => fetch(path).then(() => 'kept', () => 'not kept'))),
        teachersCameraReader), teachersCameraReader.map(() => 'not kept'));
    await problemShows(page);
}

test('two builds on one origin both open offline, each from its own copy', { skip: skipWorker, timeout: 120_000 }, async () => {
    const older = await buildNamed('older');
    const newer = await buildNamed('newer');
    // Nothing kept by the browser's HTTP cache: only the workers' copies can answer offline.
    const server = await serve({ mounts: { '/a/': older, '/b/': newer }, headers: { 'Cache-Control': 'no-store' } });
    const { context, page } = await openPage(`${server.url}a/`);
    try {
        await loadAndKeep(page);
        await page.goto(`${server.url}b/`);
        await loadAndKeep(page);
        await context.setOffline(true);
        for (const [path, mark] of [['a/', 'older'], ['b/', 'newer']]) {
            await page.goto(`${server.url}${path}`);
            await menuStands(page);
            assert.equal(await buildOf(page), mark, path);
            await problemShows(page);
        }
        const names = await page.evaluate(() => caches.keys());
        assert.equal(names.length, 2, JSON.stringify(names));
    } finally {
        await context.close();
        await server.close();
    }
});

test('a new build put in place under max-age=600 arrives whole, at the next start of the menu', { skip: skipWorker, timeout: 120_000 }, async () => {
    const { next, context, page, done } = await keptThenReplaced('first', 'second');
    try {
        assert.equal(await lookForUpdate(page), 'installed');
        // The pupil goes on in the build they started in, and is told what comes.
        assert.equal(await buildOf(page), 'first');
        await page.locator('#update').waitFor();
        assert.match(await page.locator('#update').textContent(), /^新しい版があります。/);
        await problemShows(page);
        // 終了 in the drill, then back to the menu: the new build takes over there.
        await page.locator('#Form1').locator('[id="Command3"]').click();
        await page.locator('#again').click();
        await page.waitForFunction(() =>
            document.querySelector('meta[name="card-drill-test-build"]')?.content === 'second');
        await menuStands(page);
        await expectWholeOffline(context, page, next);
    } finally {
        await done();
    }
});

test('a file changed on the host mid-update leaves the old copy whole and in use', { skip: skipWorker, timeout: 120_000 }, async () => {
    const changedAfterTheBuild = (folder) => appendFile(join(folder, 'face.js'), '// changed after the build\n');
    const { first, context, page, done } = await keptThenReplaced('kept', 'torn', { tamper: changedAfterTheBuild });
    try {
        assert.equal(await lookForUpdate(page), 'redundant');
        assert.equal(await page.locator('#update').textContent(), '');
        await expectWholeOffline(context, page, first);
        assert.equal(await buildOf(page), 'kept');
    } finally {
        await done();
    }
});

// In Chromium the worker's static routes answer the site's own address and every file of the build
// from its copy, without the worker: a page opened while the worker is stopped, or stopping so
// that a new build can take over, never waits for it to start again. What answered each request
// is Chromium's own record of it.
test('a load with the worker stopped is answered whole from the copy, by Chromium\'s static routes', {
    skip: engine !== 'chromium' && 'the static routes are Chromium\'s', timeout: 120_000,
}, async () => {
    const server = await serve({ headers: { 'Cache-Control': 'max-age=600' } });
    const { context, page } = await openPage(server.url);
    try {
        await loadAndKeep(page);
        const devtools = await context.newCDPSession(page);
        await devtools.send('Network.enable');
        const answeredBy = {};
        devtools.on('Network.responseReceived', ({ response }) => {
            if (response.url.startsWith(server.url)) {
                answeredBy[new URL(response.url).pathname] = response.serviceWorkerRouterInfo?.actualSourceType ?? 'the worker or the network';
            }
        });
        await devtools.send('ServiceWorker.enable');
        await devtools.send('ServiceWorker.stopAllWorkers');
        await page.goto(server.url);
        await menuStands(page);
        await page.waitForFunction(() => [...document.images].every((image) => image.complete));
        assert.ok('/' in answeredBy && '/card-drill.wasm' in answeredBy && '/cards/joker.svg' in answeredBy, JSON.stringify(answeredBy));
        assert.deepEqual(Object.entries(answeredBy).filter(([, source]) => source !== 'cache'), []);
    } finally {
        await context.close();
        await server.close();
    }
});

test('with another tab of the site open, a new build waits and the run goes on', { skip: skipWorker, timeout: 120_000 }, async () => {
    const { context, page, done } = await keptThenReplaced('open', 'later');
    try {
        const other = await context.newPage();
        await other.goto(page.url());
        await menuStands(other);
        assert.equal(await lookForUpdate(page), 'installed');
        await page.locator('#初期メニュー').locator('[id="Command3"]').click(); // 終了する
        await page.locator('#again').click();
        await menuStands(page);
        assert.equal(await buildOf(page), 'open');
        assert.equal(await buildOf(other), 'open');
        await problemShows(page);
    } finally {
        await done();
    }
});

// The module held back in the next page the tab loads, until the test lets it go: put into the
// context's pages before their own scripts. A page loaded after it in the same tab starts as usual.
const holdTheCore = () => {
    if (sessionStorage.getItem('core held once')) {
        return;
    }
    sessionStorage.setItem('core held once', 'yes');
    const released = new Promise((resolve) => {
        window.__releaseCore = resolve;
    });
    for (const name of ['instantiate', 'instantiateStreaming']) {
        const made = WebAssembly[name];
        WebAssembly[name] = async (...args) => {
            await released;
            return made.apply(WebAssembly, args);
        };
    }
};

test('on the day a new build waits, a press made while the page loads is acted on in the build it was made in', { skip: skipWorker, timeout: 120_000 }, async () => {
    const { context, page, done } = await keptThenReplaced('today', 'tomorrow');
    try {
        assert.equal(await lookForUpdate(page), 'installed');
        await context.addInitScript(holdTheCore);
        await page.reload({ waitUntil: 'domcontentloaded' });
        await page.locator('#初期メニュー').locator('[id="Command2"]').click(); // 練習問題をする
        await page.evaluate(() => window.__releaseCore());
        // The drill the pupil asked for opens, in the page they pressed in: no load as the new
        // build takes it away.
        await page.locator('#Form1').locator('[id="Command18"]').waitFor().catch(async () => {
            await menuStands(page);
            assert.fail(`the drill never opened: the page stands as build ${await buildOf(page)}, with its menu`);
        });
        assert.equal(await buildOf(page), 'today');
        await page.locator('#Form1').locator('[id="Command1"]').click(); // 標準問題スタート
        assert.ok(JSON.parse(await page.locator('#Form1').locator('[id="Picture2(0)"]').getAttribute('data-lines')).length > 0);
    } finally {
        await done();
    }
});

// A new build waiting while the page of the old one comes again, in a fresh profile each round:
// Chromium's own profile with its back-forward cache, as a pupil's browser runs, or a new Firefox
// context. Whichever build it is, the menu stands within a few seconds. Where the page is the
// site's only tab and starts again (`alone`), the new build takes over that very page; otherwise
// once settled (see settle). Then every file offline is the new build's.
const ROUNDS = 3;

async function freshProfile() {
    const viewport = { width: 900, height: 700 };
    if (engine !== 'chromium') {
        return browser.newContext({ viewport });
    }
    return chromium.launchPersistentContext(await mkdtemp(join(scratch, 'profile-')), {
        executablePath: chromiumPath, viewport, args: chromiumArgs,
        ignoreDefaultArgs: ['--disable-back-forward-cache'],
    });
}

// Asked of the page itself: Playwright's Firefox driver takes a page that comes back from the
// back-forward cache for a navigation that never finishes, and its locators wait on it.
async function menuStandsSoon(page) {
    const end = Date.now() + 8_000;
    for (;;) {
        const stands = await page.evaluate(() => document.readyState === 'complete' &&
            document.getElementById('stalled') === null &&
            document.querySelector('#初期メニュー')?.shadowRoot?.querySelector('[id="Command1"]') != null)
            .catch(() => false); // the page was loading again
        if (stands) {
            return;
        }
        assert.ok(Date.now() < end, 'the menu did not stand within 8 s');
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// Settled: the site's page closed and opened again in the same profile, as a pupil comes back to
// it, until the new build runs (a browser takes a waiting build at the latest once none of the
// site's pages is left).
async function settle(context, page, url, mark) {
    for (let tries = 0; tries < 3 && await buildOnceStanding(page) !== mark; ++tries) {
        await page.close();
        page = await context.newPage();
        await page.goto(url);
        await menuStandsSoon(page);
    }
    assert.equal(await buildOnceStanding(page), mark, 'the new build never took over');
    return page;
}

// The site's only tab started again while a new build waits: the new build takes over this very
// page within a few seconds, without the page being closed or touched.
async function takenOverInPlace(page, mark) {
    const end = Date.now() + 15_000;
    while (await buildOnceStanding(page) !== mark) {
        assert.ok(Date.now() < end, 'the new build did not take over the page within 15 s');
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await menuStandsSoon(page);
    return page;
}

// The build the page runs. A page whose start stopped waiting for a new build loads again as that
// build when it takes over later, while nothing has been done since the start (see offline.js):
// a page that is loading again is asked once its menu stands.
async function buildOnceStanding(page) {
    for (;;) {
        try {
            return await buildOf(page);
        } catch (error) {
            if (!/context was destroyed|navigat/i.test(String(error))) {
                throw error;
            }
            await menuStandsSoon(page);
        }
    }
}

// The copy of the build in use loses its module: a broken one in its place, so its start fails.
async function breakTheBuildInUse(page, mark) {
    await page.evaluate(async (wanted) => {
        for (const name of await caches.keys()) {
            const copy = await caches.open(name);
            const index = await copy.match('index.html');
            if (index && (await index.text()).includes(`content="${wanted}"`)) {
                await copy.put('card-drill.wasm', new Response('not a module', {
                    headers: { 'Content-Type': 'application/wasm' },
                }));
            }
        }
    }, mark);
}

const whileWaiting = [
    { what: 'the page loaded again', come: (page) => page.reload(), alone: true },
    { what: 'the same address opened again', come: (page) => page.goto(page.url()), alone: true },
    {
        what: 'Back from the worksheet',
        come: async (page) => {
            await page.goto(new URL('worksheet.html', await page.evaluate(() => location.href)).href);
            // As the browser's Back button goes: a page kept whole in the back-forward cache
            // comes back without a load, which the drivers' own goBack waits for in vain.
            await page.evaluate(() => history.back());
        },
    },
    {
        what: 'one of two tabs loaded again (the new build waits for the other)',
        before: async (page, context) => {
            const other = await context.newPage();
            await other.goto(page.url());
            await menuStands(other);
            return async () => other.close();
        },
        come: (page) => page.reload(),
    },
    {
        what: "読み込み直す on the failure screen",
        // The build in use fails to start before the new one comes.
        before: async (page, context, first) => {
            await breakTheBuildInUse(page, first);
            await page.reload();
            await page.locator('#failed').waitFor();
        },
        come: (page) => page.locator('#reload').click(),
        fromFailure: true,
        alone: true,
    },
];

for (const way of whileWaiting) {
    test(`${way.what} while a new build waits: the menu stands, and the new build comes whole`, { skip: skipWorker, timeout: 240_000 }, async () => {
        for (let round = 0; round < ROUNDS; ++round) {
            const first = await buildNamed(`first-${round}`);
            const next = await buildNamed(`next-${round}`);
            const server = await serve({ mounts: { '/': first }, headers: { 'Cache-Control': 'max-age=600' } });
            const context = await freshProfile();
            try {
                const page = context.pages()[0] ?? await context.newPage();
                const steps = journal(page, [], { label: `round ${round}` });
                await steps.around(async () => {
                    steps.step('first load');
                    await page.goto(server.url);
                    await loadAndKeep(page);
                    steps.step('kept');
                    const afterwards = await way.before?.(page, context, `first-${round}`);
                    server.host.mounts['/'] = next;
                    steps.step('a new build on the host');
                    assert.equal(await lookForUpdate(page), 'installed');
                    if (!way.fromFailure) {
                        await page.locator('#update').waitFor();
                    }
                    steps.step(way.what);
                    await way.come(page);
                    await menuStandsSoon(page);
                    await afterwards?.();
                    steps.step('settling');
                    const settled = way.alone ? await takenOverInPlace(page, `next-${round}`)
                        : await settle(context, page, server.url, `next-${round}`);
                    steps.step('offline');
                    await expectWholeOffline(context, settled, next);
                });
            } finally {
                await context.close();
                await server.close();
            }
        }
    });
}

test('over plain http on a school\'s own name the whole drill works, without an offline copy', { skip: skipWorker, timeout: 120_000 }, async () => {
    const named = await launch({ nameHere: 'drill.school.test' });
    const server = await serve({ headers: { 'Cache-Control': 'max-age=600' } });
    const context = await named.newContext({ viewport: { width: 900, height: 700 } });
    const page = await context.newPage();
    const trouble = [];
    page.on('console', (message) => ['error', 'warning'].includes(message.type()) && trouble.push(message.text()));
    page.on('pageerror', (error) => trouble.push(error.message));
    try {
        await page.goto(`http://drill.school.test:${server.port}/`);
        await menuStands(page);
        assert.equal(await page.evaluate(() => isSecureContext), false);
        await problemShows(page);
        // The hint, a wrong answer checked, CLS and the next problem, as a pupil goes on.
        const drill = page.locator('#Form1');
        await drill.locator('[id="Command19"]').click(); // ヒント
        await page.keyboard.type('99'); // never a sum of the drill's problems
        await drill.locator('[id="Command4"]').click(); // 答え合わせ
        const verdict = JSON.parse(await drill.locator('[id="Picture5"]').getAttribute('data-lines'));
        assert.deepEqual(verdict, ['間違いです。', '再入力せよ（ヒント参照）。']);
        await drill.locator('[id="Command2"]').click(); // 次の問題を表示する
        const number = JSON.parse(await drill.locator('[id="Picture6"]').getAttribute('data-lines'));
        assert.deepEqual(number.map((line) => line.trim()), ['2']);
        await page.reload();
        await menuStands(page);
        assert.equal(await page.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker.controller), false);
        assert.deepEqual(trouble, []);
    } finally {
        await context.close();
        await named.close();
        await server.close();
    }
});

// A host's own policy of the least the site needs, without the digest the page gives its menu's
// style: the menu the page was written with cannot stand styled, so the page builds it by script,
// as it looks on any other host, and the drill works.
test('a host\'s own policy without the written menu\'s style: the menu is built and works', { timeout: 60_000 }, async () => {
    const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
        "font-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'";
    const pictures = [];
    for (const headers of [{}, { 'Content-Security-Policy': policy }]) {
        const server = await serve({ headers });
        const { context, page } = await openPage(server.url, { viewport: { width: 792, height: 569 } });
        try {
            await menuStands(page);
            await page.evaluate(() => document.fonts.ready.then(() => undefined));
            pictures.push(await page.screenshot({ caret: 'initial' }));
            await problemShows(page);
        } finally {
            await context.close();
            await server.close();
        }
    }
    assert.ok(pictures[1].equals(pictures[0]), 'the menu looks other under the host\'s policy');
});

// A start that fails, and what the page says: the pupil's words, and the teacher's line naming
// what failed; the message takes the focus.
const failures = [
    { what: 'the module missing', missing: ['/card-drill.wasm'], pupil: /^必要なファイルを読み込めませんでした。/, teacher: /card-drill\.wasm を読み込めませんでした（HTTP 404）/ },
    { what: 'the module\'s loader missing', missing: ['/card-drill.js'], pupil: /^必要なファイルを読み込めませんでした。/, teacher: /card-drill\.js を読み込めませんでした（HTTP 404）/ },
    { what: 'the font missing', missing: ['/card-drill-gothic.woff2'], pupil: /^必要なファイルを読み込めませんでした。/, teacher: /card-drill-gothic\.woff2 を読み込めませんでした（HTTP 404）/ },
    { what: 'the font\'s measures missing', missing: ['/font-metrics.json'], pupil: /^必要なファイルを読み込めませんでした。/, teacher: /font-metrics\.json を読み込めませんでした（HTTP 404）/ },
    { what: 'the windows\' style sheet missing', missing: ['/window.css'], pupil: /^必要なファイルを読み込めませんでした。/, teacher: /window\.css を読み込めませんでした（HTTP 404）/ },
    {
        what: 'a host\'s own policy without wasm-unsafe-eval',
        headers: { 'Content-Security-Policy': "default-src 'self'; script-src 'self'" },
        pupil: /^このサイトの設定では動きません。/, teacher: /'wasm-unsafe-eval' を加えてください/,
    },
    {
        what: 'an engine without WebAssembly', prelude: 'delete window.WebAssembly;',
        pupil: /^このブラウザーでは動きません。/, teacher: /WebAssembly が使えないか/,
    },
];

for (const failure of failures) {
    test(`${failure.what}: the page says so, and the words take the focus`, { timeout: 60_000 }, async () => {
        const server = await serve({ missing: new Set(failure.missing ?? []), headers: failure.headers ?? {}, prelude: failure.prelude ?? null });
        const { context, page } = await openPage(server.url);
        try {
            await page.locator('#failed').waitFor();
            assert.match(await page.locator('#failed-title').textContent(), /^ミトランを始められませんでした$/);
            assert.match(await page.locator('#failed-pupil').textContent(), failure.pupil);
            assert.match(await page.locator('#failed-teacher').textContent(), failure.teacher);
            assert.equal(await page.evaluate(() => document.activeElement?.id), 'failed-message');
            assert.equal(await page.locator('#stage').evaluate((stage) => stage.hidden), true);
            await expectAccessible(page);
            if (process.env.CARD_DRILL_SHOTS) {
                await page.screenshot({ path: join(process.env.CARD_DRILL_SHOTS, `failed-${engine}-${failures.indexOf(failure)}.png`) });
            }
        } finally {
            await context.close();
            await server.close();
        }
    });
}

test('the core stopping in a run: the windows go and the page says so', { timeout: 60_000 }, async () => {
    // The module's own imports kept aside, so that the test can call the module's abort.
    const prelude = `for (const name of ['instantiate', 'instantiateStreaming']) {
        const original = WebAssembly[name];
        WebAssembly[name] = (source, imports) => { window.__imports = imports; return original.call(WebAssembly, source, imports); };
    }`;
    const server = await serve({ prelude });
    const { context, page } = await openPage(server.url);
    try {
        await problemShows(page);
        await page.evaluate(() => {
            const abort = Object.values(window.__imports).flatMap((module) => Object.values(module))
                .find((fn) => typeof fn === 'function' && fn.name === '_abort');
            try {
                abort();
            } catch {
                // The module throws as it stops; the page hears of it through its own hook.
            }
        });
        await page.locator('#failed').waitFor();
        assert.match(await page.locator('#failed-pupil').textContent(), /^プログラムが止まりました。/);
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'failed-message');
        assert.equal(await page.locator('#stage').evaluate((stage) => stage.hidden), true);
    } finally {
        await context.close();
        await server.close();
    }
});

test('a page whose script never runs says so after some seconds, without any script', { timeout: 60_000 }, async () => {
    const server = await serve({ missing: new Set(['/face.js']) });
    const { context, page } = await openPage(server.url);
    try {
        await page.locator('#stalled').waitFor();
        assert.match(await page.locator('#stalled').textContent(), /まだ読み込んでいます。/);
    } finally {
        await context.close();
        await server.close();
    }
});
