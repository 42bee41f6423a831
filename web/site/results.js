// The teacher's page: result codes typed or pasted, read by the core, gathered as the class's table
// and summary in memory only. Nothing is stored or sent; closing the page forgets the class.
import { cameraReader } from './camera.js';
import { element } from './face/dom.js';

(() => {
    const byId = (id) => document.getElementById(id);
    let core = null;
    let csv = '';

    // Codes, one a line, taken by the core; the class shown as it gives it back.
    function take(lines) {
        const shown = core.takeCodes(lines);
        show(shown);
        return shown;
    }

    function show(shown) {
        byId('refused').textContent = shown.refused.join('\n');
        const body = byId('rows').tBodies[0];
        body.replaceChildren();
        for (const { cells, numberShared } of shown.rows) {
            const row = element('tr', numberShared ? 'twice' : null, body);
            element('th', null, row, cells[0]).scope = 'row';
            cells.slice(1).forEach((cell, k) => element('td', k === cells.length - 2 ? 'code' : null, row, cell));
        }
        byId('count').textContent = shown.count;
        byId('summary').hidden = shown.codes === 0;
        byId('totals').textContent = shown.totals;
        byId('forms-held').hidden = !shown.formsHeld;
        const forms = byId('forms').tBodies[0];
        forms.replaceChildren();
        for (const form of shown.forms) {
            const row = element('tr', null, forms);
            element('th', 'form', row, form.name).scope = 'row';
            const bar = element('td', 'bar', row);
            element('span', 'filled', bar).style.width = `${form.share ?? 0}%`;
            element('span', 'share', bar, form.shareWords);
            element('td', null, row, form.counted);
        }
        csv = shown.csv;
    }

    // The table as the core writes it, as a file the browser saves.
    function saveCsv() {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv;charset=utf-8' }));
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
            take(byId('one').value);
            byId('one').value = '';
        });
        byId('one').addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                byId('add-one').click();
            }
        });
        byId('add-many').addEventListener('click', () => {
            take(byId('many').value);
            byId('many').value = '';
        });
        // A code read by the camera goes in as a typed one; what became of it is said by the camera.
        const camera = cameraReader({
            button: byId('camera'),
            view: byId('camera-view'),
            state: byId('camera-state'),
            onText: (text) => {
                const shown = take(text);
                camera.say(shown.refused[0] ?? `読みました。${shown.count}`);
            },
        });
        byId('print').addEventListener('click', () => window.print());
        byId('csv').addEventListener('click', saveCsv);
        document.body.dataset.ready = 'true';
    }

    main();
})();
