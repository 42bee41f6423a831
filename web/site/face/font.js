// The program's font in the page: its metrics as the desktop's text engine reads them, the
// measures the core asks for, and its loading.
import { failure } from './failure.js';
import { advanceOf, ascentOf, lineHeightOf } from './font_metrics.js';
import { fetchOk, statusOf } from './loading.js';

const FAMILY = 'Card Drill PGothic';
let metrics = null;
// Made on the first measure of ink, in a drawn panel: a drawing context costs the start of the
// page nearly a millisecond, and the menu draws no text on a panel.
let measuring = null;

export const fontSpec = (pixels, bold) => `${bold ? 'bold ' : ''}${pixels}px "${FAMILY}"`;
export const ascent = (pixels) => ascentOf(metrics, pixels);

// The core's seams, answered by the page.
export const measures = {
    // The font's own advances, the same in every engine, as the desktop's text engine has them.
    advance: (pixels, bold, text) => advanceOf(metrics, pixels, text),
    inkRight(pixels, bold, text) {
        if (!pixels || !text) {
            return 0;
        }
        if (!measuring) {
            measuring = document.createElement('canvas').getContext('2d');
        }
        measuring.font = fontSpec(pixels, bold);
        return Math.ceil(measuring.measureText(text).actualBoundingBoxRight);
    },
    lineHeight: (pixels) => lineHeightOf(metrics, pixels),
};

// The font has come when its measures and both its weights are in; a face that failed says so.
export async function loadFont() {
    const [loaded] = await Promise.all([
        fetchOk('font-metrics.json').then((response) => response.json()),
        ...[fontSpec(16, false), fontSpec(16, true)]
            .map((font) => document.fonts.load(font).catch(() => [])),
    ]);
    metrics = loaded;
    const ours = [...document.fonts].filter((font) => font.family.replace(/"/g, '') === FAMILY);
    if (ours.length === 0 || ours.some((font) => font.status !== 'loaded')) {
        throw failure.file('card-drill-gothic.woff2', await statusOf('card-drill-gothic.woff2'));
    }
}
