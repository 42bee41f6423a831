// A pupil's eyes: in a dark contrast theme every panel's text stands out from its background and
// the red of the negatives stays red; zoomed in with two fingers, the problem is drawn at the
// pixels it is shown at. Measured from screenshots. (A move to a denser screen with no change of
// size is heard through the resolution's media query; Chromium's emulated pixel ratio sends no
// event a page could hear, so no test here makes one.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { control, engine, launch, openSite, serve } from './kit.mjs';
import { after, before } from 'node:test';

const DRILL = 'Form1';
let browser;
let server;
before(async () => {
    server = await serve();
    browser = await launch({ contrastTheme: engine === 'firefox' });
});
after(async () => {
    await browser.close();
    await server.close();
});

// The colours of an image and how many pixels have each, most first.
function histogram(png) {
    const lines = execFileSync('convert', ['png:-', '-depth', '8', '-format', '%c', 'histogram:info:-'], { input: png })
        .toString().trim().split('\n');
    return lines.map((line) => {
        const [, count, r, g, b] = line.match(/^\s*(\d+):\s*\(\s*(\d+),\s*(\d+),\s*(\d+)/).map(Number);
        return { count, rgb: [r, g, b] };
    }).sort((a, b) => b.count - a.count);
}

// WCAG's contrast ratio of two colours.
function contrast(a, b) {
    const luminance = (rgb) => {
        const [r, g, b2] = rgb.map((c) => {
            const s = c / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
    };
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

// A panel as the screen shows it: its background (the commonest colour) and its text (of the
// colours that cover a few pixels, the one that stands out most), and that contrast.
async function panelColours(page, name) {
    const box = await control(page, DRILL, name).boundingBox();
    const png = await page.screenshot({ clip: { x: box.x + 2, y: box.y + 2, width: box.width - 4, height: box.height - 4 } });
    const [background, ...rest] = histogram(png);
    const text = rest.filter((colour) => colour.count >= 12)
        .reduce((best, colour) => (contrast(colour.rgb, background.rgb) > contrast(best.rgb, background.rgb) ? colour : best),
            { rgb: background.rgb });
    return { background: background.rgb, text: text.rgb, ratio: contrast(text.rgb, background.rgb) };
}

test('a dark contrast theme: every panel\'s text stands out, the negatives stay red', {
    skip: engine === 'webkit' && 'WebKitGTK\'s driver can set no contrast theme',
}, async () => {
    const { context, page } = await openSite(browser, server, { width: 900, height: 650 });
    if (engine === 'chromium') {
        await page.emulateMedia({ forcedColors: 'active', colorScheme: 'dark' });
    }
    assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
    await control(page, '初期メニュー', 'Command2').click();
    await control(page, DRILL, 'Command1').click(); // 標準問題スタート
    await page.keyboard.type('99'); // never a sum of the drill's problems
    await page.keyboard.press('Enter');
    await control(page, DRILL, 'Command19').click(); // ヒント
    const panels = ['Picture6', 'Picture2(0)', 'Picture2(1)', 'Picture4', 'Picture5', 'Picture8', 'Picture9', 'Picture14'];
    for (const name of panels) {
        const seen = await panelColours(page, name);
        assert.ok(seen.ratio >= 3, `${name}: ${seen.text} on ${seen.background} is ${seen.ratio.toFixed(2)}:1`);
    }
    // The hint's negative terms in red, the positive in black: the meaning shows in colour too.
    const hint = JSON.parse(await control(page, DRILL, 'Picture14').getAttribute('data-lines'));
    assert.ok(hint.length > 0);
    const cells = ['Picture9', 'Picture10', 'Picture11', 'Picture12', 'Picture13'];
    for (const name of cells) {
        const [term] = JSON.parse(await control(page, DRILL, name).getAttribute('data-lines'));
        if (!term) {
            continue;
        }
        const { text } = await panelColours(page, name);
        const red = text[0] > 150 && text[1] < 100 && text[2] < 100;
        assert.equal(red, term.trim().startsWith('-'), `${name} "${term}" drawn in ${text}`);
    }
    await context.close();
});

// Of the problem's dark pixels, how many are half-tones: a panel drawn at fewer pixels than the
// screen shows and scaled up has wide soft edges.
function softness(png) {
    const grey = execFileSync('convert', ['png:-', '-colorspace', 'gray', '-depth', '8', 'gray:-'], { input: png });
    let dark = 0;
    let half = 0;
    for (const value of grey) {
        dark += value < 128 ? 1 : 0;
        half += value >= 64 && value < 192 ? 1 : 0;
    }
    return half / dark;
}

// The problem's first term as the screen shows it, at the device's pixels.
async function problemAtDevicePixels(page) {
    const { x, y, width, height, scale, left, top, ratio } = await control(page, DRILL, 'Picture2(0)').evaluate((panel) => {
        const box = panel.getBoundingClientRect();
        return { x: box.x, y: box.y, width: box.width, height: box.height, scale: visualViewport.scale,
            left: visualViewport.offsetLeft, top: visualViewport.offsetTop, ratio: devicePixelRatio };
    });
    const png = await page.screenshot();
    const at = (v) => Math.round(v * scale * ratio);
    return execFileSync('convert', ['png:-', '-crop', `${at(width)}x${at(height)}+${at(x - left)}+${at(y - top)}`, '+repage', 'png:-'], { input: png });
}

const onlyChromium = engine !== 'chromium' && `${engine}'s driver cannot pinch a page`;

test('pinched to 2.5 times on a tablet of pixel ratio 2, the problem stays sharp', { skip: onlyChromium }, async () => {
    const { context, page } = await openSite(browser, server, { width: 1024, height: 700, deviceScaleFactor: 2 });
    await control(page, '初期メニュー', 'Command2').click();
    await control(page, DRILL, 'Command1').click();
    const cdp = await context.newCDPSession(page);
    // Heard by the page's own listener first, which was added at its start.
    await page.evaluate(() => {
        window.pinched = new Promise((resolve) => visualViewport.addEventListener('resize', resolve, { once: true }));
    });
    await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2.5 });
    await page.evaluate(() => window.pinched.then(() => undefined));
    await page.clock.runFor(100); // the frame the page redraws in
    const soft = softness(await problemAtDevicePixels(page));
    assert.ok(soft < 0.1, `half-tones ${soft.toFixed(3)} of the problem's dark pixels`);
    await context.close();
});
