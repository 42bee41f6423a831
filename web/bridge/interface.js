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
    return {
        start: () => _cd_start(),
        layout: (window) => JSON.parse(withText([window], (w) => text(_cd_layout(w)))),
        interval: (window) => withText([window], (w) => _cd_interval(w)),
        press: (window, button) => withText([window, button], (w, b) => _cd_press(w, b)),
        tick: (window) => withText([window], (w) => _cd_tick(w)),
        close: (window) => withText([window], (w) => _cd_close(w)),
        changes: () => JSON.parse(text(_cd_changes())),
        told: () => JSON.parse(text(_cd_told())),
        worksheet: (kind, count, number) => JSON.parse(withText([kind],
            (k) => text(_cd_worksheet(k, Number(count) | 0, Number(number) | 0)))),
        key: (named, typed, withCommand, autoRepeat) => JSON.parse(withText([named, typed],
            (n, t) => text(_cd_key(n, t, withCommand ? 1 : 0, autoRepeat ? 1 : 0)))),
    };
})();
