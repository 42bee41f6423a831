// Writes the menu's first frame into the built page: the core's start performed once, here, with
// the font's own measures, and the window it opens written as markup in a declared shadow root
// with its style, and its layout beside it. The page then stands before any script runs; the face
// takes it over as its script starts (see face/windows.js).
// Usage: node write_first_frame.mjs SITE_FOLDER
import { createHash } from 'node:crypto';
import { appendFileSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import vm from 'node:vm';
import { advanceOf, lineHeightOf } from './site/face/font_metrics.js';
import { windowTree } from './site/face/window_markup.js';

const site = process.argv[2];
const read = (name) => readFileSync(join(site, name), 'utf8');

// The module as the page has it, in a context of its own: it is built for the web, and its
// WebAssembly is handed to it here.
async function loadCore(measures) {
    const context = vm.createContext({ console, WebAssembly, TextDecoder, TextEncoder, performance, URL,
        setTimeout, clearTimeout });
    vm.runInContext(`${read('card-drill.js')}\nthis.createCardDrill = createCardDrill;`, context);
    const wasm = readFileSync(join(site, 'card-drill.wasm'));
    const module = await context.createCardDrill({
        measures,
        onAbort: (what) => {
            throw new Error(`the core stopped: ${what}`);
        },
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(wasm, imports).then((made) => receive(made.instance));
            return {};
        },
    });
    return module.cardDrill;
}

// The font's measures, as the page answers them (face/font.js). The first frame draws nothing on a
// panel, so nothing asks for the ink of drawn text.
const metrics = JSON.parse(read('font-metrics.json'));
const measures = {
    advance: (pixels, bold, text) => advanceOf(metrics, pixels, text),
    inkRight() {
        throw new Error('the first frame draws text on a panel: the page must draw it');
    },
    lineHeight: (pixels) => lineHeightOf(metrics, pixels),
};

const escapeText = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');

// The tree as markup, and its elements' styles as rules of a style sheet beside it.
function markup(tree, selector, rules) {
    const own = tree.id ? `[id="${tree.id}"]` : `${selector} > ${tree.className ? `.${tree.className.split(' ')[0]}` : tree.tag}`;
    const style = Object.entries(tree.style).filter(([, value]) => value);
    if (style.length > 0) {
        rules.push(`${own} { ${style.map(([property, value]) => `${property}: ${value};`).join(' ')} }`);
    }
    const attributes = [
        tree.id && ['id', tree.id],
        tree.className && ['class', tree.className],
        ...Object.entries(tree.attrs),
    ].filter(Boolean).map(([name, value]) => ` ${name}="${escapeAttribute(value)}"`);
    const inside = (tree.text ? escapeText(tree.text) : '') +
        tree.children.map((child) => markup(child, own, rules)).join('');
    return `<${tree.tag}${attributes.join('')}>${inside}</${tree.tag}>`;
}

const core = await loadCore(measures);
const start = core.start({});
const opened = start.effects.filter((effect) => effect.do === 'open');
if (opened.length !== 1) {
    throw new Error(`the start opens ${opened.length} windows: the page is written with one`);
}
const { window: name, x, y, modal } = opened[0];
const layout = core.layout(name);
const spoken = new Map();
for (const draw of start.effects.filter((effect) => effect.do === 'draw')) {
    if (draw.lines.length > 0 || draw.card) {
        throw new Error(`the first frame draws on ${draw.panel}: the page must draw it`);
    }
    spoken.set(draw.panel, draw.readByAnother ? '' : draw.spoken);
}
const tree = windowTree(layout, modal, { spoken });
const focus = start.effects.find((effect) => effect.do === 'focus' && effect.window === name);
if (focus) {
    const findButton = (node) => (node.id === focus.button ? node : node.children.map(findButton).find(Boolean));
    findButton(tree).attrs['data-first-focus'] = '';
}

const rules = [`:host { left: ${x}px; top: ${y}px; }`];
const frame = markup(tree, ':host', rules);
// The windows' own style sheet and this window's places, in the page: nothing to fetch before the
// first frame. Allowed by its digest in the page's security policy, as no other inline style is.
// Its comments are left out: the page is what comes first.
const windowSheet = read('window.css').replace(/\/\*[\s\S]*?\*\//g, '').replace(/\n\s*\n/g, '\n').trim();
const sheet = `${windowSheet}\n${rules.join('\n')}\n`;
if (sheet.includes('</')) {
    throw new Error('the window\'s style cannot be written into the page as it is');
}
const digest = createHash('sha256').update(sheet, 'utf8').digest('base64');
// The layout the window was written from goes beside it, as the data it is: the page's script takes
// the window over with it and need not ask the core for it at the start. Nothing in it can end the
// element early.
const layoutData = JSON.stringify(layout).replace(/</g, '\\u003c');
const window = `<div class="window" id="${escapeAttribute(name)}"><template shadowrootmode="open">` +
    `<style>${sheet}</style>${frame}</template><script type="application/json">${layoutData}</script></div>`;

let page = read('index.html');
const emptyStage = '<div id="stage"></div>';
const emptyTitle = '<title></title>';
if (!page.includes(emptyStage) || !page.includes(emptyTitle) || !/style-src 'self'/.test(page)) {
    throw new Error('index.html has no empty stage, no empty title or no style-src to write into');
}
page = page.replace(emptyTitle, `<title>${escapeText(start.title)}</title>`)
    .replace(emptyStage, `<div id="stage">${window}</div>`)
    .replace(/style-src 'self'/, `style-src 'self' 'sha256-${digest}'`);
writeFileSync(join(site, 'index.html'), page);
// The stage at the size the start gives it.
appendFileSync(join(site, 'style.css'), `#stage{width:${start.stage[0]}px;height:${start.stage[1]}px}\n`);
