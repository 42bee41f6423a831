// A teacher's printable sheet: the form's choice in the page's address, the problems and their
// working from the core's own generator (the sheet's number seeds it), laid out for A4.
import { element } from './face/dom.js';

(() => {
    const KINDS = { basic: '基本問題', standard: '標準問題' };
    const PER_PAGE = 20;
    const form = document.getElementById('choice');
    const countField = document.getElementById('count');
    const sheetField = document.getElementById('sheet');
    let core = null;
    let limits = null; // the core's: {problems: [fewest, most], usualProblems, sheets: [first, last]}

    const whole = (text, low, high) => {
        const number = Number(text);
        return Number.isInteger(number) && number >= low && number <= high ? number : null;
    };
    const freshNumber = () => {
        const [first, last] = limits.sheets;
        return first + Math.floor(Math.random() * (last - first + 1));
    };

    // What the address asks for; a sheet number it lacks is a fresh one.
    function fromAddress() {
        const asked = new URLSearchParams(location.search);
        return {
            kind: asked.get('kind') in KINDS ? asked.get('kind') : 'standard',
            count: whole(asked.get('count'), ...limits.problems) ?? limits.usualProblems,
            sheet: whole(asked.get('sheet'), ...limits.sheets) ?? freshNumber(),
        };
    }

    function fromForm() {
        return {
            kind: form.elements.kind.value,
            count: whole(countField.value, ...limits.problems),
            sheet: whole(sheetField.value, ...limits.sheets),
        };
    }

    function showInForm(choice) {
        form.elements.kind.value = choice.kind;
        countField.value = String(choice.count);
        sheetField.value = String(choice.sheet);
    }

    // A problem as the drill writes it, each term in its own place, the blanks kept.
    function writtenTerms(item, parent) {
        const expression = element('span', 'expression', parent);
        expression.setAttribute('aria-hidden', 'true');
        for (const term of item.terms) {
            element('span', 'term', expression, term);
        }
        return expression;
    }

    function header(parent, choice, title) {
        const top = element('header', 'sheet-header', parent);
        element('h2', null, top, title);
        const facts = element('p', 'facts', top);
        element('span', 'kind', facts, KINDS[choice.kind]);
        element('span', 'number', facts, `プリント番号 ${choice.sheet}`);
        return top;
    }

    function problemsPages(sheet, choice) {
        const pages = [];
        for (let first = 0; first < sheet.items.length; first += PER_PAGE) {
            const page = element('div', 'page problems');
            const top = header(page, choice, '正の数・負の数の加法と減法');
            if (first === 0) {
                const blanks = element('p', 'blanks', top);
                element('span', 'blank', blanks, '名前');
                element('span', 'blank', blanks, '日付');
            }
            const list = element('ol', 'items', page);
            list.start = first + 1;
            sheet.items.slice(first, first + PER_PAGE).forEach((item, index) => {
                const row = element('li', 'item', list);
                element('span', 'label', row, `(${first + index + 1})`).setAttribute('aria-hidden', 'true');
                writtenTerms(item, row);
                element('span', 'equals', row, '＝').setAttribute('aria-hidden', 'true');
                element('span', 'box', row).setAttribute('aria-hidden', 'true');
                element('span', 'spoken', row, `問題 ${first + index + 1} ${item.spoken}`);
            });
            pages.push(page);
        }
        return pages;
    }

    function answersPage(sheet, choice) {
        const page = element('div', 'page answers');
        header(page, choice, '解答');
        const list = element('ol', 'items', page);
        sheet.items.forEach((item, index) => {
            const row = element('li', 'item', list);
            element('span', 'label', row, `(${index + 1})`);
            writtenTerms(item, row);
            const details = element('span', 'details', row);
            const working = element('span', 'working', details);
            element('span', 'step', working, '＝');
            item.signed.forEach((term, k) => {
                const signed = element('span', 'signed', working, term);
                signed.style.color = item.colours[k];
                if (item.values[k] < 0) {
                    signed.classList.add('negative');
                }
            });
            element('span', 'collected', details, `赤字 ${item.redText}　黒字 ${item.blackText}`);
            element('span', 'answer', details, `答え ${item.answer}`);
        });
        return page;
    }

    function show(choice) {
        const view = document.getElementById('sheet-view');
        const refused = document.getElementById('refused');
        const sheet = choice.count && choice.sheet ? core.worksheet(choice.kind, choice.count, choice.sheet) : null;
        if (!sheet) {
            const [fewest, most] = limits.problems;
            const [first, last] = limits.sheets;
            refused.textContent = `問題の数は ${fewest}〜${most}、プリント番号は ${first}〜${last} の整数で入れてください。`;
            return;
        }
        refused.textContent = '';
        view.replaceChildren(...problemsPages(sheet, choice), answersPage(sheet, choice));
        const address = new URL(location.href);
        address.search = new URLSearchParams({ kind: choice.kind, count: choice.count, sheet: choice.sheet }).toString();
        history.replaceState(null, '', address);
        document.title = `ミトラン 問題プリント ${KINDS[choice.kind]} ${choice.sheet}`;
    }

    // Each field takes what the core allows, and its label says so.
    function offerLimits() {
        const offer = (field, what, [low, high]) => {
            Object.assign(field, { min: String(low), max: String(high) });
            form.querySelector(`label[for="${field.id}"]`).textContent = `${what}（${low}〜${high}）`;
        };
        offer(countField, '問題の数', limits.problems);
        offer(sheetField, 'プリント番号', limits.sheets);
    }

    async function main() {
        try {
            core = (await createCardDrill({ measures: {} })).cardDrill;
        } catch {
            document.getElementById('refused').textContent =
                '問題を作れませんでした。ページを読み込み直してください。';
            return;
        }
        limits = core.worksheetLimits();
        offerLimits();
        const choice = fromAddress();
        showInForm(choice);
        show(choice);
        form.addEventListener('input', () => show(fromForm()));
        document.getElementById('fresh').addEventListener('click', () => {
            sheetField.value = String(freshNumber());
            show(fromForm());
        });
        document.getElementById('print').addEventListener('click', () => window.print());
        document.body.dataset.ready = 'true';
    }

    main();
})();
