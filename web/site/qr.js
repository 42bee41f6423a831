// The closing screen's QR code, by a kept library, loaded only when a run ends: its code drawn on a
// canvas a module a pixel, with the four modules of blank around it that a reader needs. The page
// scales the canvas up without smoothing.
import { correction, generate } from 'lean-qr';

export function drawQr(canvas, text) {
    generate(text, { minCorrectionLevel: correction.M }).toCanvas(canvas, {
        on: [0, 0, 0, 255],
        off: [255, 255, 255, 255],
        pad: 4,
    });
}
