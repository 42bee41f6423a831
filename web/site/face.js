// The web face of card-drill, started: loads the core, the font and the windows' style, starts the
// run, and passes the pupil's input in; what to do comes back from the core (see face/effects.js).
import { connect, handlersOf, sizeStage, startSession, stopTimers } from './face/effects.js';
import { failure, guarded, onFailure, showFailure } from './face/failure.js';
import { loadFont, measures } from './face/font.js';
import { onBlur, onKeyDown, onKeyUp } from './face/keys.js';
import { fetchOk, loadCore } from './face/loading.js';
import { offline } from './face/offline.js';
import { loadCardPictures, redrawIfSharper, watchDensity } from './face/painting.js';
import { inputWaiting } from './face/waiting.js';
import { cardPictures, standWrittenWindows, useWindowSheet } from './face/windows.js';

async function startRun() {
    offline.untouched = false;
    // Input made while the page loaded is acted on, never lost to a load as the new build.
    if (await offline.takeUpdate(inputWaiting)) {
        return; // the page loads again, as the new build
    }
    const acted = inputWaiting();
    startSession();
    offline.untouched = !acted;
}

// Runs once the next frame has been drawn: an intersection observer's first report comes in a
// task of its own after the frame that laid out what it watches (no timer, which a page's clock
// could hold back).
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

async function main() {
    onFailure(stopTimers);
    // The module compiles while the font and its measures load: the core measures text only once
    // the run starts.
    const [core] = await Promise.all([
        // The module stopped: whatever it was doing is lost, so the run ends here.
        loadCore(measures, (what) => showFailure(failure.aborted(String(what || '不明')))),
        loadFont(),
        offline.findUpdate(),
    ]);
    connect(core);
    window.addEventListener('resize', guarded(sizeStage));
    window.visualViewport?.addEventListener('resize', guarded(redrawIfSharper));
    watchDensity();
    document.getElementById('again').addEventListener('click', guarded(startRun));
    await guarded(startRun)(); // nothing, if the run has failed meanwhile (a file the start does not wait for)
    document.getElementById('stalled').remove();
    // The windows' style sheet, for the windows built by script, asked for once the menu has
    // started: the menu has its own in the page, and a window built before the sheet has come links
    // the file.
    fetchOk('window.css').then((response) => response.text()).then(guarded(useWindowSheet)).catch(showFailure);
    // The card pictures once the menu's first frame is out, and the copy kept for offline use once
    // they are in: their decoding and the worker asking for every file would each hold up that
    // frame. The demonstration shows its first card two seconds after the start.
    afterNextFrame(() => loadCardPictures(cardPictures()).then(() => offline.keep()));
}

// 読み込み直す on the failure screen: a new build that waits is asked to take over first, as the
// build in use may be what failed.
document.getElementById('reload').addEventListener('click', async () => {
    await offline.findUpdate().catch(() => {});
    if (!(await offline.takeUpdate())) {
        location.reload();
    }
});

// The menu the page was written with takes input from its first frame: what the pupil does while
// the core loads waits for it.
standWrittenWindows(handlersOf);
document.addEventListener('keydown', guarded(onKeyDown));
document.addEventListener('keyup', guarded(onKeyUp));
window.addEventListener('blur', guarded(onBlur));
main().catch(showFailure);
