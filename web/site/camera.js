// The teacher's page's camera: its picture shown, and the QR code a pupil holds up read from it,
// by the browser's own BarcodeDetector where it reads QR codes, otherwise by the kept reader in
// qr_reader.js. The picture stays in the page: nothing of it is kept or sent.

const CAMERA_WORDS = {
    start: 'カメラで読む',
    stop: 'カメラを止める',
    starting: 'カメラを準備しています。',
    pointing: '生徒のQRコードをカメラに向けてください。',
    unsupported: 'このブラウザーではカメラを使えません。コードを打つか貼り付けてください。',
    refused: 'カメラを使うことが許可されませんでした。コードを打つか貼り付けてください。',
    missing: 'カメラが見つからないか、使えませんでした。コードを打つか貼り付けてください。',
    noReader: 'QRコードを読むためのファイルを読み込めませんでした。コードを打つか貼り付けてください。',
};

const WIDEST_READ = 800; // the picture read at most this wide: a code fills a good part of it
const BETWEEN_READS = 60; // ms

// A function that reads the QR code in a video's picture (its text, or null).
async function qrReader() {
    if (typeof BarcodeDetector === 'function') {
        try {
            if ((await BarcodeDetector.getSupportedFormats()).includes('qr_code')) {
                const detector = new BarcodeDetector({ formats: ['qr_code'] });
                return async (video) => (await detector.detect(video))[0]?.rawValue ?? null;
            }
        } catch {
            // A detector that cannot say what it reads: the kept reader instead.
        }
    }
    const { readQr } = await import('./qr_reader.js');
    const canvas = document.createElement('canvas');
    const drawn = canvas.getContext('2d', { willReadFrequently: true });
    return (video) => {
        const scale = Math.min(1, WIDEST_READ / video.videoWidth);
        canvas.width = Math.round(video.videoWidth * scale);
        canvas.height = Math.round(video.videoHeight * scale);
        drawn.drawImage(video, 0, 0, canvas.width, canvas.height);
        return readQr(drawn.getImageData(0, 0, canvas.width, canvas.height));
    };
}

// The camera behind a button: turned on, it shows its picture in `view` and hands each new text
// it reads to onText; turned off, the camera is let go. What it does is said in `state`.
export function cameraReader({ button, view, state, onText }) {
    let stream = null;
    let timer = 0;
    let turn = 0; // each turning on and off: what a turn that was ended waits for is let go
    let seen = new Set(); // what this turn of the camera has read: a code held still is read once

    const say = (words) => {
        state.textContent = words;
    };

    function stop() {
        turn += 1;
        clearTimeout(timer);
        stream?.getTracks().forEach((track) => track.stop());
        stream = null;
        view.srcObject = null;
        view.hidden = true;
        button.textContent = CAMERA_WORDS.start;
    }

    async function start() {
        if (!navigator.mediaDevices?.getUserMedia) {
            say(CAMERA_WORDS.unsupported);
            return;
        }
        const mine = ++turn;
        say(CAMERA_WORDS.starting);
        button.textContent = CAMERA_WORDS.stop;
        const reading = qrReader();
        let camera;
        try {
            camera = await navigator.mediaDevices.getUserMedia({
                video: { facingMode: 'environment', width: { ideal: 1280 }, height: { ideal: 720 } },
                audio: false,
            });
        } catch (error) {
            if (mine === turn) {
                stop();
                say(['NotAllowedError', 'SecurityError'].includes(error?.name) ? CAMERA_WORDS.refused : CAMERA_WORDS.missing);
            }
            return;
        }
        let read;
        try {
            read = await reading;
        } catch {
            read = null;
        }
        if (mine !== turn) {
            camera.getTracks().forEach((track) => track.stop()); // turned off meanwhile
            return;
        }
        if (!read) {
            camera.getTracks().forEach((track) => track.stop());
            stop();
            say(CAMERA_WORDS.noReader);
            return;
        }
        stream = camera;
        view.srcObject = stream;
        view.hidden = false;
        await view.play().catch(() => {});
        say(CAMERA_WORDS.pointing);
        seen = new Set();
        const look = async () => {
            if (!stream) {
                return;
            }
            if (view.readyState >= HTMLMediaElement.HAVE_CURRENT_DATA && view.videoWidth > 0) {
                const text = await Promise.resolve(read(view)).catch(() => null);
                if (text && !seen.has(text) && stream) {
                    seen.add(text);
                    onText(text);
                }
            }
            timer = setTimeout(look, BETWEEN_READS);
        };
        look();
    }

    button.textContent = CAMERA_WORDS.start;
    // The button says what it does next: it is the camera's state.
    button.addEventListener('click', () => {
        if (button.textContent === CAMERA_WORDS.start) {
            start();
        } else {
            stop();
            say('');
        }
    });
    return { say };
}
