#!/usr/bin/python3
"""Makes the page's font: IPAPGothic cut down to the characters the program can show.

make_font.py IPAGP.TTF OUT.woff2 METRICS.json SOURCE...

The characters are printable ASCII and every other character written in the SOURCE files (the
core's texts and the page's own). The result is a derived font under the IPA Font License: it
carries another name ("Card Drill PGothic"; no "IPA" in any of its names), the same licence, and
says in its names where the original comes from.

Which characters the font holds can change how Chromium draws the others: FreeType's automatic
hinting measures the heights and sides of a font's ideographs on the characters of its own lists
(its CJK "blue zones", among them 面 and 品), where the font holds them. With 面 or 品 in the font,
数, 明 and 戻 are drawn a shade differently, so a new text with a character of those lists moves
approved images of windows that do not show it.

METRICS.json gets the vertical metrics the desktop's text engine uses for this face (the Windows
ascent and descent), so the page spaces printed lines exactly as the desktop does, and each
character's advance, so the page measures a line's width the same in every browser engine.
"""
import json
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Card Drill PGothic"
ORIGIN = ("Derived from IPAPGothic (IPA Font, https://moji.or.jp/ipafont/) under the IPA Font "
          "License Agreement v1.0, which this font carries as well; cut down to the characters "
          "of card-drill.")


def characters(sources):
    wanted = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        for path in sorted(Path(source).rglob("*")) if Path(source).is_dir() else [Path(source)]:
            if path.is_file() and path.suffix in {".cpp", ".h", ".js", ".html", ".mjs"}:
                wanted.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return "".join(sorted(wanted))


def rename(font):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 4, 16, 18, 21):
            record.string = FAMILY
        elif record.nameID == 2 or record.nameID == 17:
            record.string = "Regular"
        elif record.nameID == 3:
            record.string = FAMILY + " subset"
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "")
        elif record.nameID == 5:
            record.string = record.toUnicode()
        elif record.nameID in (0, 13, 14):
            continue  # copyright and licence stay as they are
        else:
            names.removeNames(nameID=record.nameID)
    names.setName(ORIGIN, 10, 3, 1, 0x409)  # description


def main():
    source_font, out, metrics_out, *sources = sys.argv[1:]
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source_font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(sources))
    subsetter.subset(font)
    rename(font)
    leftover = [r.toUnicode() for r in font["name"].names if "IPA" in r.toUnicode() and r.nameID not in (0, 10, 13, 14)]
    if leftover:
        sys.exit("a name still says IPA: %s" % leftover)
    subset.save_font(font, out, options)
    os2 = font["OS/2"]
    metrics = {"unitsPerEm": font["head"].unitsPerEm, "ascent": os2.usWinAscent,
               "descent": os2.usWinDescent,
               "advances": {chr(code): font["hmtx"][glyph][0]
                            for code, glyph in sorted(font.getBestCmap().items())}}
    Path(metrics_out).write_text(json.dumps(metrics, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
