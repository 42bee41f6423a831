// Screenshots of the site as the pupils' devices show it, for docs/web.md: a Chromebook, an iPad
// held sideways and upright, a phone upright and turned, each at its viewport in CSS pixels (the
// browser's own bars taken off) and its pixel ratio, saved at CSS size in docs/. Run by
// scripts/web-screenshots; never a test.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { click, launch, openSite, root, serve } from './kit.mjs';

const devices = [
    ['chromebook', 'a Chromebook, 1366 × 768', 1366, 657, 1],
    ['ipad-sideways', 'an iPad held sideways', 1024, 695, 2],
    ['ipad-upright', 'an iPad held upright', 768, 954, 2],
    ['phone-upright', 'a phone held upright', 390, 664, 3],
    ['phone-turned', 'a phone turned', 844, 340, 3],
];
const out = join(root, 'docs');
mkdirSync(out, { recursive: true });
const server = await serve();
const browser = await launch();
for (const [name, , width, height, deviceScaleFactor] of devices) {
    const { context, page } = await openSite(browser, server, { width, height, deviceScaleFactor });
    await page.clock.runFor(2000);
    await page.screenshot({ path: join(out, `web-${name}-menu.png`), scale: 'css' });
    await click(page, '初期メニュー', 'Command2');
    await click(page, 'Form1', 'Command18');
    await page.screenshot({ path: join(out, `web-${name}-drill.png`), scale: 'css' });
    await context.close();
}
await browser.close();
await server.close();
