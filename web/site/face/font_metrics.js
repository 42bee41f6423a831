// The font's metrics as the desktop's text engine reads them (font-metrics.json, written when the
// site is built): the same in every engine, and for the site's build, which lays out the menu's
// first frame with them.

// Pixels above the baseline at that size.
export const ascentOf = (metrics, pixels) => Math.round(pixels * metrics.ascent / metrics.unitsPerEm);

// The text's advance at that size: its characters' own, a character the font lacks a full em.
export function advanceOf(metrics, pixels, text) {
    let units = 0;
    for (const character of text) {
        units += metrics.advances[character] ?? metrics.unitsPerEm;
    }
    return units * pixels / metrics.unitsPerEm;
}

// A line's height at that size; none for a control without a size of its own.
export const lineHeightOf = (metrics, pixels) =>
    (pixels ? ascentOf(metrics, pixels) + Math.round(pixels * metrics.descent / metrics.unitsPerEm) : 0);
