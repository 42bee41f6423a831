// Input made before the core is ready, in order: the menu the page was written with takes presses
// and keys from its first frame. Each waits until the first run has started, is shown meanwhile
// (a pressed button looks pressed), and is taken once.
import { windows } from './windows.js';

const waiting = [];

// The control a waiting input pressed.
function pressedBy(input) {
    const win = windows.get(input.window);
    if (input.kind === 'press') {
        return win?.byName.get(input.name);
    }
    return input.kind === 'close' ? win?.root.querySelector('.close') : null;
}

export function wait(input) {
    waiting.push(input);
    pressedBy(input)?.classList.add('pressed');
}

export const inputWaiting = () => waiting.length > 0;

// Every waiting input, in the order it came, taken away: none is acted on twice.
export function takeWaiting() {
    const taken = waiting.splice(0);
    for (const input of taken) {
        pressedBy(input)?.classList.remove('pressed');
    }
    return taken;
}
