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

// Places a node at [x, y, width, height] in pixels of the layout.
export function place(node, [x, y, width, height]) {
    node.style.left = `${x}px`;
    node.style.top = `${y}px`;
    node.style.width = `${width}px`;
    node.style.height = `${height}px`;
}

// A layout font ({pixels, bold}); a control without one keeps its window's.
export function setFont(node, font) {
    if (font.pixels) {
        node.style.fontSize = `${font.pixels}px`;
        node.style.fontWeight = font.bold ? 'bold' : 'normal';
    }
}
