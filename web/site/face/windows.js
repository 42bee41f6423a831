// The windows in the page: each built from its layout table, in a shadow root of its own, with
// its captions fitted as the desktop fits them.
import { element } from './dom.js';
import { windowTree } from './window_markup.js';

// Every open window by name, the bottom one first: { host, root, layout, byName, panels, announcer,
// timer, modal, styled, written (the page was written with it, and the core has not opened it yet) }.
export const windows = new Map();

// The window that takes the keys: the top one.
export function topWindow() {
    return [...windows.values()].pop();
}

let sharedSheet = null; // the windows' style sheet, parsed once, shared by every window

// Parsed once for every window, where the engine can share a parsed sheet between shadow roots;
// else each window links the file.
export function useWindowSheet(text) {
    if ('adoptedStyleSheets' in ShadowRoot.prototype) {
        sharedSheet = new CSSStyleSheet();
        sharedSheet.replaceSync(text);
    }
}

// The elements of a tree made (see window_markup.js), put at the end of the parent.
function make(tree, parent) {
    const made = element(tree.tag, tree.className, parent, tree.text);
    if (tree.id) {
        made.id = tree.id;
    }
    for (const [name, value] of Object.entries(tree.attrs)) {
        made.setAttribute(name, value);
    }
    for (const [property, value] of Object.entries(tree.style)) {
        if (value) {
            made.style.setProperty(property, value);
        }
    }
    for (const child of tree.children) {
        make(child, made);
    }
    return made;
}

// Pressed for the eye while a pointer is down on it, a finger as well as a mouse: Safari on an
// iPad gives :active to a touch only where the page listens for it.
function showHeld(button) {
    button.addEventListener('pointerdown', () => button.classList.add('held'));
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture', 'pointerleave']) {
        button.addEventListener(end, () => button.classList.remove('held'));
    }
}

// A button passes its clicks on; a click leaves the focus where it was, so a later Space does not
// press it again.
function passClicks(button, then) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
    showHeld(button);
    button.addEventListener('click', then);
}

// The window's record from its elements, its buttons and close box passing their input on:
// `press(button)` and `close()`. Its layout and panels come with adopt().
function wire(host, root, modal, { press, close }) {
    const byName = new Map();
    for (const control of root.querySelectorAll('.client [id]')) {
        byName.set(control.id, control);
        if (control.classList.contains('button')) {
            passClicks(control, () => press(control.id));
        }
    }
    passClicks(root.querySelector('.close'), close);
    const win = { host, root, layout: null, byName, panels: new Map(), announcer: root.querySelector('.announcer'),
        timer: null, modal, styled: null, written: false };
    windows.set(host.id, win);
    return win;
}

// Every card's face by name, as the layouts give them: known once the first window has its layout.
let cardPictureNames = [];
export const cardPictures = () => cardPictureNames;

// The window given its layout: its panels to draw on (its captions are fitted once it is styled).
function adopt(win, layout) {
    win.layout = layout;
    cardPictureNames = layout.cardPictures;
    for (const row of layout.controls) {
        if (row.kind === 'panel' || row.kind === 'cardPlace') {
            const node = win.byName.get(row.name);
            const [width, height] = row.inner;
            win.panels.set(row.name, {
                row,
                node,
                canvas: node.querySelector('canvas'),
                spoken: node.querySelector('.spoken'),
                width,
                height,
                state: { lines: [], card: null, spoken: row.spoken, readByAnother: false },
            });
        }
    }
}

// The window's own style sheet in force: a host's policy that does not allow it by its digest
// leaves the written window without it.
const styledAsWritten = (root) => getComputedStyle(root.querySelector('.client')).position === 'relative';

// The layout a written window stands beside. A page damaged on its way (the data cut short)
// leaves the window to take its layout from the core as it opens.
function adoptWrittenLayout(win) {
    const written = win.host.querySelector(':scope > script[type="application/json"]');
    let layout;
    try {
        layout = JSON.parse(written?.textContent);
    } catch {
        return;
    }
    if (layout) {
        adopt(win, layout);
    }
}

// The windows the page was written with, standing before any script ran: each taking input at
// once (passed on as for any window) with the layout it was written from, which stands beside it
// in the page (the core's own, as the window is): the start need not ask the core for it again.
// Where the engine did not read their declared shadow roots, or their style was refused, they are
// taken away, and built by script as they open.
export function standWrittenWindows(handlersOf) {
    for (const host of document.querySelectorAll('#stage > .window')) {
        if (!host.shadowRoot || !styledAsWritten(host.shadowRoot)) {
            host.remove();
            continue;
        }
        const modal = host.shadowRoot.querySelector('.frame').getAttribute('aria-modal') === 'true';
        const win = wire(host, host.shadowRoot, modal, handlersOf(host.id));
        win.written = true;
        adoptWrittenLayout(win);
        const first = host.shadowRoot.querySelector('[data-first-focus]');
        if (first) {
            first.focus({ focusVisible: false, preventScroll: true });
            win.focusWritten = true;
        }
    }
}

// The window opened: built from its layout (`layoutOf()`, the core's) at its place on the stage,
// hidden until its style sheet is in force: never a moment of unplaced controls. A window the page
// was written with is taken as it stands. `press(button)` and `close()` pass its input on.
export function openWindow(name, layoutOf, { x, y, modal }, handlers) {
    const standing = windows.get(name);
    if (standing?.written) {
        standing.written = false;
        if (!standing.layout) {
            adopt(standing, layoutOf());
        }
        return standing;
    }
    const layout = layoutOf();
    const host = element('div', 'window', document.getElementById('stage'));
    host.id = layout.name;
    const root = host.attachShadow({ mode: 'open' });
    if (sharedSheet) {
        root.adoptedStyleSheets = [sharedSheet];
    } else {
        const link = element('link', null, root);
        link.rel = 'stylesheet';
        link.href = 'window.css';
    }
    make(windowTree(layout, modal), root);
    host.style.left = `${x}px`;
    host.style.top = `${y}px`;
    host.style.visibility = 'hidden';
    const win = wire(host, root, modal, handlers);
    adopt(win, layout);
    win.styled = styled(win);
    return win;
}

// Settles once the window's style sheet is in force, and shows it: at once where the window shares
// the parsed sheet; where it links its own, when that has come.
function styled(win) {
    const link = win.root.querySelector('link');
    const show = () => {
        win.host.style.visibility = '';
    };
    if (!link || link.sheet) {
        show();
        return null;
    }
    return new Promise((resolve) => link.addEventListener('load', resolve, { once: true }))
        .then(show);
}

// Runs once the window stands styled: at once where it does.
export function whenStyled(win, then) {
    if (win.styled) {
        win.styled.then(then);
    } else {
        then();
    }
}

