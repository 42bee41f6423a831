// The module's interface as a script may call it: bad input is refused with a message on the
// console, or given a defined result, and the module keeps working after it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openSite, siteAndBrowser } from './kit.mjs';

const shared = siteAndBrowser();
const LONG = 1_400_000; // far beyond the stack a call's arguments once went on

// A text of 1.4 million times this one, made in the page.
const long = (text) => ({ long: text });

// Each case: the inputs a script gives a fresh module in the page, what the last one gives back,
// and whether the console says it was refused.
const press = (window, name) => ({ kind: 'press', window, name });
const cases = [
    { what: 'a window name of 1.4 million characters', calls: [['input', press(long('x'), 'Command2')]], refused: true },
    { what: 'a button name of 1.4 million characters', calls: [['input', press('初期メニュー', long('x'))]], refused: true },
    { what: 'an unknown window', calls: [['input', press('nosuch', 'Command2')]], refused: true },
    { what: 'an unknown button', calls: [['input', press('Form1', 'Command99')]], refused: true },
    { what: 'a panel pressed as a button', calls: [['input', press('Form1', 'Picture4')]], refused: true },
    { what: 'empty names', calls: [['input', press('', '')]], refused: true },
    { what: 'an unknown input', calls: [['input', { kind: long('x') }]], refused: true },
    { what: 'the layout of an unknown window', calls: [['layout', 'nosuch']], gives: null, refused: true },
    { what: 'a tick of an unknown window', calls: [['input', { kind: 'tick', window: long('x') }]], refused: true },
    { what: 'closing an unknown window', calls: [['input', { kind: 'close', window: 'nosuch' }]], refused: true },
    { what: 'a key typing 1.4 million characters', calls: [['input', { kind: 'keydown', name: long('9'), text: long('9') }]], gives: { taken: false, effects: [] } },
    { what: 'an unknown named key', calls: [['input', { kind: 'keydown', name: long('x') }]], gives: { taken: false, effects: [] } },
    // In the drill, where one key types one character: a text of several is no key's.
    ...[['12', '12'], ['-15', '-15'], ['+', '+5']].map(([name, text]) => ({
        what: `in the drill, a key typing ${JSON.stringify(text)}`,
        calls: [['input', press('初期メニュー', 'Command2')], ['input', press('Form1', 'Command18')],
            ['input', { kind: 'keydown', name, text }]],
        gives: { taken: false, effects: [] },
    })),
    { what: 'a start in the middle of a run', calls: [['input', press('初期メニュー', 'Command2')], ['start']], opened: ['初期メニュー', 'Form1', '初期メニュー'], closed: ['Form1', '初期メニュー'] },
];

test('the interface refuses bad input and keeps working after it', async () => {
    const { context, page } = await openSite(shared.browser, shared.server);
    const errors = [];
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    for (const c of cases) {
        errors.length = 0;
        const seen = await page.evaluate(async ({ calls, LONG }) => {
            const opened = [];
            const closed = [];
            const measures = {
                inkRight: (pixels, bold, text) => text.length * pixels,
                advance: (pixels, bold, text) => text.length * pixels,
                lineHeight: (pixels) => pixels,
            };
            const api = (await createCardDrill({ measures })).cardDrill;
            const performed = (reply) => {
                for (const effect of reply?.effects ?? []) {
                    if (effect.do === 'open') {
                        opened.push(effect.window);
                    } else if (effect.do === 'close') {
                        closed.push(effect.window);
                    }
                }
                return reply;
            };
            performed(api.start());
            const long = (a) => (a && a.long ? a.long.repeat(LONG) : a);
            let gives;
            let threw = null;
            try {
                for (const [method, arg] of calls) {
                    const given = arg && typeof arg === 'object' && !arg.long
                        ? Object.fromEntries(Object.entries(arg).map(([k, v]) => [k, long(v)]))
                        : long(arg);
                    gives = performed(method === 'start' ? api.start() : api[method](given));
                }
            } catch (error) {
                threw = String(error);
            }
            const afterCall = { opened: [...opened], closed: [...closed] };
            // Still working: the drill opens, starts, and takes a typed digit.
            api.start();
            api.input({ kind: 'press', window: '初期メニュー', name: 'Command2' });
            api.input({ kind: 'press', window: 'Form1', name: 'Command18' });
            const typed = api.input({ kind: 'keydown', name: '5', text: '5', code: 5 });
            const answer = typed.effects.find((effect) => effect.do === 'draw' && effect.panel === 'Picture4');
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
