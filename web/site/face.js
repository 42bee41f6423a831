// The web face of card-drill: builds each window from the layout table the core gives, draws the
// panels the core holds, and passes clicks, keys and timer ticks in. It decides nothing a handler
// decides.
'use strict';

(() => {
    const MENU = '初期メニュー';
    const DRILL = 'Form1';
    const FONT = '"Card Drill PGothic"';
    const TITLE_BAR = 24; // our own title bar, above each window's client area
    // Where each window stands on the stage, as the desktop places them; the stage holds them all.
    const PLACES = { '初期メニュー': [0, 0], 'Form1': [16, 39], '説明ページ': [0, 0] };
    const STAGE = [792, 569];
    const KEY_FEEDBACK_MS = 150;

    let core = null;         // the WebAssembly module's interface: texts in, texts out
    let metrics = null;      // the font's vertical metrics, as the desktop's text engine reads them
    let windowSheet = null;  // the windows' style sheet, parsed once, shared by every window
    const windows = new Map(); // name → { host, root, layout, panels, timer }
    const measuring = document.createElement('canvas').getContext('2d');

    const fontSpec = (pixels, bold) => `${bold ? 'bold ' : ''}${pixels}px ${FONT}`;
    const ascent = (pixels) => Math.round(pixels * metrics.ascent / metrics.unitsPerEm);
    const descent = (pixels) => Math.round(pixels * metrics.descent / metrics.unitsPerEm);

    // The core's seams, answered by the page.
    const face = {
        // The font's own advances, the same in every engine, as the desktop's text engine has them.
        advance(pixels, bold, text) {
            let units = 0;
            for (const character of text) {
                units += metrics.advances[character] ?? metrics.unitsPerEm;
            }
            return units * pixels / metrics.unitsPerEm;
        },
        inkRight(pixels, bold, text) {
            if (!pixels || !text) {
                return 0;
            }
            measuring.font = fontSpec(pixels, bold);
            return Math.ceil(measuring.measureText(text).actualBoundingBoxRight);
        },
        lineHeight(pixels) {
            return pixels ? ascent(pixels) + descent(pixels) : 0;
        },
        opened(name) {
            openWindow(name);
        },
        closed(name) {
            closeWindow(name);
        },
        ended() {
            // Shown over the windows, which the core closes next (they leave the page a moment
            // after the focus has moved here).
            document.getElementById('ended').hidden = false;
            document.title = '終了しました';
            document.getElementById('again').focus();
        },
    };

    // After every call into the core: draw the panels it changed, and tell screen readers what
    // the core tells them.
    function drawChanges() {
        for (const change of core.changes()) {
            const win = windows.get(change.window);
            const panel = win && win.panels.get(change.name);
            if (panel) {
                panel.state = change;
                drawPanel(panel);
            }
        }
        for (const { window, text } of core.told()) {
            const win = windows.get(window);
            if (win) {
                // The same text told twice must change the region to be heard twice.
                win.told.textContent = win.told.textContent === text ? `${text}\u00A0` : text;
            }
        }
    }

    function press(windowName, button) {
        core.press(windowName, button);
        drawChanges();
    }

    // Whether the pupil's last input was a key: a window opened or closed from the keyboard shows
    // where the focus went at once, as the desktop does; one opened by a pointer follows the
    // engine's own rule. The button pressed last is the one a window it opens returns to.
    let byKeyboard = false;
    let lastPressed = null;
    document.addEventListener('keydown', () => { byKeyboard = true; }, true);
    document.addEventListener('pointerdown', () => { byKeyboard = false; }, true);

    // ---- building a window from its layout table ----

    function element(tag, className, parent) {
        const made = document.createElement(tag);
        if (className) {
            made.className = className;
        }
        if (parent) {
            parent.append(made);
        }
        return made;
    }

    function place(node, [x, y, width, height]) {
        node.style.left = `${x}px`;
        node.style.top = `${y}px`;
        node.style.width = `${width}px`;
        node.style.height = `${height}px`;
    }

    function setFont(node, font) {
        if (font.pixels) {
            node.style.fontSize = `${font.pixels}px`;
            node.style.fontWeight = font.bold ? 'bold' : 'normal';
        }
    }

    // Condenses the caption, in the lines the core broke it into, just enough that its widest
    // line fits its box, as the desktop does, and no narrower than 60 %: an engine that measures
    // a line wider than the box condenses it, it never breaks it elsewhere.
    function fitCaption(caption, width) {
        caption.style.transform = '';
        const fitsAt = (stretch) => caption.offsetWidth * stretch <= width + 0.5;
        if (fitsAt(1)) {
            return;
        }
        for (let stretch = 0.99; stretch >= 0.6; stretch -= 0.01) {
            if (fitsAt(stretch)) {
                caption.style.transform = `scaleX(${stretch.toFixed(2)})`;
                return;
            }
        }
        caption.style.transform = 'scaleX(0.6)';
    }

    // A caption in the lines the core broke it into, each a block of its own: no blank comes
    // between them that a reader or a checker would find in the caption's words.
    function writeLines(caption, lines) {
        for (const line of lines) {
            element('span', 'line', caption).textContent = line;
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

    function makeButton(windowName, row, parent) {
        const button = element('button', 'control button', parent);
        button.type = 'button';
        const caption = element('span', 'caption', button);
        writeLines(caption, row.captionLines);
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
        button.addEventListener('click', guarded(() => {
            lastPressed = button;
            press(windowName, row.name);
        }));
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
            element('span', 'spoken', label).textContent = row.spokenCaption;
        }
        return label;
    }

    function makePanel(row, parent) {
        const node = element('div', `control panel${row.sunken ? ' sunken' : ''}`, parent);
        node.style.background = row.back || '#FFFFFF';
        const inner = element('div', 'inner', node);
        const canvas = element('canvas', null, inner);
        canvas.setAttribute('aria-hidden', 'true');
        const spoken = element('span', 'spoken', node);
        const inset = row.sunken ? 2 : 0;
        const panel = {
            row,
            node,
            canvas,
            spoken,
            width: row.place[2] - 2 * inset,
            height: row.place[3] - 2 * inset,
            state: { lines: [], card: null, spoken: row.spoken, readByAnother: false },
        };
        return panel;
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

    function buildWindow(name) {
        const layout = core.layout(name);
        const host = element('div', 'window', document.getElementById('stage'));
        host.id = layout.name;
        const root = host.attachShadow({ mode: 'open' });
        if (windowSheet) {
            root.adoptedStyleSheets = [windowSheet];
        } else {
            const link = element('link', null, root);
            link.rel = 'stylesheet';
            link.href = 'window.css';
        }

        const frame = element('div', 'frame', root);
        frame.setAttribute('role', name === MENU ? 'main' : 'dialog');
        frame.setAttribute('aria-label', layout.spoken || layout.title);
        if (name !== MENU) {
            frame.setAttribute('aria-modal', 'true');
        }
        const bar = element('div', 'titlebar', frame);
        const title = element('span', 'title', bar);
        title.textContent = layout.title;
        title.setAttribute('aria-hidden', 'true');
        const close = element('button', 'close', bar);
        close.type = 'button';
        close.textContent = '×';
        close.setAttribute('aria-label', '閉じる');
        close.addEventListener('mousedown', (event) => event.preventDefault());
        showHeld(close);
        close.addEventListener('click', guarded(() => {
            core.close(name);
            drawChanges();
        }));

        const client = element('div', 'client', frame);
        if (name === DRILL) {
            // A toolbar of keys, named as the window: screen readers let the keys through to it
            // (focus mode) as soon as the focus is on one of its buttons, so digits reach the
            // drill in their default mode rather than moving among headings. Arrow keys move
            // along it, as in a toolbar.
            client.setAttribute('role', 'toolbar');
            client.setAttribute('aria-label', layout.spoken);
        } else if (name !== MENU) {
            // Named again as a group: Orca in Firefox does not name a dialog it moves into.
            client.setAttribute('role', 'group');
            client.setAttribute('aria-label', layout.spoken || layout.title);
        }
        client.style.width = `${layout.client[0]}px`;
        client.style.height = `${layout.client[1]}px`;
        client.style.background = layout.background;
        setFont(client, layout.font);

        const byName = new Map();
        const panels = new Map();
        for (const row of layout.controls) {
            const parent = row.parent ? byName.get(row.parent) : client;
            let node;
            if (row.kind === 'button') {
                node = makeButton(name, row, parent);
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

        const [x, y] = PLACES[name];
        host.style.left = `${x}px`;
        host.style.top = `${y}px`;
        // Shown once its style sheet is in force: never a moment of unplaced controls.
        host.style.visibility = 'hidden';
        // What the core tells screen readers, wherever their focus is: one live region, with no
        // role of its own that a reader would name while it is empty.
        const told = element('div', 'spoken told', frame);
        told.setAttribute('aria-live', 'polite');
        told.setAttribute('aria-atomic', 'true');
        const win = { host, root, layout, byName, panels, told, timer: null };
        windows.set(name, win);
        return win;
    }

    // Runs once the window's style sheet is in force: at once where the window shares the parsed
    // sheet; where it links its own, when that has come, also from the cache.
    function whenStyled(win, then) {
        const link = win.root.querySelector('link');
        const show = () => {
            win.host.style.visibility = '';
            then();
        };
        if (!link || link.sheet) {
            show();
        } else {
            link.addEventListener('load', show, { once: true });
        }
    }

    // Captions are fitted once the window's style sheet is in force.
    function fitCaptions(win) {
        for (const row of win.layout.controls) {
            if (row.kind !== 'button' && row.kind !== 'label') {
                continue;
            }
            const node = win.byName.get(row.name);
            const caption = node.querySelector('.caption');
            const inset = row.kind === 'button' ? 4 : 0;
            fitCaption(caption, row.place[2] - inset);
        }
    }

    // ---- drawing a panel ----

    // The screen's pixels for a pixel of the layout: the device's ratio (browser zoom and a dense
    // screen) times the pinch zoom, so that a panel is drawn at the pixels it is shown at. Bounded,
    // so that no pinch makes a canvas larger than a device can keep.
    const MOST_PIXELS_PER_PIXEL = 8;
    function pixelsPerLayoutPixel() {
        const pinch = window.visualViewport ? window.visualViewport.scale : 1;
        return Math.min(MOST_PIXELS_PER_PIXEL, (window.devicePixelRatio || 1) * Math.max(1, pinch));
    }

    // The panels drawn again, once a frame at most, when the screen's pixels per layout pixel
    // change: a pinch (the visual viewport's size), browser zoom, or the window moved to a screen
    // of another density with no change of size.
    let drawnAt = 0;
    let redrawAsked = false;
    function redrawIfSharper() {
        if (redrawAsked) {
            return;
        }
        redrawAsked = true;
        requestAnimationFrame(() => {
            redrawAsked = false;
            if (pixelsPerLayoutPixel() !== drawnAt) {
                drawAllPanels();
            }
        });
    }

    function watchDensity() {
        const density = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        density.addEventListener('change', () => {
            redrawIfSharper();
            watchDensity();
        }, { once: true });
    }

    function drawPanel(panel) {
        const { state, canvas, spoken, row } = panel;
        const ratio = pixelsPerLayoutPixel();
        // Sizing the canvas clears it: a panel with nothing to show needs no more (and no
        // drawing context, which the menu's empty panels would otherwise each make at start).
        canvas.width = Math.max(1, Math.round(panel.width * ratio));
        canvas.height = Math.max(1, Math.round(panel.height * ratio));
        canvas.style.width = `${panel.width}px`;
        canvas.style.height = `${panel.height}px`;
        const cardFace = state.card && cardFaces.get(state.card);
        const faceIn = cardFace && cardFace.complete && cardFace.naturalWidth > 0;
        if (faceIn || state.lines.length > 0) {
            const context = canvas.getContext('2d');
            context.setTransform(ratio, 0, 0, ratio, 0, 0);
            if (faceIn) {
                // Drawn from its vectors at the canvas's own resolution, cut at the panel's edges.
                context.drawImage(cardFace, 0, 0, 108, 150);
            }
            context.font = fontSpec(row.font.pixels, row.font.bold);
            for (const line of state.lines) {
                context.save();
                context.fillStyle = line.colour;
                context.translate(0, line.top + ascent(row.font.pixels));
                context.scale(line.stretch, 1);
                context.fillText(line.text, 0, 0);
                context.restore();
            }
        }
        // What the panel shows, in words, for anything that reads the page rather than looks.
        panel.node.dataset.lines = JSON.stringify(state.lines.map((line) => line.text));
        panel.node.dataset.card = state.card || '';
        // What a screen reader hears: the core's name for the panel and what it shows; a card
        // place names its card. Text, not a named image: an empty place is then nothing at all,
        // never an unnamed image, and a reader never keeps an image's name from before a change.
        const heard = state.readByAnother ? '' : state.spoken;
        if (spoken.textContent !== heard) {
            spoken.textContent = heard;
        }
    }

    function drawAllPanels() {
        drawnAt = pixelsPerLayoutPixel();
        for (const win of windows.values()) {
            for (const panel of win.panels.values()) {
                drawPanel(panel);
            }
        }
    }

    // ---- windows opening and closing ----

    function startTimer(name) {
        const interval = core.interval(name);
        if (interval > 0) {
            windows.get(name).timer = setInterval(guarded(() => {
                core.tick(name);
                drawChanges();
            }), interval);
        }
    }

    // The first button takes the focus where the page stands: on a screen narrower than the
    // windows the pupil starts at their left, with the request to turn the device in view.
    function firstFocus(win) {
        const first = win.layout.focusOrder[0];
        if (first) {
            win.byName.get(first).focus({ focusVisible: byKeyboard, preventScroll: true });
        }
    }

    function openWindow(name) {
        const menu = windows.get(MENU);
        const opener = menu && menu.root.contains(lastPressed) ? lastPressed : null;
        const win = buildWindow(name);
        win.opener = opener;
        drawAllPanels();
        startTimer(name);
        whenStyled(win, () => {
            fitCaptions(win);
            firstFocus(win); // a hidden control could not take the focus
            // Modal: the menu takes no input until this one closes. Made inert only once the
            // focus has left it, or a screen reader loses the focus and stays silent.
            if (menu && name !== MENU && windows.has(name)) {
                menu.host.inert = true;
            }
        });
    }

    function closeWindow(name) {
        const win = windows.get(name);
        if (!win) {
            return;
        }
        clearInterval(win.timer);
        windows.delete(name);
        if (!document.getElementById('ended').hidden) {
            leaveAfterFocus(win.host); // the focus is on the closing screen already
            return;
        }
        win.host.remove();
        const menu = windows.get(MENU);
        if (menu && name !== MENU) {
            menu.host.inert = false;
            // Back to the button that opened the window, as a dialog returns the focus.
            if (win.opener && win.opener.isConnected) {
                win.opener.focus({ focusVisible: byKeyboard, preventScroll: true });
            } else {
                firstFocus(menu);
            }
        }
    }

    // At the end the windows vanish at once but leave the page a second later (or as the pupil
    // starts again): Orca says nothing of the focus's move to the closing screen if, by the time
    // it takes the move in, the control the focus left has gone from the page, and it takes a
    // move in some tens of milliseconds.
    const LEAVING_MS = 1000;
    function leaveAfterFocus(host) {
        host.removeAttribute('id'); // no longer a window: a new run may open one by that name
        host.classList.add('leaving');
        setTimeout(removeLeavingWindows, LEAVING_MS);
    }

    function removeLeavingWindows() {
        for (const host of document.querySelectorAll('.window.leaving')) {
            host.remove();
        }
        if (windows.size === 0 && !document.getElementById('ended').hidden) {
            document.getElementById('stage').hidden = true;
        }
    }

    // ---- keys ----

    function namedKey(event) {
        switch (event.key) {
        case 'Backspace':
        case 'Delete':
        case 'Escape':
            return event.key;
        case 'Enter':
            return event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD ? 'Enter' : 'Return';
        default:
            return 'Other';
        }
    }

    // The window on top: the one that takes the keys.
    function topWindow() {
        return [...windows.values()].filter((win) => !win.host.inert).pop();
    }

    // The window's controls in the order Tab visits them: the layout's order, then the close box.
    function ring(win) {
        return [...win.layout.focusOrder.map((name) => win.byName.get(name)),
            win.root.querySelector('.close')];
    }

    // Tab and Shift+Tab go round the window's controls, as in a window of the desktop; in the
    // drill's toolbar the arrow keys, Home and End move along them too.
    function moveFocus(event) {
        const win = topWindow();
        if (!win || event.ctrlKey || event.altKey || event.metaKey) {
            return false;
        }
        const controls = ring(win);
        const at = controls.indexOf(win.root.activeElement);
        const steps = { Tab: event.shiftKey ? -1 : 1 };
        if (win.layout.name === DRILL && !event.shiftKey) {
            Object.assign(steps, { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 });
        }
        let next = null;
        if (event.key in steps) {
            next = at < 0 ? (steps[event.key] > 0 ? 0 : controls.length - 1)
                : (at + steps[event.key] + controls.length) % controls.length;
        } else if (win.layout.name === DRILL && (event.key === 'Home' || event.key === 'End')) {
            next = event.key === 'Home' ? 0 : controls.length - 1;
        }
        if (next === null || controls.length === 0) {
            return false;
        }
        event.preventDefault();
        controls[next].focus();
        return true;
    }

    function onKey(event) {
        if (moveFocus(event)) {
            return;
        }
        if (windows.has('説明ページ') && event.key === 'Escape') {
            event.preventDefault();
            core.close('説明ページ');
            drawChanges();
            return;
        }
        const drill = windows.get(DRILL);
        if (!drill) {
            return;
        }
        const text = event.key.length === 1 ? event.key : '';
        const outcome = core.key(namedKey(event), text,
            event.ctrlKey || event.altKey || event.metaKey, event.repeat);
        if (outcome.taken) {
            event.preventDefault();
        }
        if (outcome.button) {
            const button = drill.byName.get(outcome.button);
            press(DRILL, outcome.button);
            button.classList.add('pressed'); // shows the learner which key the program took
            setTimeout(() => button.classList.remove('pressed'), KEY_FEEDBACK_MS);
        }
    }

    // ---- the stage ----

    // The windows stand at the layout's own size, a CSS pixel for a pixel of the 96-dpi layout,
    // as the desktop's do: browser zoom and pinch zoom enlarge them, a dense screen draws them
    // sharper, and where the browser's window is smaller the page scrolls. What can change under
    // the page is the pixel density (zoom, another screen): the panels are drawn again for it.
    function sizeStage() {
        const stage = document.getElementById('stage');
        stage.style.width = `${STAGE[0]}px`;
        stage.style.height = `${STAGE[1]}px`;
        drawAllPanels();
    }

    async function startRun() {
        offline.untouched = false;
        if (await offline.takeUpdate()) {
            return; // the page loads again, as the new build
        }
        for (const name of [...windows.keys()]) {
            closeWindow(name);
        }
        document.getElementById('ended').hidden = true;
        removeLeavingWindows();
        document.getElementById('stage').hidden = false;
        document.title = 'ミトランメニュー';
        core.start(); // the core opens the menu
        offline.untouched = true;
    }
    document.addEventListener('keydown', () => { offline.untouched = false; }, true);
    document.addEventListener('pointerdown', () => { offline.untouched = false; }, true);

    // The card faces, asked for once the menu stands: it opens with none, and its first card
    // comes with a click or the demonstration's first tick. Kept in the page out of sight; a panel
    // that was to show a face before it came is drawn again as it comes. Settles when every face
    // has come or failed.
    const CARD_FACES = ['minus5', 'minus4', 'minus3', 'minus2', 'minus1', 'joker', 'plus1', 'plus2',
        'plus3', 'plus4', 'plus5'];
    const cardFaces = new Map(); // face name → its image
    function loadCardFaces() {
        const kept = element('div', null, document.body);
        kept.hidden = true;
        for (const name of CARD_FACES) {
            const image = element('img', null, kept);
            image.alt = '';
            image.addEventListener('load', () => drawPanelsShowing(name), { once: true });
            image.src = `cards/${name}.svg`;
            cardFaces.set(name, image);
        }
        return Promise.allSettled([...cardFaces.values()].map((image) => image.decode()));
    }

    // Runs once the next frame has been drawn: an intersection observer's first report comes in a
    // task of its own after the frame that laid out what it watches (no timer, which a page's
    // clock could hold back).
    function afterNextFrame(then) {
        if (typeof IntersectionObserver !== 'function') {
            then();
            return;
        }
        const observer = new IntersectionObserver(() => {
            observer.disconnect();
            then();
        });
        observer.observe(document.getElementById('stage'));
    }

    function drawPanelsShowing(card) {
        for (const win of windows.values()) {
            for (const panel of win.panels.values()) {
                if (panel.state.card === card) {
                    drawPanel(panel);
                }
            }
        }
    }

    // Parsed once for every window; null where the engine cannot share a parsed sheet between
    // shadow roots, and each window then links the file.
    function windowStyleSheet(text) {
        if (!('adoptedStyleSheets' in ShadowRoot.prototype)) {
            return null;
        }
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(text);
        return sheet;
    }

    // ---- a start or a run that fails: said in words, never an empty page ----

    // What the pupil reads, and a line for the teacher naming what failed.
    const TRY_AGAIN = 'ページを読み込み直してください。直らないときは、先生に知らせてください。';
    const failure = {
        file: (url, why) => ({
            pupil: `必要なファイルを読み込めませんでした。${TRY_AGAIN}`,
            teacher: `先生へ：${url} を読み込めませんでした（${why}）。サイトのファイルをすべて置き直してください。`,
        }),
        noWebAssembly: () => ({
            pupil: 'このブラウザーでは動きません。ほかのブラウザーで開くか、先生に知らせてください。',
            teacher: '先生へ：このブラウザーでは WebAssembly が使えないか、止められています。',
        }),
        policy: () => ({
            pupil: 'このサイトの設定では動きません。先生に知らせてください。',
            teacher: '先生へ：サイトの Content-Security-Policy が WebAssembly を止めています。' +
                "script-src に 'wasm-unsafe-eval' を加えてください。",
        }),
        aborted: (what) => ({
            pupil: `プログラムが止まりました。${TRY_AGAIN}`,
            teacher: `先生へ：プログラムの中で問題が起きました（${what}）。`,
        }),
    };

    let failed = false;
    function showFailure(error) {
        if (failed) {
            return;
        }
        failed = true;
        const { pupil, teacher } = error && error.pupil ? error
            : failure.aborted(String((error && error.message) || error || '不明'));
        for (const win of windows.values()) {
            clearInterval(win.timer);
        }
        windows.clear();
        document.getElementById('stalled')?.remove();
        document.getElementById('stage').hidden = true;
        document.getElementById('ended').hidden = true;
        const heard = (text) => text.replace(/[、。（）：]/g, ' ').replace(/\s+/g, ' ').trim();
        for (const [id, text] of [['failed-pupil', pupil], ['failed-teacher', teacher]]) {
            document.getElementById(id).textContent = text;
            document.getElementById(`${id}-heard`).textContent = heard(text);
        }
        document.getElementById('failed').hidden = false;
        document.title = '読み込めませんでした';
        document.getElementById('failed-message').focus();
    }

    // The module stopped: whatever it was doing is lost, so the run ends here.
    function abortedRun(what) {
        showFailure(failure.aborted(String(what || '不明')));
    }

    // Input and ticks pass into the core through here: a core that stops shows the failure.
    function guarded(handler) {
        return (...args) => {
            if (failed) {
                return undefined;
            }
            try {
                const result = handler(...args);
                return result instanceof Promise ? result.catch(showFailure) : result;
            } catch (error) {
                showFailure(error);
                return undefined;
            }
        };
    }

    // ---- the copy kept for offline use, and a new build ----

    // The longest a start waits for a new build to take over (see takeUpdate).
    const HANDOVER_MS = 2000;
    // What the page and the site's worker (sw.js) say to each other.
    const TAKE_OVER = 'take-over';
    const STAYING = 'staying'; // another tab of the site is open; else it answers 'taking-over'

    // A new build of the site waits until the menu starts again (after 終了, or at the next
    // load), and never replaces the one a pupil is working in.
    const offline = {
        registration: null,
        watched: new WeakSet(),
        supported: 'serviceWorker' in navigator && location.protocol.startsWith('http'),
        // The new build has taken over this page (its worker now answers the page's requests).
        handedOver: false,
        // Nothing done since the menu's start: loading the page again loses no work.
        untouched: false,

        async findUpdate() {
            if (!this.supported) {
                return;
            }
            this.registration = await navigator.serviceWorker.getRegistration().catch(() => null);
            this.watch();
        },

        keep() {
            if (!offline.supported) {
                return;
            }
            navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
                .then((registration) => {
                    offline.registration = registration;
                    offline.watch();
                })
                .catch(() => {}); // the drill works as well without its offline copy
        },

        watch() {
            const registration = this.registration;
            if (!registration || this.watched.has(registration)) {
                return;
            }
            this.watched.add(registration);
            const announce = () => {
                if (registration.waiting && navigator.serviceWorker.controller) {
                    document.getElementById('update').textContent =
                        '新しい版があります。終了してメニューページに戻ったとき、または次に開いたときに切り替わります。';
                }
            };
            registration.addEventListener('updatefound', () => {
                const installing = registration.installing;
                installing?.addEventListener('statechange', announce);
            });
            announce();
        },

        // At the start of the menu: where a new build waits and this is the site's only tab, it
        // takes over and the page loads again as the new build. Resolves true if it does.
        //
        // The start never waits on it for long. The waiting build takes over once the build in
        // use has no page left, or has been asked to and has no work left; a page that came by a
        // navigation while the one before it was still there (a reload, the same address again,
        // Back) can be served by the build in use, and where that build's worker had already
        // stopped when the new one was asked, Chromium was seen to keep the new one waiting for
        // as long as that page stayed open. Past HANDOVER_MS the page goes on with the build it has;
        // a handover that comes later loads the page again only where no work is lost (see the
        // controllerchange listener below), and a start that finds none asks again.
        takeUpdate() {
            if (this.handedOver) {
                location.reload();
                return Promise.resolve(true);
            }
            const waiting = this.registration && this.registration.waiting;
            if (!waiting || !navigator.serviceWorker.controller) {
                return Promise.resolve(false);
            }
            return new Promise((resolve) => {
                let settled = false;
                const settle = (loading) => {
                    if (!settled) {
                        settled = true;
                        navigator.serviceWorker.removeEventListener('message', answered);
                        navigator.serviceWorker.removeEventListener('controllerchange', takenOver);
                        resolve(loading);
                    }
                };
                const takenOver = () => {
                    if (!settled) {
                        settle(true);
                        location.reload();
                    }
                };
                const answered = (event) => {
                    if (event.data === STAYING) {
                        settle(false);
                    }
                    // Taking over: the controller changes, or the time runs out.
                };
                waiting.addEventListener('statechange', () => waiting.state === 'redundant' && settle(false));
                navigator.serviceWorker.addEventListener('message', answered);
                navigator.serviceWorker.addEventListener('controllerchange', takenOver);
                navigator.serviceWorker.startMessages();
                waiting.postMessage(TAKE_OVER);
                setTimeout(() => settle(false), HANDOVER_MS);
            });
        },
    };

    // A handover that comes after the start stopped waiting for it: the page loads again as the
    // new build where that loses nothing, or else at the next start of the menu.
    if (offline.supported) {
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            offline.handedOver = true;
            if (offline.untouched) {
                location.reload();
            }
        });
    }

    // Fetched whole, or a failure that names the file.
    async function fetchOk(url) {
        let response;
        try {
            response = await fetch(url);
        } catch {
            throw failure.file(url, 'ネットワークにつながりません');
        }
        if (!response.ok) {
            throw failure.file(url, `HTTP ${response.status}`);
        }
        return response;
    }

    // The module is fetched here rather than by its loader, so that a failure says which it was:
    // the file, the browser, or the site's security policy.
    function loadCore() {
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
            return Promise.reject(failure.noWebAssembly());
        }
        if (typeof createCardDrill !== 'function') {
            return statusOf('card-drill.js').then((status) => Promise.reject(failure.file('card-drill.js', status)));
        }
        const wasm = fetchOk('card-drill.wasm');
        // The loader waits for the instance it is handed; a failure to make one ends the wait here.
        let notInstantiated;
        const instantiateFailed = new Promise((_, reject) => {
            notInstantiated = reject;
        });
        const ready = createCardDrill({
            face,
            onAbort: (what) => abortedRun(what),
            instantiateWasm(imports, receive) {
                instantiate(wasm, imports).then((instance) => receive(instance), notInstantiated);
                return {};
            },
        });
        return Promise.race([ready, instantiateFailed]);
    }

    async function instantiate(wasm, imports) {
        const response = await wasm;
        try {
            const streamed = typeof WebAssembly.instantiateStreaming === 'function' &&
                (response.headers.get('Content-Type') || '').startsWith('application/wasm');
            const result = streamed ? await WebAssembly.instantiateStreaming(response, imports)
                : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
            return result.instance;
        } catch (error) {
            throw refusedByPolicy(error) ? failure.policy() : failure.file('card-drill.wasm', String(error.message || error));
        }
    }

    // A policy refusal names itself in the error in every engine, and as a violation event.
    const violations = [];
    document.addEventListener('securitypolicyviolation', (event) => violations.push(event.blockedURI));
    function refusedByPolicy(error) {
        return /Content.Security.Policy|CSP|unsafe-eval/i.test(String(error && error.message)) ||
            violations.some((blocked) => /eval/.test(blocked));
    }

    async function statusOf(url) {
        try {
            return `HTTP ${(await fetch(url, { method: 'HEAD', cache: 'no-store' })).status}`;
        } catch {
            return 'ネットワークにつながりません';
        }
    }

    // The font has come when both its weights are in; a face that failed says so.
    async function loadFont() {
        await Promise.all([fontSpec(16, false), fontSpec(16, true)]
            .map((font) => document.fonts.load(font).catch(() => [])));
        const ours = [...document.fonts].filter((font) => font.family.replace(/"/g, '') === 'Card Drill PGothic');
        if (ours.length === 0 || ours.some((font) => font.status !== 'loaded')) {
            throw failure.file('card-drill-gothic.woff2', await statusOf('card-drill-gothic.woff2'));
        }
    }

    async function main() {
        // The module compiles while the font, its measures and the windows' style sheet load: the
        // core calls on the face only once the run starts.
        const [loadedMetrics, module, windowCss] = await Promise.all([
            fetchOk('font-metrics.json').then((response) => response.json()),
            loadCore(),
            fetchOk('window.css').then((response) => response.text()),
            loadFont(),
            offline.findUpdate(),
        ]);
        metrics = loadedMetrics;
        windowSheet = windowStyleSheet(windowCss);
        core = module.cardDrill;
        document.addEventListener('keydown', guarded(onKey));
        window.addEventListener('resize', guarded(sizeStage));
        window.visualViewport?.addEventListener('resize', guarded(redrawIfSharper));
        watchDensity();
        document.getElementById('again').addEventListener('click', guarded(startRun));
        sizeStage();
        document.getElementById('stalled').remove();
        await startRun();
        // The card faces once the menu's first frame is out, and the copy kept for offline use
        // once they are in: their decoding and the worker asking for every file would each hold
        // up that frame. The demonstration shows its first card two seconds after the start.
        afterNextFrame(() => loadCardFaces().then(offline.keep));
    }

    // 読み込み直す on the failure screen: a new build that waits is asked to take over first, as
    // the build in use may be what failed.
    document.getElementById('reload').addEventListener('click', async () => {
        await offline.findUpdate().catch(() => {});
        if (!(await offline.takeUpdate())) {
            location.reload();
        }
    });

    main().catch(showFailure);
})();
