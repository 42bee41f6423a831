// The module's interface to the page, added to the module: each call takes and gives text. Text
// goes through the heap, so an argument of any length is safe to pass; the core judges it.
Module['cardDrill'] = (() => {
    const withText = (args, call) => {
        const pointers = args.map((text) => {
            const value = String(text);
            const size = lengthBytesUTF8(value) + 1;
            const pointer = _malloc(size);
            stringToUTF8(value, pointer, size);
            return pointer;
        });
        try {
            return call(...pointers);
        } finally {
            pointers.forEach((pointer) => _free(pointer));
        }
    };
    const text = (pointer) => UTF8ToString(pointer);
    const yes = (flag) => (flag ? 1 : 0);
    return {
        // Each gives the effects to perform: {taken, effects: [{do, window, ...}]}.
        start: (input = {}) => JSON.parse(text(_cd_start(yes(input.byKeyboard)))),
        // {kind, window, name, text, code, byKeyboard, withCommand, autoRepeat, numberPad}
        input: (input) => JSON.parse(withText(
            [input.kind ?? '', input.window ?? '', input.name ?? '', input.text ?? ''],
            (k, w, n, t) => text(_cd_input(k, w, n, t, Number(input.code) >>> 0, yes(input.byKeyboard),
                yes(input.withCommand), yes(input.autoRepeat), yes(input.numberPad))))),
        layout: (window) => JSON.parse(withText([window], (w) => text(_cd_layout(w)))),
        // The ended run's record with the pupil's number, or null before the end.
        result: (pupil) => JSON.parse(text(_cd_result(Number(pupil) | 0))),
        // Result codes, one a line, taken into the teacher's class: the class, and the lines refused.
        takeCodes: (lines) => JSON.parse(withText([lines], (l) => text(_cd_take_codes(l)))),
        worksheetLimits: () => JSON.parse(text(_cd_worksheet_limits())),
        worksheet: (kind, count, number) => JSON.parse(withText([kind],
            (k) => text(_cd_worksheet(k, Number(count) | 0, Number(number) | 0)))),
    };
})();
