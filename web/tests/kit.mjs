// What every browser test needs: the built site served on 127.0.0.1, and one of Debian's browser
// engines started with nothing that reaches beyond this machine: Chromium (the default), Firefox
// ESR or WebKitGTK, chosen by CARD_DRILL_ENGINE.
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { createRequire } from 'node:module';
import { chromium, firefox } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { launchWebKit } from './engines/webkit.mjs';

export const root = fileURLToPath(new URL('../..', import.meta.url));
export const site = process.env.CARD_DRILL_SITE || join(root, 'build-web', 'site');
export const engine = process.env.CARD_DRILL_ENGINE || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engine)) {
    throw new Error(`CARD_DRILL_ENGINE: no engine "${engine}" (chromium, firefox or webkit)`);
}
// How wide a phone held upright is: 390 px. MiniBrowser's window, which WebKit is driven in, is no
// narrower than its toolbar, a page 447 px wide: there the phone is as narrow as that window goes.
export const UPRIGHT = engine === 'webkit' ? 447 : 390;
// Classic WebDriver cannot add a script before a page's own: for WebKit the server puts the test's
// clock and its record of errors into the page it serves, the clock's library bundled for a page
// (by Debian's esbuild, which builds the site's scripts too).
const inPage = engine === 'webkit' ? inPageScript() : null;

function inPageScript() {
    const fakeTimers = execFileSync('esbuild', [
        createRequire(import.meta.url).resolve('@sinonjs/fake-timers'), '--bundle', '--format=iife',
        '--global-name=FakeTimers', '--platform=browser', '--log-level=warning',
        // Node's modules, which the library asks for only where it finds them.
        ...['timers', 'timers/promises', 'perf_hooks', 'util'].map((module) => `--external:${module}`),
    ], { encoding: 'utf8' });
    return `${fakeTimers}\n${readFileSync(new URL('engines/in_page.js', import.meta.url), 'utf8')}`;
}

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.woff2': 'font/woff2',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
};

// Serves the site's files as any static web server would; every request is written down.
// A host's ways can be set, and changed while it serves:
// - mounts: the folder served at each path ({ '/': site } unless given), as a school puts one or
//   more builds on one host; a test may put another folder in place of one;
// - headers: sent with every file (Cache-Control, a host's own Content-Security-Policy);
// - missing: paths answered 404, as a host missing a file;
// - held: paths answered only once the test lets them go (see hold), as a slow network delivers
//   one file long after the others;
// - prelude: a script put into the page before its own, from the same host.
export async function serve(options = {}) {
    const host = { mounts: { '/': site }, headers: {}, missing: new Set(), held: new Map(), prelude: null, ...options };
    const requests = [];
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        requests.push(path);
        await host.held.get(path);
        const mount = Object.keys(host.mounts).filter((prefix) => path.startsWith(prefix))
            .sort((a, b) => b.length - a.length)[0];
        const inner = mount ? path.slice(mount.length) : null;
        const file = mount ? join(host.mounts[mount], inner === '' || inner.endsWith('/') ? `${inner}index.html` : inner) : '';
        try {
            let body;
            if (inPage && path === '/__in_page.js') {
                body = inPage;
            } else if (host.prelude && path === '/__prelude.js') {
                body = host.prelude;
            } else if (!mount || host.missing.has(path)) {
                throw new Error('not here');
            } else {
                body = await readFile(file);
            }
            const before = [inPage && '/__in_page.js', host.prelude && '/__prelude.js'].filter(Boolean)
                .map((script) => `<script src="${script}"></script>`).join('\n');
            if (before && file.endsWith('index.html')) {
                body = String(body).replace('<head>', `<head>\n${before}`);
            }
            const type = path.startsWith('/__') ? types['.js'] : types[extname(file)];
            response.writeHead(200, { 'Content-Type': type || 'application/octet-stream', ...host.headers });
            response.end(request.method === 'HEAD' ? undefined : body);
        } catch {
            response.writeHead(404, host.headers);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}/`,
        port,
        host,
        requests,
        // Holds back the answers for a path from now on; gives the function that lets them go.
        hold(path) {
            let release;
            host.held.set(path, new Promise((resolve) => {
                release = resolve;
            }));
            return () => {
                host.held.delete(path);
                release();
            };
        },
        close: () => new Promise((resolve) => {
            server.close(resolve);
            server.closeAllConnections();
        }),
    };
}

// Debian's Firefox ESR speaks WebDriver BiDi, which Playwright drives; this Firefox does not know
// the command that sets media features (Playwright sends it for every new context, asking for no
// change), so that one command is answered here and never reaches the browser.
function answerMediaFeaturesForFirefox() {
    const { server } = createRequire(import.meta.url)('playwright-core/lib/coreBundle');
    const send = server.WebSocketTransport.prototype.send;
    server.WebSocketTransport.prototype.send = function sendKnown(message) {
        if (message.method === 'emulation.setMediaFeaturesOverride') {
            setTimeout(() => this.onmessage?.({ type: 'success', id: message.id, result: {} }), 0);
            return;
        }
        send.call(this, message);
    };
}

// Debian's Chromium, asking for nothing beyond this machine.
export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
export const chromiumArgs = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--font-render-hinting=none',
];

// nameHere: a host name, other than localhost, that this browser finds on this machine, as a
// school's intranet name (Chromium and Firefox).
// contrastTheme: Firefox started with a dark contrast theme of its own colours, as a pupil sets one
// (Chromium's is emulated per page).
// as: another engine than the run's, for a test that compares two.
// camera: a video (YUV4MPEG2) that Chromium's fake camera shows, for the teacher's page.
export async function launch({ nameHere = null, contrastTheme = false, as = engine, camera = null } = {}) {
    if (as === 'webkit') {
        return launchWebKit();
    }
    if (as === 'firefox') {
        answerMediaFeaturesForFirefox();
        return firefox.launch({
            executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
            channel: 'moz-firefox',
            firefoxUserPrefs: {
                'browser.shell.checkDefaultBrowser': false,
                ...(nameHere ? { 'network.dns.localDomains': nameHere } : {}),
                ...(contrastTheme ? {
                    'browser.display.document_color_use': 2,
                    'browser.display.use_system_colors': false,
                    'browser.display.background_color': '#000000',
                    'browser.display.foreground_color': '#ffffff',
                    'browser.anchor_color': '#ffff00', // links as a dark contrast theme shows them
                    'browser.visited_color': '#00ffff',
                } : {}),
            },
        });
    }
    return chromium.launch({
        executablePath: chromiumPath,
        args: [
            ...chromiumArgs,
            ...(nameHere ? [`--host-resolver-rules=MAP ${nameHere} 127.0.0.1`] : []),
            ...(camera ? ['--use-fake-device-for-media-stream', `--use-file-for-fake-video-capture=${camera}`] : []),
        ],
    });
}

// A page of the site at the layout's own size (scale 1), with every console message, page error
// and failed or outside request kept for the test to look at.
// beforeLoad: what the test does to the page before it loads (Chromium and Firefox only);
// allImages: wait for every image of the page (the card pictures) as well as for the menu;
// waitUntil: how much of the page's loading goto waits for (the menu is waited for in any case).
export async function openSite(browser, server, {
    width = 792, height = 569, clock = true, deviceScaleFactor = 1, beforeLoad = null, allImages = true,
    waitUntil = 'load', started = true,
} = {}) {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor });
    const page = await context.newPage();
    const trouble = [];
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning') {
            trouble.push(`console ${message.type()}: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => trouble.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => trouble.push(`failed: ${request.url()}`));
    page.on('request', (request) => {
        if (!request.url().startsWith(server.url)) {
            trouble.push(`outside request: ${request.url()}`);
        }
    });
    if (clock) {
        // Time stands still unless a test moves it: the demonstration and the clock tick only then.
        const time = new Date('2026-12-14T10:00:00');
        await page.clock.install({ time });
        // A moment later than the install: under load the clock may have moved on from it, and
        // it cannot be paused in its past.
        await page.clock.pauseAt(new Date(time.getTime() + 1000));
    }
    if (beforeLoad) {
        await beforeLoad(page);
    }
    await page.goto(server.url, { waitUntil });
    try {
        await page.locator('#初期メニュー #Command1').waitFor();
    } catch (error) {
        throw new Error(`${error.message}; the page shows ${JSON.stringify(await whatThePageShows(page))}, ` +
            `and reported ${JSON.stringify(trouble)}`);
    }
    if (started) {
        await programStarted(page);
    }
    if (allImages) {
        await everyImageIn(page);
    }
    await expectAccessible(page);
    const steps = journal(page, trouble);
    journals.set(page, steps);
    return { context, page, trouble, steps };
}

// Each page's journal: the kit's own actions name themselves in it.
const journals = new WeakMap();

// What the page shows, as a failure reports it: the address, the title, where the focus is, the
// words of a failed start or of one that stalls, the closing screen, and each window on the stage
// with whether it takes input, how it shows and where it stands.
export const whatThePageShows = (page) => page.evaluate(() => {
    const shownAs = (node) => {
        const style = getComputedStyle(node);
        const box = node.getBoundingClientRect();
        return `${style.visibility}${style.display === 'none' ? ' display:none' : ''}` +
            `${style.opacity !== '1' ? ` opacity:${style.opacity}` : ''} at ${Math.round(box.x)},` +
            `${Math.round(box.y)} ${Math.round(box.width)}×${Math.round(box.height)}`;
    };
    let focused = document.activeElement;
    while (focused?.shadowRoot?.activeElement) {
        focused = focused.shadowRoot.activeElement;
    }
    const byId = (id) => document.getElementById(id);
    return {
        address: location.href,
        readyState: document.readyState,
        title: document.title,
        focus: focused ? `${focused.localName}${focused.id ? `#${focused.id}` : ''}` : null,
        failed: byId('failed')?.hidden === false ? byId('failed').innerText : null,
        stalled: byId('stalled') ? getComputedStyle(byId('stalled')).visibility : 'gone',
        ended: byId('ended') ? !byId('ended').hidden : null,
        stage: byId('stage') ? {
            hidden: byId('stage').hidden,
            shown: shownAs(byId('stage')),
            windows: [...document.querySelectorAll('#stage > *')].map((host) => [
                host.id || '(no id)',
                host.shadowRoot ? '' : '(no shadow root)',
                host.inert ? 'inert' : 'takes input',
                host.classList.contains('leaving') ? 'leaving' : '',
                host.style.visibility === 'hidden' ? 'waiting for its style' : '',
                shownAs(host),
            ].filter(Boolean).join(' ')),
        } : null,
    };
}).catch((error) => `nothing readable: ${error.message}`);

// The steps a long test has taken, named as it goes, so that a failure of any kind (an assertion,
// a wait that timed out, a page that failed) says what led to it and what the page shows then.
// `keep` is how many of the last steps are named.
export function journal(page, trouble, { label = '', keep = 12 } = {}) {
    const done = [];
    return {
        step(what) {
            done.push(what);
            if (done.length > keep) {
                done.shift();
            }
        },
        // Runs the test's body; whatever it throws comes back with the steps and the page.
        async around(body) {
            try {
                return await body();
            } catch (error) {
                const shows = await whatThePageShows(page);
                error.message = `${label ? `${label}, ` : ''}after ${done.join(', ') || 'no step'}: ` +
                    `${error.message}\nthe page shows ${JSON.stringify(shows)}\nand reported ${JSON.stringify(trouble)}`;
                throw error;
            }
        },
    };
}

// The program has started, or said why not: the page is written with its menu, which takes input
// from the first, but acts on it once the program has started. The start takes away the words
// kept for a load that stalls.
export const programStarted = (page) => page.waitForFunction(() => document.getElementById('stalled') === null);

// The card pictures come after the menu: every image of the page in, as a pupil who waits sees it.
export async function everyImageIn(page) {
    await page.waitForFunction(() => document.images.length > 0 &&
        [...document.images].every((image) => image.complete));
}

// The control of a window, by the names of the layout tables.
export const control = (page, window, name) =>
    page.locator(`#${CSS.escape(window)}`).locator(`[id="${name}"]`);

export async function click(page, window, name) {
    journals.get(page)?.step(`click ${window} ${name}`);
    await control(page, window, name).click();
    await expectAccessible(page);
}

// axe-core, the accessibility rules engine, run on the page as it is. Its timers are its own: the
// page's clock stands still in these tests.
const axeSource = await readFile(new URL('node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
const axeInPage = `(function (setTimeout, clearTimeout) { ${axeSource}
}).call(window, (run) => { Promise.resolve().then(run); return 0; }, () => {});`;

// Every rule holds on the page as it now is, in every window open, but for two things set aside:
// - the seventh example's button: its caption draws a minus with a long-vowel mark, and its name
//   says the minus ("負の数 ひく 正の数"), as it is meant, so the name cannot hold that letter;
// - page-has-heading-one: the page is one program of windows, found by their names (the main
//   region ミトランメニュー, the dialogs 練習問題 and 計算説明ページ), not by headings, and the
//   title bars show the layouts' titles (the drill's is "Form1"), which are not to be heard.
export async function expectAccessible(page) {
    if (!(await page.evaluate(() => 'axe' in window))) {
        await page.evaluate(axeInPage);
    }
    const violations = await page.evaluate(async () => {
        const context = { exclude: [[['#説明ページ', '#Command7']]] };
        const results = await window.axe.run(context, {
            preload: false,
            rules: { 'page-has-heading-one': { enabled: false } },
        });
        return results.violations.map((v) =>
            `${v.id}: ${v.help} at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(violations, []);
}

// What a panel shows, as the page tells it: its printed lines and its card.
export async function shown(page, window, name) {
    const panel = control(page, window, name);
    return {
        lines: JSON.parse((await panel.getAttribute('data-lines')) || '[]'),
        card: (await panel.getAttribute('data-card')) || '',
    };
}

// What a screen reader is given for a panel.
export async function heard(page, window, name) {
    return control(page, window, name).locator('.spoken').textContent();
}

const CSS = { escape: (text) => text.replace(/([()])/g, '\\$1') };

// The site served and the browser started once for a file's tests, both closed after them.
export function siteAndBrowser() {
    const shared = {};
    before(async () => {
        shared.server = await serve();
        shared.browser = await launch();
    });
    after(async () => {
        await shared.browser.close();
        await shared.server.close();
    });
    return shared;
}
