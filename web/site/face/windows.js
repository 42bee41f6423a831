// The windows in the page: each built from its layout table, in a shadow root of its own, with
// its captions fitted as the desktop fits them.
import { element, place, setFont } from './dom.js';

// Every open window by name, the bottom one first: { host, root, layout, byName, panels, told,
// timer, modal }.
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

// A caption in the lines the core broke it into, each a block of its own: no blank comes between
// them that a reader or a checker would find in the caption's words.
function writeLines(caption, lines) {
    for (const line of lines) {
        element('span', 'line', caption, line);
    }
}

// Pressed for the eye while a pointer is down on it, a finger as well as a mouse: Safari on an
// iPad gives :active to a touch only where the page listens for it.
function showHeld(button) {
    button.addEventListener('pointerdown', () => button.classList.add('held'));
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture', 'pointerleave']) {
        button.addEventListener(end, () => button.classList.remove('held'));
    }
}

function makeButton(row, parent, press) {
    const button = element('button', 'control button', parent);
    button.type = 'button';
    writeLines(element('span', 'caption', button), row.captionLines);
    button.setAttribute('aria-label', row.spokenName);
    if (row.keyboardHint) {
        button.title = row.keyboardHint;
    }
    if (row.spokenHint) {
        button.setAttribute('aria-description', row.spokenHint);
    }
    // A click leaves the focus where it was, so a later Space does not press it again.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    showHeld(button);
    button.addEventListener('click', () => press(row.name));
    return button;
}

function makeLabel(row, parent) {
    const label = element('div', 'control label', parent);
    const caption = element('span', 'caption', label);
    writeLines(caption, row.captionLines);
    label.style.color = row.text;
    label.style.background = row.back;
    if (row.captionOf) {
        label.setAttribute('aria-hidden', 'true'); // heard once, in its panel's name
    } else if (row.spokenCaption !== row.caption || row.captionLines.length > 1) {
        // Heard in words, without its 、。, and whole: not line by line as it is drawn.
        caption.setAttribute('aria-hidden', 'true');
        element('span', 'spoken', label, row.spokenCaption);
    }
    return label;
}

function makePanel(row, parent) {
    const node = element('div', `control panel${row.sunken ? ' sunken' : ''}`, parent);
    node.style.background = row.back || '#FFFFFF';
    const canvas = element('canvas', null, element('div', 'inner', node));
    canvas.setAttribute('aria-hidden', 'true');
    const [width, height] = row.inner;
    return {
        row,
        node,
        canvas,
        spoken: element('span', 'spoken', node),
        width,
        height,
        state: { lines: [], card: null, spoken: row.spoken, readByAnother: false },
    };
}

function makeShape(row, parent) {
    const shape = element('div', 'control shape', parent);
    shape.setAttribute('aria-hidden', 'true');
    if (row.kind === 'filledRect' && row.back) {
        shape.style.background = row.back;
    }
    if (row.lineWidth > 0) {
        shape.style.border = `${row.lineWidth}px solid ${row.line || '#000000'}`;
    }
    return shape;
}

function makeGroup(row, parent) {
    const group = element('div', 'control group', parent);
    group.style.background = row.back;
    group.setAttribute('role', 'group');
    return group;
}

// The frame around the client area: its role and name for screen readers, the title bar.
function makeFrame(root, layout, modal, close) {
    const frame = element('div', 'frame', root);
    frame.setAttribute('role', modal ? 'dialog' : 'main');
    frame.setAttribute('aria-label', layout.spoken || layout.title);
    if (modal) {
        frame.setAttribute('aria-modal', 'true');
    }
    const bar = element('div', 'titlebar', frame);
    element('span', 'title', bar, layout.title).setAttribute('aria-hidden', 'true');
    const box = element('button', 'close', bar, '×');
    box.type = 'button';
    box.setAttribute('aria-label', '閉じる');
    box.addEventListener('mousedown', (event) => event.preventDefault());
    showHeld(box);
    box.addEventListener('click', close);
    return frame;
}

function makeClient(frame, layout, modal) {
    const client = element('div', 'client', frame);
    if (layout.keys) {
        // A toolbar of keys, named as the window: screen readers let the keys through to it
        // (focus mode) as soon as the focus is on one of its buttons, so digits reach the drill
        // in their default mode rather than moving among headings. Arrow keys move along it, as
        // in a toolbar.
        client.setAttribute('role', 'toolbar');
        client.setAttribute('aria-label', layout.spoken);
    } else if (modal) {
        // Named again as a group: Orca in Firefox does not name a dialog it moves into.
        client.setAttribute('role', 'group');
        client.setAttribute('aria-label', layout.spoken || layout.title);
    }
    client.style.width = `${layout.client[0]}px`;
    client.style.height = `${layout.client[1]}px`;
    client.style.background = layout.background;
    setFont(client, layout.font);
    return client;
}

// A window built from its layout at its place on the stage, hidden until its style sheet is in
// force: never a moment of unplaced controls. `press(button)` and `close()` pass its input on.
export function buildWindow(layout, { x, y, modal }, { press, close }) {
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
    const frame = makeFrame(root, layout, modal, close);
    const client = makeClient(frame, layout, modal);
    const byName = new Map();
    const panels = new Map();
    for (const row of layout.controls) {
        const parent = row.parent ? byName.get(row.parent) : client;
        let node;
        if (row.kind === 'button') {
            node = makeButton(row, parent, press);
        } else if (row.kind === 'label') {
            node = makeLabel(row, parent);
        } else if (row.kind === 'panel' || row.kind === 'cardPlace') {
            const panel = makePanel(row, parent);
            panels.set(row.name, panel);
            node = panel.node;
        } else if (row.kind === 'groupBox') {
            node = makeGroup(row, parent);
        } else {
            node = makeShape(row, parent);
        }
        node.id = row.name;
        place(node, row.place);
        setFont(node, row.font);
        byName.set(row.name, node);
    }
    host.style.left = `${x}px`;
    host.style.top = `${y}px`;
    host.style.visibility = 'hidden';
    // What the core tells screen readers, wherever their focus is: one live region, with no role
    // of its own that a reader would name while it is empty.
    const told = element('div', 'spoken told', frame);
    told.setAttribute('aria-live', 'polite');
    told.setAttribute('aria-atomic', 'true');
    const win = { host, root, layout, byName, panels, told, timer: null, modal, styled: null };
    win.styled = styled(win);
    windows.set(layout.name, win);
    return win;
}

// Settles once the window's style sheet is in force, and shows it with its captions fitted: at
// once where the window shares the parsed sheet; where it links its own, when that has come.
function styled(win) {
    const link = win.root.querySelector('link');
    const show = () => {
        win.host.style.visibility = '';
        fitCaptions(win);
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

// Condenses the caption, in the lines the core broke it into, just enough that its widest line
// fits its box, as the desktop does, and no narrower than the core allows: an engine that
// measures a line wider than the box condenses it, it never breaks it elsewhere.
function fitCaption(caption, width, narrowest) {
    caption.style.transform = '';
    const fitsAt = (stretch) => caption.offsetWidth * stretch <= width + 0.5;
    if (fitsAt(1)) {
        return;
    }
    for (let stretch = 0.99; stretch >= narrowest; stretch -= 0.01) {
        if (fitsAt(stretch)) {
            caption.style.transform = `scaleX(${stretch.toFixed(2)})`;
            return;
        }
    }
    caption.style.transform = `scaleX(${narrowest})`;
}

function fitCaptions(win) {
    for (const row of win.layout.controls) {
        if (row.kind === 'button' || row.kind === 'label') {
            const caption = win.byName.get(row.name).querySelector('.caption');
            fitCaption(caption, row.captionWidth, win.layout.narrowestStretch);
        }
    }
}
