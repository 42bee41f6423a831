// The teacher's page's reader of QR codes in a camera's picture, where the browser has none of its
// own: a kept library (jsQR), in a file of its own that only the teacher's page asks for, and only
// when its camera is turned on.
import jsQR from 'jsqr';

// The text of the QR code in the picture's pixels (RGBA), or null where none reads.
export function readQr({ data, width, height }) {
    return jsQR(data, width, height, { inversionAttempts: 'dontInvert' })?.data ?? null;
}
