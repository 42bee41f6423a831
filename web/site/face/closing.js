// The closing screen's record of the run: its figures in words, and, where a problem was presented,
// the pupil's number, the code for the teacher in large type and as a QR code. The core makes the
// words and the code; the page only shows them.

// Where the QR code's library is: a file of its own, asked for only when a run ends.
const QR_MODULE = './qr.js';

const byId = (id) => document.getElementById(id);
let resultFor = null; // the core's: the ended run's record with a pupil's number
let drawQr = null; // the library's, once it has come
let qrComing = null;
let latest = null; // the code on screen, which the QR code draws

let pupils = [1, 1]; // the first and the last number a pupil may give, as the core says

// A pupil's number as typed, full-width digits read as digits; 0 for anything but digits. The
// core takes it where it is a pupil's number, and holds none otherwise.
function typedNumber(text) {
    const digits = text.trim().replace(/[０-９]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xfee0));
    return /^\d+$/.test(digits) ? Number(digits) : 0;
}

// The QR code of the code on screen: at once where the library has come, else when it comes.
function drawLatestQr() {
    const canvas = byId('qr');
    drawQr(canvas, latest);
    canvas.dataset.code = latest;
    canvas.hidden = false;
}

function drawCode(result) {
    latest = result.code;
    byId('code').textContent = result.grouped;
    byId('code-heard').textContent = `先生に見せるコード ${result.spokenCode}`;
    if (drawQr) {
        drawLatestQr();
        return;
    }
    qrComing ??= import(QR_MODULE).then((module) => {
        drawQr = module.drawQr;
    });
    qrComing.then(drawLatestQr).catch(() => {
        qrComing = null; // asked for again at the next code
        byId('qr').hidden = true; // the code in type stands without it
    });
}

function onPupilTyped() {
    const typed = byId('pupil').value.trim();
    const result = resultFor(typedNumber(typed));
    const [first, last] = pupils;
    byId('pupil-refused').textContent =
        typed !== '' && result.pupil === 0 ? `出席番号は ${first}〜${last} の数で入れてください。` : '';
    drawCode(result);
}

// Wires the pupil's number to the core's record of the ended run.
export function connectResult(result) {
    resultFor = result;
    byId('pupil').addEventListener('input', onPupilTyped);
}

// Shows the record the end came with; a run with no problem presented shows no code.
export function showResult(record) {
    const section = byId('result');
    const again = byId('again');
    byId('pupil').value = '';
    byId('pupil-refused').textContent = '';
    if (!record || record.code === null) {
        section.hidden = true;
        again.setAttribute('aria-describedby', 'ended-heard');
        return;
    }
    // Each part kept whole on its line; the words between them read as the core joins them.
    const words = byId('result-words');
    words.replaceChildren();
    record.parts.forEach((part, k) => {
        if (k > 0) {
            words.append(' ／ ');
        }
        const kept = document.createElement('span');
        kept.className = 'part';
        kept.textContent = part;
        words.append(kept);
    });
    byId('result-heard').textContent = record.spoken;
    pupils = record.pupils;
    document.querySelector('label[for="pupil"]').textContent = `出席番号（${pupils[0]}〜${pupils[1]}）`;
    drawCode(record);
    section.hidden = false;
    again.setAttribute('aria-describedby', 'ended-heard result-heard code-heard');
}
