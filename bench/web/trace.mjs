// Where a load's time goes, from Chromium's trace: the moments the page reaches, from the navigation's
// start, and what the page's thread was busy with until the menu stood.
import { readFileSync } from 'node:fs';
import { median } from './figures.mjs';

export const traceCategories = ['devtools.timeline', 'v8.wasm', 'loading', 'blink.user_timing', 'toplevel',
    'navigation'];
export function readTrace(file) {
    const events = JSON.parse(readFileSync(file, 'utf8')).traceEvents;
    const pageUrl = (e) => e.args?.data?.documentLoaderURL || '';
    const start = events.find((e) => e.name === 'navigationStart' && pageUrl(e).startsWith('http')).ts;
    const committed = events.find((e) => e.name === 'commitNavigationEnd' && e.ts >= start);
    // The page's own moments: the blank page before it has its own.
    const first = (name) => events.find((e) => e.name === name && e.ts >= (name === 'commitNavigationEnd' ? start : committed.ts));
    // The menu painted: the presentation of the frame that first showed its largest text (the
    // page's last largest-contentful-paint candidate). It stands once both painted and interactive.
    const painted = events.filter((e) => e.name === 'largestContentfulPaint::Candidate' && e.ts >= committed.ts).at(-1);
    const stands = Math.max(first('menu-interactive').ts, painted.ts);
    const main = events.find((e) => e.name === 'menu-interactive');
    const onPageThread = (e) => e.pid === main.pid && e.tid === main.tid;
    const moments = [
        ['the page committed in its renderer', first('commitNavigationEnd')],
        ['the page\'s scripts start', first('page-begins')],
        ['the document parsed (DOMContentLoaded)', first('domContentLoadedEventStart')],
        ['the module\'s compilation starts (streaming)', first('wasm.StartStreamingCompilation')],
        ['the module compiled', first('wasm.FinishStreaming')],
        ['the module instantiated', first('wasm.AsyncInstantiate') || first('wasm.SyncInstantiate')],
        ['the core first runs (its first function compiled)', first('wasm.CompileLazy')],
        ['the menu painted', painted],
        ['the menu interactive (the text page: its thread first idle after its load)', first('menu-interactive')],
    ];
    // The page's thread before the menu stood: each event's own time (less the events inside it)
    // goes to the innermost kind it lies in; what lies in none is "other" (mostly the time of the
    // renderer's own tasks around them).
    const kinds = [
        ['starting the page in its renderer (commit, window, script context)', /^(RenderFrameImpl::.*|FrameLoader::.*|DocumentLoader::(CommitNavigation|DocumentLoader|CreateParserPostCommit)|AgentSchedulingGroup::.*|WebFrameWidgetImpl::Close|Frame::SwapImpl|LocalDOMWindow::FrameDestroyed|ContentRendererClient::RenderFrameCreated)$/],
        ['compiling the module and its functions', /wasm/i],
        ['compiling and running scripts (the loader, the face, the core\'s first run)', /^(EvaluateScript|v8\.compile|V8\.CompileCode|v8\.run|FunctionCall|v8\.callFunction|RunMicrotasks|BlinkScheduler_PerformMicrotaskCheckpoint|v8\.evaluateModule|TimerFire|FireAnimationFrame|EventDispatch)$/],
        ['style, layout and paint', /^(UpdateLayoutTree|Layout|Paint|PrePaint|ParseAuthorStyleSheet|UpdateLayer|Layerize|Commit|Document::UpdateStyleAndLayout|LocalFrameView::UpdateStyleAndLayout|WebFrameWidgetImpl::UpdateLifecycle)$/],
        ['parsing the page and its style sheets', /^(ParseHTML|CSSParserImpl::parseStyleSheet)$/],
    ];
    const busy = new Array(kinds.length + 1).fill(0);
    const onThread = events.filter((x) => x.ph === 'X' && onPageThread(x) && x.ts + x.dur > start && x.ts < stands)
        .map((x) => ({ ts: Math.max(x.ts, start), end: Math.min(x.ts + x.dur, stands), name: x.name }))
        .sort((x, y) => x.ts - y.ts || y.end - x.end);
    const stack = [];
    let total = 0;
    const close = (upTo) => {
        while (stack.length && stack.at(-1).end <= upTo) {
            const done = stack.pop();
            busy[done.kind] += done.end - done.ts - done.inner;
            if (stack.length) {
                stack.at(-1).inner += done.end - done.ts;
            } else {
                total += done.end - done.ts;
            }
        }
    };
    for (const e of onThread) {
        close(e.ts);
        const own = kinds.findIndex(([, pattern]) => pattern.test(e.name));
        const kind = own >= 0 ? own : stack.length ? stack.at(-1).kind : kinds.length;
        stack.push({ ...e, kind, inner: 0 });
    }
    close(Infinity);
    const lazy = events.filter((e) => e.name === 'wasm.CompileLazy' && e.ts >= start && e.ts < stands);
    return { moments: moments.map(([what, e]) => [what, e ? (e.ts - start) / 1000 : null]), busy: [...kinds.map(([what]) => what), 'other'].map((what, k) => [what, busy[k] / 1000]),
        total: total / 1000, span: (stands - start) / 1000, lazyCount: lazy.length };
}

// Each figure of the traces, the median over the loads traced (null where a page has no such
// moment).
export function medianTrace(traces) {
    return {
        moments: traces[0].moments.map(([what], k) => {
            const times = traces.map((t) => t.moments[k][1]).filter((when) => when !== null);
            return [what, times.length ? median(times) : null];
        }),
        busy: traces[0].busy.map(([what], k) => [what, median(traces.map((t) => t.busy[k][1]))]),
        total: median(traces.map((t) => t.total)),
        span: median(traces.map((t) => t.span)),
        lazyCount: median(traces.map((t) => t.lazyCount)),
    };
}

