// WebKitGTK driven through its WebDriver server (WebKitWebDriver and its MiniBrowser, in an X
// server of our own) by the Selenium project's client, behind the small part of Playwright's page
// interface the tests use. The protocol is the client's; what is ours is only that interface:
// locators that look into shadow roots, waiting until an element is what the pointer reaches, a
// click that returns once the page has had it, a viewport of the size asked for, and the clock the
// test moves (@sinonjs/fake-timers, put into the page by the test's server: see in_page.js).
import { spawn } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import { Key, Origin, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';
import { waitForServer } from 'selenium-webdriver/http/util.js';
import { findFreePort } from 'selenium-webdriver/net/portprober.js';

const MINIBROWSER = process.env.WEBKIT_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// An X server on the first free display, which it names itself.
function startDisplay() {
    return new Promise((resolve, reject) => {
        const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp'],
            { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
        server.on('error', reject);
        server.stdio[3].once('data', (data) => resolve({ display: `:${String(data).trim()}`, server }));
    });
}

async function waitUntil(what, probe, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
        const value = await probe();
        if (value) {
            return value;
        }
        if (Date.now() > end) {
            throw new Error(`timed out waiting for ${what}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// Playwright's names of the keys the tests press, as the client names them.
const KEYS = {
    Enter: Key.ENTER, Backspace: Key.BACK_SPACE, Delete: Key.DELETE, Escape: Key.ESCAPE, Tab: Key.TAB,
    Shift: Key.SHIFT, Home: Key.HOME, End: Key.END, ArrowLeft: Key.ARROW_LEFT, ArrowUp: Key.ARROW_UP,
    ArrowRight: Key.ARROW_RIGHT, ArrowDown: Key.ARROW_DOWN, Space: ' ', Equal: '=', Minus: '-',
};
const keyValue = (key) => KEYS[key] ?? key;

// Finds elements in the page from a locator's steps, looking into open shadow roots as Playwright
// does; sent into the page with every call that needs an element.
const RESOLVE = `function resolve(steps) {
    const deep = (root) => {
        const all = [];
        const walk = (node) => {
            for (const child of node.children ?? []) {
                all.push(child);
                if (child.shadowRoot) walk(child.shadowRoot);
                walk(child);
            }
        };
        if (root.shadowRoot) walk(root.shadowRoot);
        walk(root);
        return all;
    };
    const hidden = (e) => e.closest('[aria-hidden="true"]') || !e.getClientRects().length ||
        getComputedStyle(e).visibility === 'hidden';
    const roleOf = (e) => e.getAttribute('role') || (e.localName === 'button' ? 'button' : '');
    const nameOf = (e) => (e.getAttribute('aria-label') || e.textContent || '').replace(/\\s+/g, ' ').trim();
    const matches = (text, pattern, exact) => pattern.regex
        ? new RegExp(pattern.regex, pattern.flags).test(text)
        : exact ? text === pattern.text : text.toLowerCase().includes(pattern.text.toLowerCase());
    let found = [document];
    for (const step of steps) {
        const next = [];
        for (const scope of found) {
            const inside = scope === document ? deep(document.documentElement).concat([document.documentElement]) : deep(scope);
            for (const e of inside) {
                if (step.css ? e.matches(step.css)
                    : step.role ? roleOf(e) === step.role && !hidden(e) && (!step.name || matches(nameOf(e), step.name, step.exact))
                    : matches((e.textContent || '').replace(/\\s+/g, ' ').trim(), step.text, false) &&
                      ![...e.children].some((c) => matches((c.textContent || '').replace(/\\s+/g, ' ').trim(), step.text, false))) {
                    if (!next.includes(e)) next.push(e);
                }
            }
        }
        found = next;
    }
    return found;
}`;

// A selector's descendant combinators as steps of their own, so that each part may be found
// inside the shadow roots of the one before.
const cssSteps = (selector) => selector.match(/(?:[^\s"'[\]]+|\[[^\]]*\]|"[^"]*"|'[^']*')+/g).map((css) => ({ css }));

const pattern = (name) => (name instanceof RegExp ? { regex: name.source, flags: name.flags } : { text: String(name) });

// Once the page has drawn a frame after the last input: what a read or a point then takes is
// what is on the screen.
const NEXT_FRAME = 'await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));';

class Locator {
    constructor(page, steps) {
        this.page = page;
        this.steps = steps;
    }

    locator(selector) {
        return new Locator(this.page, [...this.steps, ...cssSteps(selector)]);
    }

    getByRole(role, { name, exact = false } = {}) {
        return new Locator(this.page, [...this.steps, { role, name: name === undefined ? null : pattern(name), exact }]);
    }

    getByText(text) {
        return new Locator(this.page, [...this.steps, { text: pattern(text) }]);
    }

    // Runs fn on the one element the locator finds (Playwright's strictness: none or two fail).
    async evaluate(fn, arg) {
        return this.page.run(`const found = resolve(steps);
            if (found.length !== 1) throw new Error(found.length + ' elements for ' + JSON.stringify(steps));
            return (${fn})(found[0], arg);`, { steps: this.steps, arg });
    }

    async count() {
        return this.page.run('return resolve(steps).length;', { steps: this.steps });
    }

    async waitFor({ state = 'visible' } = {}) {
        await waitUntil(`${JSON.stringify(this.steps)} ${state}`, () => this.page.run(
            `const found = resolve(steps);
             return state === 'attached' ? found.length > 0
                 : found.some((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden');`,
            { steps: this.steps, state }));
    }

    getAttribute(name) {
        return this.evaluate((element, attribute) => element.getAttribute(attribute), name);
    }

    boundingBox() {
        return this.evaluate((element) => {
            const box = element.getBoundingClientRect();
            return { x: box.x, y: box.y, width: box.width, height: box.height };
        });
    }

    textContent() {
        return this.evaluate((element) => element.textContent);
    }

    // A real click: the pointer moved to the middle of the element, pressed and let go, once the
    // element is what a pointer there reaches, as Playwright waits for it: a window that is still
    // closing, or still opening over it, would take the press instead. It returns once the page
    // has had the click, as Playwright's does; one the element never gets fails, naming the events
    // it did get.
    async click() {
        await this.waitFor();
        const [x, y] = await waitUntil(`${JSON.stringify(this.steps)} to take a pointer`, async () => {
            // Scrolled into view first, and measured once the scroll has been drawn: WebKit
            // scrolls on its own thread, and a point taken before would land where the element was.
            await this.evaluate((element) => element.scrollIntoView({ block: 'nearest', inline: 'nearest' }));
            await this.page.run(NEXT_FRAME);
            return this.evaluate((element) => {
                const box = element.getBoundingClientRect();
                const point = [Math.floor(box.left + box.width / 2), Math.floor(box.top + box.height / 2)];
                let hit = document.elementFromPoint(...point);
                while (hit && hit.shadowRoot) {
                    const inside = hit.shadowRoot.elementFromPoint(...point);
                    if (!inside || inside === hit) {
                        break;
                    }
                    hit = inside;
                }
                if (!hit || !(hit === element || element.contains(hit))) {
                    return null;
                }
                // What of the press reaches the element, from here on.
                window.__pressHeard?.abort();
                window.__pressHeard = new AbortController();
                window.__pressSeen = [];
                for (const type of ['pointerdown', 'mousedown', 'pointerup', 'mouseup', 'click']) {
                    addEventListener(type, (event) => {
                        const target = event.composedPath()[0];
                        window.__pressSeen.push(element.contains(target) ? type
                            : `${type} at ${event.clientX},${event.clientY} on ${target.id || target.className || target.nodeName}`);
                    }, { capture: true, signal: window.__pressHeard.signal });
                }
                return point;
            });
        });
        // A press that reaches nothing of the page at all is pressed again, once: WebKitGTK's
        // driver was seen to lose one now and then (no event of it anywhere in the page), which
        // nothing in the page could have done, and which a second press cannot double.
        for (let attempt = 1; ; ++attempt) {
            await this.page.actions().move({ x, y, origin: Origin.VIEWPORT, duration: 0 }).press().release().perform();
            // A page the click took elsewhere (a link) has no record: the click was had.
            let seen = [];
            try {
                await waitUntil('the click', async () => {
                    seen = await this.page.run('return window.__pressSeen ?? ["click"];');
                    return seen.includes('click');
                }, 5000);
                break;
            } catch {
                if (seen.length > 0 || attempt > 1) {
                    throw new Error(`${JSON.stringify(this.steps)} had no click at ${x},${y}, only ${JSON.stringify(seen)}`);
                }
                process.stderr.write(`WebKit: a press at ${x},${y} reached nothing of the page; pressed again\n`);
            }
        }
        // The record's listeners go; a page the click took elsewhere has none to take away.
        await this.page.run('window.__pressHeard?.abort();').catch(() => {});
    }
}

class Page {
    constructor(driver, viewport) {
        this.driver = driver;
        this.viewport = viewport;
        this.handlers = { console: [], pageerror: [], request: [], requestfailed: [] };
        this.clockAt = null;
        const keys = (each) => each(this.actions()).perform();
        this.keyboard = {
            down: (key) => keys((a) => a.keyDown(keyValue(key))),
            up: (key) => keys((a) => a.keyUp(keyValue(key))),
            press: (key) => keys((a) => a.keyDown(keyValue(key)).keyUp(keyValue(key))),
            type: (text) => keys((a) => [...text].reduce((chain, c) => chain.keyDown(c).keyUp(c), a)),
        };
        // The pointer's state is the driver's between calls: a press, moves and a release make a drag.
        this.mouse = {
            move: (x, y) => this.actions().move({ x: Math.floor(x), y: Math.floor(y), origin: Origin.VIEWPORT, duration: 0 }).perform(),
            down: () => this.actions().press().perform(),
            up: () => this.actions().release().perform(),
        };
        // The page's clock is set from the address the page is opened at, and moved in the page.
        this.clock = {
            install: async ({ time }) => { this.clockAt = new Date(time).getTime(); },
            pauseAt: async (time) => { this.clockAt = new Date(time).getTime(); },
            runFor: (ms) => this.run('window.__clock.runFor(arg);', { arg: ms }),
        };
    }

    // A sequence of input, each device's actions sent only where it has some.
    actions() {
        return this.driver.actions({ async: true });
    }

    on(event, handler) {
        this.handlers[event]?.push(handler);
    }

    // Runs a function body in the page, awaiting what it returns, and hands the page's console
    // errors and outside requests since the last call to the handlers the test gave.
    async run(body, { steps = [], arg = null, state = null } = {}) {
        const script = `const done = arguments[arguments.length - 1];
            const steps = arguments[0], arg = arguments[1], state = arguments[2];
            ${RESOLVE}
            Promise.resolve().then(async () => { ${body} })
                .then((value) => done({ value, trouble: window.__takeTrouble ? window.__takeTrouble() : [] }),
                      (error) => done({ error: String(error && error.message || error) }));`;
        const result = await this.driver.executeAsyncScript(script, steps, arg, state);
        if (result.error) {
            throw new Error(result.error);
        }
        for (const text of result.trouble ?? []) {
            const [kind, type] = text.startsWith('console ') ? ['console', text.split(' ')[1].replace(':', '')]
                : text.startsWith('outside request') ? ['request', null] : ['pageerror', null];
            if (kind === 'console') {
                this.handlers.console.forEach((h) => h({ type: () => type, text: () => text.replace(/^console \w+: /, '') }));
            } else if (kind === 'request') {
                const url = text.replace(/^outside request: /, '');
                this.handlers.request.forEach((h) => h({ url: () => url }));
            } else {
                this.handlers.pageerror.forEach((h) => h({ message: text.replace(/^page error: /, '') }));
            }
        }
        return result.value;
    }

    evaluate(fn, arg) {
        // A string is a script of its own, run as it stands (the page's policy allows no eval).
        return typeof fn === 'string' ? this.run(`${fn};`) : this.run(`return (${fn})(arg);`, { arg });
    }

    async waitForFunction(fn, arg) {
        await waitUntil(String(fn), () => this.evaluate(fn, arg));
    }

    waitForTimeout(ms) {
        return new Promise((resolve) => setTimeout(resolve, ms));
    }

    async goto(url) {
        const address = new URL(url);
        if (this.clockAt !== null) {
            address.searchParams.set('clock', String(this.clockAt));
        }
        await this.driver.get(address.href);
    }

    reload() {
        return this.driver.navigate().refresh();
    }

    locator(selector) {
        return new Locator(this, cssSteps(selector));
    }

    getByText(text) {
        return new Locator(this, [{ text: pattern(text) }]);
    }

    getByRole(role, options) {
        return new Locator(this, []).getByRole(role, options);
    }

    // The window's outer size and its page's viewport, read once both have settled: after a resize
    // the window manager, the window and the page each hear of the new size in turn, and a read
    // between two of them pairs a new outer size with an old viewport.
    async settledSize() {
        const read = async () => {
            const { width, height } = await this.driver.manage().window().getRect();
            const inner = await this.run(`${NEXT_FRAME} return [innerWidth, innerHeight];`);
            return [width, height, ...inner];
        };
        let last = await read();
        return waitUntil('the window\'s size to settle', async () => {
            const now = await read();
            const same = now.every((value, i) => value === last[i]);
            last = now;
            return same && { outer: { width: now[0], height: now[1] }, inner: [now[2], now[3]] };
        });
    }

    // The window made so that its viewport has the size asked for: MiniBrowser's own bars measured.
    async setViewportSize({ width, height }) {
        this.viewport = { width, height };
        for (let attempt = 0; attempt < 5; ++attempt) {
            const { outer, inner } = await this.settledSize();
            if (inner[0] === width && inner[1] === height) {
                return;
            }
            // At the screen's top left corner: all of it on the screen, where input reaches it.
            await this.driver.manage().window().setRect({ x: 0, y: 0,
                width: outer.width + width - inner[0], height: outer.height + height - inner[1] });
        }
        const { inner } = await this.settledSize();
        throw new Error(`the viewport is ${inner[0]} × ${inner[1]}, not the ${width} × ${height} asked for`);
    }

    // Taken once the page has painted what the last input changed: the driver's snapshot is of
    // the last frame drawn.
    async screenshot({ path }) {
        await this.run(NEXT_FRAME);
        const png = Buffer.from(await this.driver.takeScreenshot(), 'base64');
        if (path) {
            await writeFile(path, png);
        }
        return png;
    }
}

class Context {
    constructor(browser, options) {
        this.browser = browser;
        this.options = options;
    }

    async newPage() {
        const driver = await this.browser.newSession();
        this.page = new Page(driver, this.options.viewport);
        await this.page.setViewportSize(this.options.viewport ?? { width: 1280, height: 720 });
        return this.page;
    }

    async close() {
        if (this.page) {
            await this.browser.endSession(this.page.driver);
        }
    }
}

// The driver and its X server, started once; each context is a new WebDriver session, that is a
// new MiniBrowser with an ephemeral profile.
export async function launchWebKit() {
    const { display, server } = await startDisplay();
    // A window manager gives the browser's window the focus, as a pupil's desktop does: without
    // one, the page never has the focus and shows no focused button.
    const manager = spawn('openbox', ['--sm-disable'], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
    // The driver started here rather than by the client's service, so that it can be ended at
    // once, in the process's exit too.
    const port = await findFreePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
        env: { ...process.env, DISPLAY: display, NO_AT_BRIDGE: '1' }, stdio: 'ignore' });
    const address = `http://127.0.0.1:${port}/`;
    await waitForServer(address, 15000);
    const executor = new Executor(new HttpClient(address));
    // Ours end with the test, however it ends: a run stopped by a signal leaves no browser behind.
    const endOurs = () => [driver, manager, server].forEach((child) => child.kill());
    const onSignal = (signal) => {
        endOurs();
        process.exit(128 + (signal === 'SIGINT' ? 2 : 15));
    };
    process.once('exit', endOurs);
    process.once('SIGINT', onSignal);
    process.once('SIGTERM', onSignal);
    // Closed: nothing of ours is left to end.
    const forget = () => {
        process.off('exit', endOurs);
        process.off('SIGINT', onSignal);
        process.off('SIGTERM', onSignal);
    };
    let current = null;
    const browser = {
        // One session at a time: the one a failed test left open is ended first.
        async newSession() {
            await current?.quit().catch(() => {});
            current = await WebDriver.createSession(executor, {
                'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } });
            // The driver would time a script with the page's own timer, which the test's clock
            // fires when it moves time on: scripts here are not timed.
            await current.manage().setTimeouts({ script: null });
            return current;
        },
        async endSession(driver) {
            if (current === driver) {
                current = null;
                await driver.quit();
            }
        },
    };
    return {
        version: () => 'WebKitGTK',
        newContext: async (options = {}) => new Context(browser, options),
        close: async () => {
            await current?.quit().catch(() => {});
            current = null;
            endOurs();
            forget();
        },
    };
}
