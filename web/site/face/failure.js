// A start or a run that fails: said in words for the pupil and the teacher, never an empty page.

const TRY_AGAIN = 'ページを読み込み直してください。直らないときは、先生に知らせてください。';

// What the pupil reads, and a line for the teacher naming what failed.
export const failure = {
    file: (url, why) => ({
        pupil: `必要なファイルを読み込めませんでした。${TRY_AGAIN}`,
        teacher: `先生へ：${url} を読み込めませんでした（${why}）。サイトのファイルをすべて置き直してください。`,
    }),
    noWebAssembly: () => ({
        pupil: 'このブラウザーでは動きません。ほかのブラウザーで開くか、先生に知らせてください。',
        teacher: '先生へ：このブラウザーでは WebAssembly が使えないか、止められています。',
    }),
    policy: () => ({
        pupil: 'このサイトの設定では動きません。先生に知らせてください。',
        teacher: '先生へ：サイトの Content-Security-Policy が WebAssembly を止めています。' +
            "script-src に 'wasm-unsafe-eval' を加えてください。",
    }),
    aborted: (what) => ({
        pupil: `プログラムが止まりました。${TRY_AGAIN}`,
        teacher: `先生へ：プログラムの中で問題が起きました（${what}）。`,
    }),
};

let failed = false;
const stopping = []; // what stops with the run: its timers

// Runs when the run fails, before the failure is shown.
export function onFailure(stop) {
    stopping.push(stop);
}

export function showFailure(error) {
    if (failed) {
        return;
    }
    failed = true;
    const { pupil, teacher } = error && error.pupil ? error
        : failure.aborted(String((error && error.message) || error || '不明'));
    for (const stop of stopping) {
        stop();
    }
    document.getElementById('stalled')?.remove();
    document.getElementById('stage').hidden = true;
    document.getElementById('ended').hidden = true;
    const heard = (text) => text.replace(/[、。（）：]/g, ' ').replace(/\s+/g, ' ').trim();
    for (const [id, text] of [['failed-pupil', pupil], ['failed-teacher', teacher]]) {
        document.getElementById(id).textContent = text;
        document.getElementById(`${id}-heard`).textContent = heard(text);
    }
    document.getElementById('failed').hidden = false;
    document.title = '読み込めませんでした';
    document.getElementById('failed-message').focus();
}

// Input and ticks pass into the core through here: a core that stops shows the failure.
export function guarded(handler) {
    return (...args) => {
        if (failed) {
            return undefined;
        }
        try {
            const result = handler(...args);
            return result instanceof Promise ? result.catch(showFailure) : result;
        } catch (error) {
            showFailure(error);
            return undefined;
        }
    };
}
