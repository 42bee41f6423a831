// The module's interface as a script may call it: bad input is refused with a message on the
// console, or given a defined result, and the module keeps working after it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openSite, siteAndBrowser } from './kit.mjs';

const shared = siteAndBrowser();
const LONG = 1_400_000; // far beyond the stack a call's arguments once went on

// A text of 1.4 million times this one, made in the page.
const long = (text) => ({ long: text });

// Each case: the calls a script makes to a fresh module in the page, what the last one gives back,
// and whether the console says it was refused.
const cases = [
    { what: 'a window name of 1.4 million characters', calls: [['press', long('x'), 'Command2']], refused: true },
    { what: 'a button name of 1.4 million characters', calls: [['press', '初期メニュー', long('x')]], refused: true },
    { what: 'an unknown window', calls: [['press', 'nosuch', 'Command2']], refused: true },
    { what: 'an unknown button', calls: [['press', 'Form1', 'Command99']], refused: true },
    { what: 'a panel pressed as a button', calls: [['press', 'Form1', 'Picture4']], refused: true },
    { what: 'empty names', calls: [['press', '', '']], refused: true },
    { what: 'the layout of an unknown window', calls: [['layout', 'nosuch']], gives: null, refused: true },
    { what: 'the interval of an unknown window', calls: [['interval', long('x')]], gives: 0, refused: true },
    { what: 'a tick of an unknown window', calls: [['tick', 'nosuch']], refused: true },
    { what: 'closing an unknown window', calls: [['close', 'nosuch']], refused: true },
    { what: 'a key typing 1.4 million characters', calls: [['key', 'Other', long('9'), false, false]], gives: { button: null, taken: false } },
    { what: 'an unknown named key', calls: [['key', long('x'), '', false, false]], gives: { button: null, taken: false } },
    { what: 'a start in the middle of a run', calls: [['press', '初期メニュー', 'Command2'], ['start']], opened: ['初期メニュー', 'Form1', '初期メニュー'], closed: ['Form1', '初期メニュー'] },
];

test('the interface refuses bad input and keeps working after it', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    const errors = [];
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    for (const c of cases) {
        errors.length = 0;
        const seen = await page.evaluate(async ({ calls, LONG }) => {
            const faceCalls = { opened: [], closed: [], ended: 0 };
            const face = {
                inkRight: (pixels, bold, text) => text.length * pixels,
                lineHeight: (pixels) => pixels,
                opened: (name) => faceCalls.opened.push(name),
                closed: (name) => faceCalls.closed.push(name),
                ended: () => ++faceCalls.ended,
            };
            const api = (await createCardDrill({ face })).cardDrill;
            api.start();
            let gives;
            let threw = null;
            try {
                for (const [method, ...args] of calls) {
                    gives = api[method](...args.map((a) => (a && a.long ? a.long.repeat(LONG) : a)));
                }
            } catch (error) {
                threw = String(error);
            }
            const afterCall = { opened: [...faceCalls.opened], closed: [...faceCalls.closed] };
            // Still working: the drill opens, starts, and takes a typed digit.
            api.press('初期メニュー', 'Command2');
            api.press('Form1', 'Command18');
            const key = api.key('Other', '5', false, false);
            api.press('Form1', key.button);
            const answer = api.changes().find((change) => change.name === 'Picture4');
            return { gives, threw, afterCall, works: answer ? answer.lines.map((l) => l.text) : null };
        }, { calls: c.calls, LONG });
        assert.equal(seen.threw, null, c.what);
        if ('gives' in c) {
            assert.deepEqual(seen.gives, c.gives, c.what);
        }
        if (c.opened) {
            assert.deepEqual(seen.afterCall, { opened: c.opened, closed: c.closed }, c.what);
        }
        assert.deepEqual(seen.works, ['5'], c.what);
        assert.equal(errors.some((e) => e.startsWith('card-drill: ')), !!c.refused, `${c.what}: ${errors}`);
        assert.ok(errors.every((e) => e.length < 200), `${c.what}: a message quotes no more than a little`);
    }
    await context.close();
});
