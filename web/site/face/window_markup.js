// What a window is made of, from its layout table: every element with its role, name and place, as
// a tree of plain objects. The page makes elements of it; the site's build writes it into the page
// as markup, so that the menu stands before any script runs. No listeners here, no document.

// A node: { tag, id, className, attrs, style (CSS properties), text, children }.
function node(tag, className, { id, attrs = {}, style = {}, text } = {}, children = []) {
    return { tag, id, className, attrs, style, text, children };
}

const placed = ([x, y, width, height]) =>
    ({ left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });

// A layout font ({pixels, bold}); a control without one keeps its window's.
const fontOf = (font) =>
    font.pixels ? { 'font-size': `${font.pixels}px`, 'font-weight': font.bold ? 'bold' : 'normal' } : {};

// A caption in the lines the core broke it into, each a block of its own: no blank comes between
// them that a reader or a checker would find in the caption's words.
const lines = (captionLines) => captionLines.map((line) => node('span', 'line', { text: line }));

function button(row) {
    const attrs = { type: 'button', 'aria-label': row.spokenName };
    if (row.keyboardHint) {
        attrs.title = row.keyboardHint;
    }
    if (row.spokenHint) {
        attrs['aria-description'] = row.spokenHint;
    }
    return node('button', 'control button', { attrs }, [node('span', 'caption', {}, lines(row.captionLines))]);
}

function label(row) {
    const caption = node('span', 'caption', {}, lines(row.captionLines));
    const made = node('div', 'control label', { style: { color: row.text, background: row.back } }, [caption]);
    if (row.captionOf) {
        made.attrs['aria-hidden'] = 'true'; // heard once, in its panel's name
    } else if (row.spokenCaption !== row.caption || row.captionLines.length > 1) {
        // Heard in words, without its 、。, and whole: not line by line as it is drawn.
        caption.attrs['aria-hidden'] = 'true';
        made.children.push(node('span', 'spoken', { text: row.spokenCaption }));
    }
    return made;
}

// A panel: a canvas the page draws on, and what it shows in words: its lines and card for anything
// that reads the page (empty at first), and `spoken` for screen readers.
function panel(row, spoken) {
    const attrs = { 'data-lines': '[]', 'data-card': '' };
    return node('div', `control panel${row.sunken ? ' sunken' : ''}`, { attrs, style: { background: row.back } }, [
        node('div', 'inner', {}, [node('canvas', null, { attrs: { 'aria-hidden': 'true' } })]),
        node('span', 'spoken', { text: spoken }),
    ]);
}

function shape(row) {
    const style = {};
    if (row.kind === 'filledRect' && row.back) {
        style.background = row.back;
    }
    if (row.lineWidth > 0) {
        style.border = `${row.lineWidth}px solid ${row.line}`;
    }
    return node('div', 'control shape', { attrs: { 'aria-hidden': 'true' }, style });
}

const group = (row) => node('div', 'control group', { attrs: { role: 'group' }, style: { background: row.back } });

function control(row, spoken) {
    if (row.kind === 'button') {
        return button(row);
    }
    if (row.kind === 'label') {
        return label(row);
    }
    if (row.kind === 'panel' || row.kind === 'cardPlace') {
        return panel(row, spoken.get(row.name) ?? '');
    }
    return row.kind === 'groupBox' ? group(row) : shape(row);
}

// The client area: a toolbar of keys where the window has keys (screen readers then let the keys
// through to it as soon as the focus is on one of its buttons, so digits reach the drill in their
// default mode rather than moving among headings), else a group named as the window where it is
// modal (Orca in Firefox does not name a dialog it moves into).
function client(layout, modal) {
    const attrs = {};
    if (layout.keys) {
        Object.assign(attrs, { role: 'toolbar', 'aria-label': layout.spoken });
    } else if (modal) {
        Object.assign(attrs, { role: 'group', 'aria-label': layout.spoken || layout.title });
    }
    const style = {
        width: `${layout.client[0]}px`,
        height: `${layout.client[1]}px`,
        background: layout.background,
        ...fontOf(layout.font),
    };
    return node('div', 'client', { attrs, style });
}

// The window's tree: its frame (role and name for screen readers), the title bar with its close
// box, the client area with every control at its place, and the region that tells screen readers
// what the core says. `spoken` gives each panel's words at first (by name). Each caption is drawn
// at the horizontal scale the core fitted it to.
export function windowTree(layout, modal, { spoken = new Map() } = {}) {
    const frameAttrs = { role: modal ? 'dialog' : 'main', 'aria-label': layout.spoken || layout.title };
    if (modal) {
        frameAttrs['aria-modal'] = 'true';
    }
    const area = client(layout, modal);
    const { titleBar } = layout;
    const barHeight = `${titleBar.height}px`;
    const byName = new Map();
    for (const row of layout.controls) {
        const made = control(row, spoken);
        made.id = row.name;
        Object.assign(made.style, placed(row.place), fontOf(row.font));
        if ((row.kind === 'button' || row.kind === 'label') && row.captionStretch !== 1) {
            made.children[0].style.transform = `scaleX(${row.captionStretch})`;
        }
        (row.parent ? byName.get(row.parent) : area).children.push(made);
        byName.set(row.name, made);
    }
    return node('div', 'frame', { attrs: frameAttrs }, [
        node('div', 'titlebar', { style: { height: barHeight } }, [
            node('span', 'title', { attrs: { 'aria-hidden': 'true' }, text: layout.title }),
            node('button', 'close', {
                attrs: { type: 'button', 'aria-label': titleBar.closeSpoken },
                style: { height: barHeight },
                text: titleBar.closeCaption,
            }),
        ]),
        area,
        // One live region, with no role of its own that a reader would name while it is empty.
        node('div', 'spoken announcer', { attrs: { 'aria-live': 'polite', 'aria-atomic': 'true' } }),
    ]);
}
