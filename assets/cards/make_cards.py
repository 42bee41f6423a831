#!/usr/bin/env python3
"""Writes the eleven card pictures (108 x 150 px SVG) of the card picture set into this folder, and
the application icon (icon.svg, 256 x 256) drawn in their style.

Red cards are the negatives (hearts and diamonds), black cards the positives (spades and clubs),
the joker is zero. Run it again after changing a face; the program compiles the SVG files in.
"""
import math
from pathlib import Path

WIDTH, HEIGHT = 108, 150
RED, BLACK = "#d01c1c", "#161616"

SUITS = {
    "heart": (RED, '<path d="M50 96 C34 80 0 58 0 30 C0 12 13 2 27 2 C38 2 46 9 50 19 '
                   'C54 9 62 2 73 2 C87 2 100 12 100 30 C100 58 66 80 50 96 Z"/>'),
    "diamond": (RED, '<path d="M50 0 L90 50 L50 100 L10 50 Z"/>'),
    "spade": (BLACK, '<path d="M50 0 C62 20 100 38 100 62 C100 78 88 86 76 86 C66 86 58 81 54 74 '
                     'C55 86 61 94 70 100 L30 100 C39 94 45 86 46 74 C42 81 34 86 24 86 '
                     'C12 86 0 78 0 62 C0 38 38 20 50 0 Z"/>'),
    "club": (BLACK, '<circle cx="50" cy="25" r="23"/><circle cx="24" cy="60" r="23"/>'
                    '<circle cx="76" cy="60" r="23"/><circle cx="50" cy="52" r="14"/>'
                    '<path d="M45 55 C45 78 40 92 30 100 L70 100 C60 92 55 78 55 55 Z"/>'),
}

# value: (rank, suit); 0 is the joker
CARDS = {
    -5: ("5", "heart"), -4: ("4", "heart"), -3: ("3", "diamond"), -2: ("2", "diamond"),
    -1: ("A", "heart"), 1: ("A", "spade"), 2: ("2", "club"), 3: ("3", "spade"),
    4: ("4", "spade"), 5: ("5", "club"),
}

# Pip centres for the number cards; pips in the lower half stand upside down, as on real cards.
PIPS = {
    "2": [(54, 36), (54, 114)],
    "3": [(54, 36), (54, 75), (54, 114)],
    "4": [(33, 36), (75, 36), (33, 114), (75, 114)],
    "5": [(33, 36), (75, 36), (54, 75), (33, 114), (75, 114)],
}
PIP_SIZE = 22

# The corner letters, drawn as strokes in a box 10 wide and 14 tall (the baseline at 14), so that
# every device shows the same cards, with or without any font.
LETTERS = {
    "A": "M0.4 14 L5 0 L9.6 14 M2.2 9 L7.8 9",
    "2": "M0.8 3.6 C0.8 1.3 2.6 0 5 0 C7.6 0 9.2 1.6 9.2 3.9 C9.2 7 5.6 9.4 0.6 14 L9.6 14",
    "3": "M0.6 2.2 C1.6 0.7 3.1 0 5 0 C7.6 0 9.1 1.5 9.1 3.6 C9.1 5.7 7.4 6.9 4.4 6.9 "
         "C7.9 6.9 9.6 8.4 9.6 10.5 C9.6 12.7 7.6 14 5 14 C2.8 14 1.2 13.3 0.3 11.9",
    "4": "M7.4 14 L7.4 0 L0.2 9.8 L9.8 9.8",
    "5": "M9 0 L1.7 0 L1 6.2 C2.2 5.4 3.5 5 5 5 C7.8 5 9.6 6.8 9.6 9.5 C9.6 12.3 7.6 14 5 14 "
         "C2.8 14 1.2 13.3 0.3 11.9",
    "J": "M8.6 0 L8.6 9.8 C8.6 12.6 7.1 14 4.8 14 C2.5 14 1 12.6 1 10.2",
    "O": "M5 0 C8 0 9.8 2.9 9.8 7 C9.8 11.1 8 14 5 14 C2 14 0.2 11.1 0.2 7 C0.2 2.9 2 0 5 0 Z",
    "K": "M1.2 0 L1.2 14 M9.6 0 L1.2 8.6 M4.1 5.6 L9.8 14",
    "E": "M9.2 0 L1.2 0 L1.2 14 L9.2 14 M1.2 7 L7.6 7",
    "R": "M1.2 14 L1.2 0 L5.8 0 C8.2 0 9.5 1.5 9.5 3.8 C9.5 6.1 8.2 7.6 5.8 7.6 L1.2 7.6 "
         "M5.4 7.6 L9.8 14",
}


def letter(text, cx, baseline, height, colour, weight):
    """One corner letter, its box centred on cx and standing on the baseline, its strokes weight
    pixels wide."""
    scale = height / 14
    return (f'<path d="{LETTERS[text]}" fill="none" stroke="{colour}" '
            f'stroke-width="{weight / scale:g}" stroke-linecap="round" stroke-linejoin="round" '
            f'transform="translate({cx - 5 * scale:g} {baseline - height:g}) scale({scale:g})"/>\n')


def header(title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">\n'
            f'<title>{title}</title>\n')


def blank_card():
    return (f'<rect x="0.5" y="0.5" width="{WIDTH - 1}" height="{HEIGHT - 1}" rx="7" '
            'fill="#ffffff" stroke="#7a7a7a" stroke-width="1"/>\n')


def symbol(suit, cx, cy, size, upside_down=False):
    colour, shape = SUITS[suit]
    scale = size / 100
    turn = f" rotate(180 {cx} {cy})" if upside_down else ""
    return (f'<g fill="{colour}" transform="{turn} translate({cx - size / 2} {cy - size / 2}) '
            f'scale({scale})">{shape}</g>\n')


def corner_index(rank, suit):
    colour = SUITS[suit][0]
    index = letter(rank, 11, 22, 14, colour, 2.3) + symbol(suit, 11, 33, 13)
    return index + f'<g transform="rotate(180 {WIDTH / 2} {HEIGHT / 2})">\n{index}</g>\n'


def ace_of_spades():
    # The large ornamented spade: a ring of dots, the spade, and a white inlaid spade inside it.
    ring = "".join(
        f'<circle cx="{54 + 36 * math.cos(a * math.pi / 12):.2f}" '
        f'cy="{75 + 36 * math.sin(a * math.pi / 12):.2f}" r="1.6" fill="{BLACK}"/>'
        for a in range(24))
    return (ring + "\n"
            + f'<circle cx="54" cy="75" r="31" fill="none" stroke="{BLACK}" stroke-width="1.2"/>\n'
            + symbol("spade", 54, 74, 50)
            + '<g fill="none" stroke="#ffffff" stroke-width="7" '
              'transform="translate(41 58) scale(0.26)">' + SUITS["spade"][1] + '</g>\n'
            + f'<circle cx="54" cy="80" r="3" fill="#ffffff"/>\n')


def joker():
    colours = ["#d01c1c", "#1f5fbf", "#e0a800"]
    hat = (
        # three hat points with bells
        f'<path d="M32 78 C30 64 26 56 21 52 C32 50 40 56 44 66 Z" fill="{colours[0]}"/>'
        f'<path d="M44 72 C44 52 50 38 54 30 C58 38 64 52 64 72 Z" fill="{colours[1]}"/>'
        f'<path d="M76 78 C78 64 82 56 87 52 C76 50 68 56 64 66 Z" fill="{colours[2]}"/>'
        f'<circle cx="21" cy="52" r="4.5" fill="{colours[2]}" stroke="{BLACK}" stroke-width="1"/>'
        f'<circle cx="54" cy="29" r="4.5" fill="{colours[0]}" stroke="{BLACK}" stroke-width="1"/>'
        f'<circle cx="87" cy="52" r="4.5" fill="{colours[1]}" stroke="{BLACK}" stroke-width="1"/>'
        # hat band and face
        f'<rect x="28" y="72" width="52" height="9" rx="3" fill="{BLACK}"/>'
        '<circle cx="54" cy="97" r="17" fill="#ffe3c4" stroke="#5a3a1a" stroke-width="1.2"/>'
        f'<circle cx="47.5" cy="93" r="2.3" fill="{BLACK}"/><circle cx="60.5" cy="93" r="2.3" fill="{BLACK}"/>'
        '<circle cx="54" cy="99" r="2.6" fill="#d01c1c"/>'
        '<path d="M45 104 Q54 112 63 104" fill="none" stroke="#5a3a1a" stroke-width="1.8"/>'
        # collar
        f'<path d="M34 116 L42 112 L48 120 L54 113 L60 120 L66 112 L74 116 L66 124 L42 124 Z" '
        f'fill="{colours[1]}" stroke="{BLACK}" stroke-width="0.8"/>'
    )
    word = "".join(letter(text, 10, 17 + 13 * i, 8.8, BLACK, 1.8) for i, text in enumerate("JOKER"))
    return hat + "\n" + word + "\n" + f'<g transform="rotate(180 {WIDTH / 2} {HEIGHT / 2})">{word}</g>\n'


def face(value):
    if value == 0:
        return header("Joker (0)") + blank_card() + joker() + "</svg>\n"
    rank, suit = CARDS[value]
    body = corner_index(rank, suit)
    if value == 1:
        body += ace_of_spades()
    elif rank == "A":
        body += symbol(suit, 54, 75, 44)
    else:
        body += "".join(symbol(suit, x, y, PIP_SIZE, upside_down=y > 75) for x, y in PIPS[rank])
    name = {"A": "Ace", "2": "Two", "3": "Three", "4": "Four", "5": "Five"}[rank]
    return header(f"{name} of {suit}s ({value:+d})") + blank_card() + body + "</svg>\n"


def icon():
    """The application icon: a red card and a black card overlapping, drawn like the faces."""
    def card(suit, angle, x, y):
        return (f'<g transform="translate({x} {y}) rotate({angle} {WIDTH / 2} {HEIGHT / 2})">\n'
                f'<rect x="1" y="1" width="{WIDTH - 2}" height="{HEIGHT - 2}" rx="9" fill="#ffffff" '
                'stroke="#5a5a5a" stroke-width="2"/>\n'
                + symbol(suit, 15, 22, 16) + symbol(suit, WIDTH / 2, HEIGHT / 2, 58)
                + symbol(suit, WIDTH - 15, HEIGHT - 22, 16, upside_down=True) + "</g>\n")
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
            '<title>card-drill</title>\n'
            '<g transform="translate(24 22) scale(1.2)">\n'
            + card("heart", -14, 0, 12) + card("spade", 12, 54, 6) + "</g>\n</svg>\n")


def file_name(value):
    if value == 0:
        return "joker.svg"
    return f"{'minus' if value < 0 else 'plus'}{abs(value)}.svg"


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    for value in range(-5, 6):
        (here / file_name(value)).write_text(face(value), encoding="utf-8")
    (here / "icon.svg").write_text(icon(), encoding="utf-8")
