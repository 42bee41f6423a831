// Performing what the core answers to each input, in its order: windows opened and closed, panels
// drawn, words announced to screen readers, timers, a key's button shown pressed, the focus, the end.
import { connectResult, showResult } from './closing.js';
import { guarded } from './failure.js';
import { drawAllPanels, drawPanel } from './painting.js';
import { takeWaiting, wait } from './waiting.js';
import { openWindow, whenStyled, windows } from './windows.js';

let core = null;
let started = false; // the first run has started: input goes to the core from then on
let stage = [0, 0];

// Whether the pupil's last input was a key: the core shows the focus at once where it moves after
// one, as the desktop does; after a pointer the engine's own rule holds.
let byKeyboard = false;
document.addEventListener('keydown', () => { byKeyboard = true; }, true);
document.addEventListener('pointerdown', () => { byKeyboard = false; }, true);

export function connect(module) {
    connectResult((pupil) => module.result(pupil));
    core = module;
}

const NOTHING_DONE = { taken: false, effects: [] };

// One input into the core ({kind, window, name, ...}, see the module's interface), its effects
// performed. Gives the core's answer; before the core is ready, the input waits.
export function send(input) {
    if (!started) {
        wait({ byKeyboard, ...input });
        return NOTHING_DONE;
    }
    const reply = core.input({ byKeyboard, ...input });
    perform(reply);
    return reply;
}

// The input made while the core loaded, acted on in the order it came, each once.
function actOnWaitingInput() {
    for (const input of takeWaiting()) {
        perform(core.input(input));
    }
}

// What a window's controls do: pass the press or the close on.
export const handlersOf = (window) => ({
    press: guarded((button) => send({ kind: 'press', window, name: button })),
    close: guarded(() => send({ kind: 'close', window })),
});

const ended = () => !document.getElementById('ended').hidden;

// A window takes no input while a modal one stands above it. Made inert only once the focus has
// left it, or a screen reader loses the focus and stays silent.
function updateInert() {
    let covered = false;
    for (const win of [...windows.values()].reverse()) {
        win.host.inert = covered;
        covered = covered || win.modal;
    }
}

// At the end the windows vanish at once but leave the page a second later (or as the pupil starts
// again): Orca says nothing of the focus's move to the closing screen if, by the time it takes
// the move in, the control the focus left has gone from the page, and it takes a move in some tens
// of milliseconds.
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
    if (windows.size === 0 && ended()) {
        document.getElementById('stage').hidden = true;
    }
}

const perform = (reply) => reply.effects.forEach((effect) => actions[effect.do](effect));

const actions = {
    end({ record }) {
        // Shown over the windows, which close next: the focus moves here before they go.
        showResult(record);
        document.getElementById('ended').hidden = false;
        document.title = '終了しました';
        document.getElementById('again').focus();
    },
    stopTimer({ window }) {
        clearInterval(windows.get(window).timer);
    },
    close({ window }) {
        const win = windows.get(window);
        windows.delete(window);
        if (ended()) {
            leaveAfterFocus(win.host); // the focus is on the closing screen already
        } else {
            win.host.remove();
            updateInert();
        }
    },
    draw({ window, panel: name, ...state }) {
        const win = windows.get(window);
        const panel = win.panels.get(name);
        panel.state = state;
        drawPanel(panel, win.layout.cardSize);
    },
    announce({ window, text }) {
        const { announcer } = windows.get(window);
        // The same text announced twice must change the region to be heard twice.
        announcer.textContent = announcer.textContent === text ? `${text}\u00A0` : text;
    },
    open({ window, ...place }) {
        openWindow(window, () => core.layout(window), place, handlersOf(window));
    },
    startTimer({ window, ms }) {
        windows.get(window).timer = setInterval(guarded(() => send({ kind: 'tick', window })), ms);
    },
    showPressed({ window, button, ms }) {
        const shown = windows.get(window).byName.get(button);
        shown.classList.add('pressed'); // shows the learner which key the program took
        setTimeout(() => shown.classList.remove('pressed'), ms);
    },
    focus({ window, button, mark }) {
        const win = windows.get(window);
        // A window the page was written with keeps the focus where the pupil has put it since.
        if (win.focusWritten) {
            win.focusWritten = false;
            if (win.root.activeElement) {
                updateInert();
                return;
            }
        }
        // A window still hidden until its style sheet is in force could not take the focus. The
        // page stays where it is: on a screen narrower than the windows the pupil starts at their
        // left, with the request to turn the device in view.
        whenStyled(win, () => {
            if (windows.get(window) === win) {
                win.byName.get(button).focus({ focusVisible: mark, preventScroll: true });
                updateInert();
            }
        });
    },
};

// The windows stand at the layout's own size, a CSS pixel for a pixel of the 96-dpi layout, as
// the desktop's do: browser zoom and pinch zoom enlarge them, a dense screen draws them sharper,
// and where the browser's window is smaller the page scrolls. What can change under the page is
// the pixel density (zoom, another screen): the panels are drawn again for it.
function placeStage() {
    const shown = document.getElementById('stage');
    shown.style.width = `${stage[0]}px`;
    shown.style.height = `${stage[1]}px`;
}

export function sizeStage() {
    placeStage();
    drawAllPanels();
}

// A new run of the menu, in place of the closing screen or of a run still open.
export function startSession() {
    document.getElementById('ended').hidden = true;
    removeLeavingWindows();
    document.getElementById('stage').hidden = false;
    const reply = core.start({ byKeyboard });
    document.title = reply.title; // the menu's
    stage = reply.stage;
    placeStage(); // its panels are drawn as the start says
    perform(reply);
    started = true;
    actOnWaitingInput();
}

// Every timer stopped: the run has failed.
export function stopTimers() {
    for (const win of windows.values()) {
        clearInterval(win.timer);
    }
    windows.clear();
}
