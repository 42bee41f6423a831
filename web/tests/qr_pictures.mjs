// Screenshots with a QR code in them: read by a real decoder (Debian's zbarimg), and made into a
// camera's picture for Chromium's fake camera.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The text of the one QR code in a PNG (a buffer), as zbarimg reads it; null where it reads none.
export function readQrIn(png) {
    const folder = mkdtempSync(join(tmpdir(), 'card-drill-qr-'));
    try {
        const path = join(folder, 'shot.png');
        writeFileSync(path, png);
        const read = execFileSync('zbarimg', ['--raw', '--quiet', '-Sdisable', '-Sqrcode.enable', path], {
            encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'],
        });
        return read.trimEnd();
    } catch (error) {
        if (error.status === 4) {
            return null; // zbarimg found no code in the picture
        }
        throw error;
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The screenshot as a video of one frame in YUV4MPEG2, which Chromium's fake camera shows over and
// over (--use-file-for-fake-video-capture).

// The PNG's pixels as ImageMagick reads them: width × height of RGB.
function pixelsOf(pngPath) {
    const [width, height] = execFileSync('identify', ['-format', '%w %h', pngPath], { encoding: 'utf8' })
        .split(' ').map(Number);
    const rgb = execFileSync('convert', [pngPath, '-depth', '8', 'rgb:-'], { maxBuffer: 64 << 20 });
    return { width, height, rgb };
}

// The picture, cut to even sides (4:2:0 halves both), as one frame of Y4M in BT.601's full range.
export function writeCameraVideo(pngPath, videoPath) {
    const { width: w, height: h, rgb } = pixelsOf(pngPath);
    const width = w & ~1;
    const height = h & ~1;
    const luma = Buffer.alloc(width * height);
    const blue = Buffer.alloc((width / 2) * (height / 2));
    const red = Buffer.alloc((width / 2) * (height / 2));
    const at = (x, y) => 3 * (y * w + x);
    const clamp = (value) => Math.max(0, Math.min(255, Math.round(value)));
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const i = at(x, y);
            luma[y * width + x] = clamp(0.299 * rgb[i] + 0.587 * rgb[i + 1] + 0.114 * rgb[i + 2]);
        }
    }
    for (let y = 0; y < height / 2; ++y) {
        for (let x = 0; x < width / 2; ++x) {
            let [r, g, b] = [0, 0, 0];
            for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
                const i = at(2 * x + dx, 2 * y + dy);
                r += rgb[i] / 4;
                g += rgb[i + 1] / 4;
                b += rgb[i + 2] / 4;
            }
            blue[y * (width / 2) + x] = clamp(128 - 0.168736 * r - 0.331264 * g + 0.5 * b);
            red[y * (width / 2) + x] = clamp(128 + 0.5 * r - 0.418688 * g - 0.081312 * b);
        }
    }
    const header = Buffer.from(`YUV4MPEG2 W${width} H${height} F30:1 Ip A1:1 C420jpeg\nFRAME\n`, 'ascii');
    writeFileSync(videoPath, Buffer.concat([header, luma, blue, red]));
}
