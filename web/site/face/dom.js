// DOM helpers shared by the drill's page and the teachers' worksheet.

// A new element of that tag and class, put at the end of the parent, with that text.
export function element(tag, className, parent, text) {
    const made = document.createElement(tag);
    if (className) {
        made.className = className;
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    parent?.append(made);
    return made;
}
