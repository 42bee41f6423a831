// The pages the site's start is measured against, made from the built site in a folder of their
// own, served beside it:
// - the text page: the site's own page as written, its menu, font and style sheets, with its
//   scripts taken out: what the page's first paint and painted menu cost by themselves;
// - the image page: a static page asking for the same font, measures and style sheet the same
//   way, showing the menu as one still image taken from the site itself: nothing to compile or
//   run, and no text to lay out.
import { copyFileSync, cpSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { site } from '../../web/tests/kit.mjs';

export function makeTextPage(folder, from = site) {
    cpSync(from, folder, { recursive: true });
    const page = readFileSync(join(folder, 'index.html'), 'utf8')
        .replace(/<script[^>]*><\/script>\n/g, '')
        .replace(/<link rel="preload" href="card-drill\.wasm"[^>]*>\n/, '');
    writeFileSync(join(folder, 'index.html'), page);
}

export async function makeImagePage(browser, siteUrl, folder) {
    const context = await browser.newContext({ viewport: { width: 792, height: 569 } });
    const page = await context.newPage();
    await page.goto(siteUrl);
    const menu = page.locator('#初期メニュー');
    await page.waitForFunction(() => document.getElementById('stalled') === null);
    await page.evaluate(() => document.fonts.ready);
    const box = await menu.boundingBox();
    await menu.screenshot({ path: join(folder, 'menu.png') });
    await context.close();
    for (const name of ['style.css', 'card-drill-gothic.woff2', 'font-metrics.json']) {
        copyFileSync(join(site, name), join(folder, name));
    }
    writeFileSync(join(folder, 'index.html'), `<!doctype html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>ミトランメニュー</title>
<link rel="stylesheet" href="style.css">
<link rel="preload" href="card-drill-gothic.woff2" as="font" type="font/woff2" crossorigin>
<link rel="preload" href="font-metrics.json" as="fetch" type="application/json" crossorigin>
</head>
<body>
<div id="stage"><img id="menu" src="menu.png" width="${Math.round(box.width)}" height="${Math.round(box.height)}" alt="ミトランメニュー"></div>
</body>
</html>
`);
}
