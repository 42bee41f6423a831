// Fetching the site's files and the WebAssembly core: each failure names what failed.
import { failure } from './failure.js';

// Fetched whole, or a failure that names the file.
export async function fetchOk(url) {
    let response;
    try {
        response = await fetch(url);
    } catch {
        throw failure.file(url, 'ネットワークにつながりません');
    }
    if (!response.ok) {
        throw failure.file(url, `HTTP ${response.status}`);
    }
    return response;
}

export async function statusOf(url) {
    try {
        return `HTTP ${(await fetch(url, { method: 'HEAD', cache: 'no-store' })).status}`;
    } catch {
        return 'ネットワークにつながりません';
    }
}

// A policy refusal names itself in the error in every engine, and as a violation event.
const violations = [];
document.addEventListener('securitypolicyviolation', (event) => violations.push(event.blockedURI));
function refusedByPolicy(error) {
    return /Content.Security.Policy|CSP|unsafe-eval/i.test(String(error && error.message)) ||
        violations.some((blocked) => /eval/.test(blocked));
}

async function instantiate(wasm, imports) {
    const response = await wasm;
    try {
        const streamed = typeof WebAssembly.instantiateStreaming === 'function' &&
            (response.headers.get('Content-Type') || '').startsWith('application/wasm');
        const result = streamed ? await WebAssembly.instantiateStreaming(response, imports)
            : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
        return result.instance;
    } catch (error) {
        throw refusedByPolicy(error) ? failure.policy()
            : failure.file('card-drill.wasm', String(error.message || error));
    }
}

// The core, answering its seams (`measures`: the font's) and saying when it stops. The
// module is fetched here rather than by its loader, so that a failure says which it was: the
// file, the browser, or the site's security policy.
export function loadCore(measures, onAbort) {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        return Promise.reject(failure.noWebAssembly());
    }
    if (typeof createCardDrill !== 'function') {
        return statusOf('card-drill.js')
            .then((status) => Promise.reject(failure.file('card-drill.js', status)));
    }
    const wasm = fetchOk('card-drill.wasm');
    // The loader waits for the instance it is handed; a failure to make one ends the wait here.
    let notInstantiated;
    const instantiateFailed = new Promise((_, reject) => {
        notInstantiated = reject;
    });
    const ready = createCardDrill({
        measures,
        onAbort,
        instantiateWasm(imports, receive) {
            instantiate(wasm, imports).then((instance) => receive(instance), notInstantiated);
            return {};
        },
    });
    return Promise.race([ready, instantiateFailed]).then((module) => module.cardDrill);
}
