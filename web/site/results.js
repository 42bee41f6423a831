// The teacher's page: result codes typed or pasted, read by the core, gathered as the class's table
// and summary in memory only. Nothing is stored or sent; closing the page forgets the class.
import { element } from './face/dom.js';

(() => {
    const REFUSALS = {
        mistyped: '打ち間違いがあります。もう一度確かめてください。',
        notOurs: 'このプログラムのコードではありません。',
        newer: '新しい版のミトランのコードです。このページを新しい版で開いてください。',
    };
    const byId = (id) => document.getElementById(id);
    const read = []; // every code read, in the order read, each once
    let core = null;

    const time = (seconds, held) => `${Math.floor(seconds / 60)} 分 ${seconds % 60} 秒${held ? '以上' : ''}`;
    const count = (value, held) => `${value}${held ? ' 以上' : ''}`;
    const shortened = (text) => (text.length > 30 ? `${text.slice(0, 30)}…` : text);

    // Each code read once, whatever blanks or letters it was typed with; refusals said with why.
    function take(texts) {
        const refusals = [];
        for (const text of texts.map((line) => line.trim()).filter(Boolean)) {
            const run = core.readCode(text);
            if (run.refused) {
                refusals.push(`「${shortened(text)}」は読めません：${REFUSALS[run.refused]}`);
            } else if (!read.some((known) => known.code === run.code)) {
                read.push(run);
            }
        }
        byId('refused').textContent = refusals.join('\n');
        show();
    }

    // The rows: each pupil's number in order, then the codes without one in the order read. Two
    // different codes for one number are both shown, and marked.
    function ordered() {
        const numbered = read.filter((run) => run.pupil > 0).sort((a, b) => a.pupil - b.pupil);
        return [...numbered, ...read.filter((run) => run.pupil === 0)];
    }

    function show() {
        const body = byId('rows').tBodies[0];
        body.replaceChildren();
        for (const run of ordered()) {
            const twice = run.pupil > 0 && read.filter((other) => other.pupil === run.pupil).length > 1;
            const row = element('tr', twice ? 'twice' : null, body);
            const held = (field) => run.held.includes(field);
            element('th', null, row, run.pupil > 0 ? `${run.pupil}${twice ? '（番号が重なっています）' : ''}` : '番号なし')
                .scope = 'row';
            element('td', null, row, count(run.problems, held('problems')));
            element('td', null, row, count(run.rightFirstTime, held('rightFirstTime')));
            element('td', null, row, count(run.rightWithHint, held('rightWithHint')));
            element('td', null, row, count(run.movedOn, held('movedOn')));
            element('td', null, row, time(run.seconds, held('seconds')));
            element('td', 'code', row, run.code);
        }
        byId('count').textContent = read.length === 0 ? 'まだ結果がありません。' : `${read.length} 人分の結果`;
        showSummary();
    }

    function showSummary() {
        byId('summary').hidden = read.length === 0;
        const sum = (field) => read.reduce((total, run) => total + run[field], 0);
        byId('totals').textContent = `問題 ${sum('problems')} 問 ／ 1 回目で正解 ${sum('rightFirstTime')} 問 ／ ` +
            `ヒントを見て正解 ${sum('rightWithHint')} 問 ／ 次へ進んだ ${sum('movedOn')} 問`;
        byId('forms-held').hidden = !read.some((run) => run.held.includes('forms'));
        const body = byId('forms').tBodies[0];
        body.replaceChildren();
        read[0]?.forms.forEach((form, k) => {
            const containing = read.reduce((total, run) => total + run.forms[k].containing, 0);
            const right = read.reduce((total, run) => total + run.forms[k].rightFirstTime, 0);
            const share = containing > 0 ? Math.round((100 * right) / containing) : null;
            const row = element('tr', null, body);
            element('th', 'form', row, form.name).scope = 'row';
            const bar = element('td', 'bar', row);
            const filled = element('span', 'filled', bar);
            filled.style.width = `${share ?? 0}%`;
            element('span', 'share', bar, share === null ? 'なし' : `${share} %`);
            element('td', null, row, `${containing} 問中 ${right} 問`);
        });
    }

    // The table as CSV, in UTF-8 with a byte-order mark: a spreadsheet opens the Japanese as it is.
    function saveCsv() {
        const lines = [['出席番号', '問題', '1 回目で正解', 'ヒントを見て正解', '次へ進んだ', '秒', 'コード']];
        for (const run of ordered()) {
            lines.push([run.pupil || '', run.problems, run.rightFirstTime, run.rightWithHint, run.movedOn, run.seconds, run.code]);
        }
        const text = `\uFEFF${lines.map((line) => line.join(',')).join('\r\n')}\r\n`;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
        link.download = 'mitoran-results.csv';
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }

    async function main() {
        try {
            core = (await createCardDrill({ measures: {} })).cardDrill;
        } catch {
            byId('refused').textContent = 'コードを読む準備ができませんでした。ページを読み込み直してください。';
            return;
        }
        byId('add-one').addEventListener('click', () => {
            take([byId('one').value]);
            byId('one').value = '';
        });
        byId('one').addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                byId('add-one').click();
            }
        });
        byId('add-many').addEventListener('click', () => {
            take(byId('many').value.split(/\r?\n/));
            byId('many').value = '';
        });
        byId('print').addEventListener('click', () => window.print());
        byId('csv').addEventListener('click', saveCsv);
        document.body.dataset.ready = 'true';
    }

    main();
})();
