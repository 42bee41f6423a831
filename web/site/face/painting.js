// Drawing the panels the core holds: each on a canvas at the screen's own pixels, drawn again when
// a pinch or a zoom changes them; the card pictures drawn from their vectors.
import { element } from './dom.js';
import { ascent, fontSpec } from './font.js';
import { windows } from './windows.js';

// The screen's pixels for a pixel of the layout: the device's ratio (browser zoom and a dense
// screen) times the pinch zoom, so that a panel is drawn at the pixels it is shown at. Bounded, so
// that no pinch makes a canvas larger than a device can keep.
const MOST_PIXELS_PER_PIXEL = 8;
function pixelsPerLayoutPixel() {
    const pinch = window.visualViewport ? window.visualViewport.scale : 1;
    return Math.min(MOST_PIXELS_PER_PIXEL, (window.devicePixelRatio || 1) * Math.max(1, pinch));
}

const cardPictures = new Map(); // face name → its image

// A panel as the core last said it stands ({lines, card, spoken, readByAnother}), in its window's
// card size.
export function drawPanel(panel, cardSize) {
    const { state, canvas, spoken, row } = panel;
    const ratio = pixelsPerLayoutPixel();
    // Sizing the canvas clears it: a panel with nothing to show needs no more (and no drawing
    // context, which the menu's empty panels would otherwise each make at start).
    canvas.width = Math.max(1, Math.round(panel.width * ratio));
    canvas.height = Math.max(1, Math.round(panel.height * ratio));
    canvas.style.width = `${panel.width}px`;
    canvas.style.height = `${panel.height}px`;
    const cardPicture = state.card && cardPictures.get(state.card);
    const pictureIn = cardPicture && cardPicture.complete && cardPicture.naturalWidth > 0;
    if (pictureIn || state.lines.length > 0) {
        const context = canvas.getContext('2d');
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        if (pictureIn) {
            // Drawn from its vectors at the canvas's own resolution, cut at the panel's edges.
            context.drawImage(cardPicture, 0, 0, cardSize[0], cardSize[1]);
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
    // What a screen reader hears: the core's name for the panel and what it shows; a card place
    // names its card. Text, not a named image: an empty place is then nothing at all, never an
    // unnamed image, and a reader never keeps an image's name from before a change.
    const heard = state.readByAnother ? '' : state.spoken;
    if (spoken.textContent !== heard) {
        spoken.textContent = heard;
    }
}

let drawnAt = 0;
function drawPanelsWhere(shows) {
    for (const win of windows.values()) {
        for (const panel of win.panels.values()) {
            if (shows(panel)) {
                drawPanel(panel, win.layout.cardSize);
            }
        }
    }
}

export function drawAllPanels() {
    drawnAt = pixelsPerLayoutPixel();
    drawPanelsWhere(() => true);
}

// The panels drawn again, once a frame at most, when the screen's pixels per layout pixel change:
// a pinch (the visual viewport's size), browser zoom, or the window moved to a screen of another
// density with no change of size.
let redrawAsked = false;
export function redrawIfSharper() {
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

export function watchDensity() {
    const density = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    density.addEventListener('change', () => {
        redrawIfSharper();
        watchDensity();
    }, { once: true });
}

// The card pictures, asked for once the menu stands: it opens with none, and its first card comes
// with a click or the demonstration's first tick. Kept in the page out of sight; a panel that was
// to show a face before it came is drawn again as it comes. Settles when every face has come or
// failed.
export function loadCardPictures(names) {
    const kept = element('div', null, document.body);
    kept.hidden = true;
    for (const name of names) {
        const image = element('img', null, kept);
        image.alt = '';
        image.addEventListener('load', () => drawPanelsWhere((panel) => panel.state.card === name),
            { once: true });
        image.src = `cards/${name}.svg`;
        cardPictures.set(name, image);
    }
    return Promise.allSettled([...cardPictures.values()].map((image) => image.decode()));
}
