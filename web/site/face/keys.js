// The keyboard: Tab goes round the window on top, arrows along the drill's toolbar; every other key
// goes to the core, which says whether it used it.
import { send } from './effects.js';
import { topWindow } from './windows.js';

// The window's controls in the order Tab visits them: the layout's order, then the close box.
function ring(win) {
    return [...win.layout.focusOrder.map((name) => win.byName.get(name)),
        win.root.querySelector('.close')];
}

// Tab and Shift+Tab go round the window's controls, as in a window of the desktop; in the drill's
// toolbar the arrow keys, Home and End move along them too. The page keeps this ring itself,
// where Qt's focus chain keeps it on the desktop: a browser's Tab would go on to the page's other
// controls and its own bars.
function moveFocus(event) {
    const win = topWindow();
    if (!win?.layout || event.ctrlKey || event.altKey || event.metaKey) {
        return false;
    }
    const controls = ring(win);
    const at = controls.indexOf(win.root.activeElement);
    const steps = { Tab: event.shiftKey ? -1 : 1 };
    const toolbar = win.layout.keys;
    if (toolbar && !event.shiftKey) {
        Object.assign(steps, { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 });
    }
    let next = null;
    if (event.key in steps) {
        next = at < 0 ? (steps[event.key] > 0 ? 0 : controls.length - 1)
            : (at + steps[event.key] + controls.length) % controls.length;
    } else if (toolbar && (event.key === 'Home' || event.key === 'End')) {
        next = event.key === 'Home' ? 0 : controls.length - 1;
    }
    if (next === null || controls.length === 0) {
        return false;
    }
    event.preventDefault();
    controls[next].focus();
    return true;
}

// The same physical key for its press and its release, whatever Shift makes it type: a number
// for KeyboardEvent.code, 0 where the engine gives none.
function physicalKey(code) {
    let hash = 2166136261;
    for (let i = 0; i < code.length; ++i) {
        hash = Math.imul(hash ^ code.charCodeAt(i), 16777619) >>> 0;
    }
    return code ? hash || 1 : 0;
}

function keyInput(kind, event) {
    return {
        kind,
        name: event.key,
        text: event.key.length === 1 ? event.key : '',
        code: physicalKey(event.code || ''),
        withCommand: event.ctrlKey || event.altKey || event.metaKey,
        autoRepeat: event.repeat,
        numberPad: event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD,
    };
}

export function onKeyDown(event) {
    if (moveFocus(event)) {
        return;
    }
    if (send(keyInput('keydown', event)).taken) {
        event.preventDefault();
    }
}

export function onKeyUp(event) {
    send(keyInput('keyup', event));
}

// The page lost the keyboard: keys let go elsewhere are up.
export function onBlur() {
    send({ kind: 'blur' });
}
