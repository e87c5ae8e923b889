#!/usr/bin/env python3
"""Fails when a QML screen draws a picture in code instead of asking the art for it by name.

Every picture a screen shows is the art's picture of its name (`image://art/<name>`): the art
paints it once, caches it and reports a name it has no picture for. A screen that draws its own
version (a Canvas, a Shape, a gradient, a GlyphIcon, an emoji or a symbol character) never asks,
so no gap is ever reported and its look drifts from the art's. This check lists every such drawing
in the QML and JavaScript under src/ and fails on each one that tools/qml-drawings-allowed.txt
does not allow. Allowed are only drawings that are no picture: a ring's arc or a bar's fill that
follows a value, a bracket's lines, a dim layer, a character that is text.

    tools/check-qml-drawings.py [--list] [--root DIR] [--allowed FILE] [PATH ...]

PATH is a file or a folder searched for *.qml and *.js (default: src/ of the root, the repository
unless --root names another; the allowlist's paths are relative to the root). A finding is
printed as "file:line: kind in anchor", followed by the allowlist line that would allow it. The
exit status is 1 when a drawing is not allowed or, on a run over all of src/, an allowlist line
allows nothing; --list prints every drawing, allowed or not, and succeeds.

What counts as a drawing:
- the items Canvas, Shape, ShapePath, Gradient, RadialGradient, LinearGradient, ConicalGradient and
  GlyphIcon (also qualified, `QtQuick.Shapes.Shape`), and a `gradient:` or `fillGradient:` bound
  to something other than an item written in place (`gradient: Gradient.NightFade`);
- a symbol character in a string or template literal, written as itself or as an escape (\\u25B2,
  \\u{1F381}, a surrogate pair). The class is the characters that stand for a picture rather than
  write a word: Unicode's "other symbol" category (So: pictographs and emoji, dingbats such as
  the check mark and the cross, stars, geometric shapes such as the triangles, technical signs
  such as the search mark), the arrows (Unicode files most arrows as math symbols, Sm, so the
  Arrows blocks are named here), the private-use area (an icon font's glyphs) and the two marks
  that turn a character into an emoji (the variation selector U+FE0F, the keycap U+20E3). Not
  counted: letters, digits, punctuation (the middle dot, quotation marks, dashes), currency signs,
  the mathematical operators (×, −, ±: they are written in text) and the Latin-1 signs such as
  ©, ® and ° that are text. A picture written in plain ASCII ("+", "!") cannot be told from text
  and is left to review.

The allowlist holds one drawing a line, "path kind anchor why", the first three fields separated
by blanks and the why the rest of the line ('#' starts a comment line):
- path: relative to the repository root (src/ui/ProgressCircle.qml);
- kind: the item's type, "gradient:" or "fillGradient:" for a bound gradient, or "char:U+XXXX"
  for a character;
- anchor: the name of the drawing's own item or of its nearest enclosing item that has one:
  "#" and its id, or "@" and its objectName when it has no id; "-" when no item has either. An
  anchor survives edits that move lines, and one line allows every drawing of that kind under
  that anchor.
"""

import argparse
import os
import sys
import unicodedata

# The shared scanner beside this file, wherever the check is run from.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qmlsource  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DEFAULT_ALLOWED = os.path.join(ROOT, "tools", "qml-drawings-allowed.txt")

DRAWING_ITEMS = {"Canvas", "Shape", "ShapePath", "Gradient", "RadialGradient", "LinearGradient",
                 "ConicalGradient", "GlyphIcon"}
GRADIENT_PROPERTIES = {"gradient", "fillGradient"}
# The blocks whose math symbols (Sm) are arrows, and so pictures of a direction.
ARROW_BLOCKS = [(0x2190, 0x21FF), (0x27F0, 0x27FF), (0x2900, 0x297F), (0x2B00, 0x2BFF)]
EMOJI_MARKS = {0xFE0F, 0x20E3}
# After one of these a "/" starts a regular expression, not a division.
REGEX_AFTER = set("(,=:[!&|?{};+-*%<>~^") | {"return", "typeof", "case", "do", "else", "in", "of",
                                             "new", "delete", "void", "throw", "yield", "await"}


def is_symbol(ch):
    cp = ord(ch)
    if cp in EMOJI_MARKS:
        return True
    category = unicodedata.category(ch)
    if category == "Co":
        return True
    if category == "So":
        return cp > 0xFF
    if category == "Sm":
        return any(lo <= cp <= hi for lo, hi in ARROW_BLOCKS)
    return False


class Token:
    __slots__ = ("kind", "text", "line")

    def __init__(self, kind, text, line):
        self.kind = kind  # "name", "string", "punct", "other"
        self.text = text
        self.line = line


def decode_escapes(body):
    """The characters a JavaScript string literal's body stands for (surrogate pairs joined)."""
    units = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 >= len(body):
            units.append(ord(c))
            i += 1
            continue
        n = body[i + 1]
        if n == "u" and body[i + 2:i + 3] == "{":
            end = body.find("}", i + 3)
            try:
                units.append(int(body[i + 3:end], 16))
                i = end + 1
                continue
            except ValueError:
                pass
        elif n == "u":
            try:
                units.append(int(body[i + 2:i + 6], 16))
                i += 6
                continue
            except ValueError:
                pass
        elif n == "x":
            try:
                units.append(int(body[i + 2:i + 4], 16))
                i += 4
                continue
            except ValueError:
                pass
        units.append(ord(n))
        i += 2
    chars = []
    i = 0
    while i < len(units):
        u = units[i]
        if 0xD800 <= u < 0xDC00 and i + 1 < len(units) and 0xDC00 <= units[i + 1] < 0xE000:
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00)
            i += 1
        if u <= 0x10FFFF and not 0xD800 <= u < 0xE000:
            chars.append(chr(u))
        i += 1
    return "".join(chars)


def tokenize(text):
    tokens = []
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif (end := qmlsource.comment_end(text, i)) is not None:
            line += text.count("\n", i, end)
            i = end
        elif c in "\"'`":
            j = qmlsource.quote_close(text, i)
            tokens.append(Token("string", decode_escapes(text[i + 1:j]), line))
            line += text.count("\n", i, j)
            i = j + 1
        elif c == "/" and (not tokens or tokens[-1].text in REGEX_AFTER):
            j = qmlsource.regex_close(text, i)
            tokens.append(Token("other", text[i:j + 1], line))
            i = j + 1
        elif c.isalpha() or c in "_$":
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in "_$"):
                j += 1
            tokens.append(Token("name", text[i:j], line))
            i = j
        elif c.isdigit():
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] == "."):
                j += 1
            tokens.append(Token("other", text[i:j], line))
            i = j
        else:
            # A symbol written outside a string (in a property name it cannot be) still counts.
            tokens.append(Token("punct" if ord(c) < 128 else "string", c, line))
            i += 1
    return tokens


class Frame:
    def __init__(self, type_name, parent):
        self.type = type_name  # None for a JavaScript block or object
        self.parent = parent
        self.id = None
        self.object_name = None

    def anchor(self):
        frame = self
        while frame is not None:
            if frame.type is not None and frame.id:
                return "#" + frame.id
            if frame.type is not None and frame.object_name:
                return "@" + frame.object_name
            frame = frame.parent
        return "-"


def element_type(tokens, brace):
    """The item type a "{" at tokens[brace] opens, or None for a block or an object literal."""
    k = brace - 1
    if k >= 2 and tokens[k].kind == "name" and tokens[k - 1].text == "on":
        k -= 2  # NumberAnimation on x { ... }
    if k < 0 or tokens[k].kind != "name" or not tokens[k].text[0].isupper():
        return None
    if k >= 1 and tokens[k - 1].text in ("new", "function", "class"):
        return None
    return tokens[k].text


def drawings(path):
    """Every drawing in one file: (line, kind, frame) with the frame resolved at the end."""
    with open(path, encoding="utf-8") as f:
        tokens = tokenize(f.read())
    found = []
    frame = Frame(None, None)
    for i, tok in enumerate(tokens):
        if tok.text == "{" and tok.kind == "punct":
            frame = Frame(element_type(tokens, i), frame)
            if frame.type in DRAWING_ITEMS:
                found.append((tok.line, frame.type, frame))
        elif tok.text == "}" and tok.kind == "punct":
            frame = frame.parent or Frame(None, None)
        elif tok.kind == "string":
            symbols = sorted({ch for ch in tok.text if is_symbol(ch)})
            for ch in symbols:
                found.append((tok.line, f"char:U+{ord(ch):04X}", frame))
        elif (tok.kind == "name" and frame.type is not None and i + 1 < len(tokens)
              and tokens[i + 1].text == ":" and (i == 0 or tokens[i - 1].text != ".")):
            if tok.text == "id" and i + 2 < len(tokens) and tokens[i + 2].kind == "name":
                frame.id = tokens[i + 2].text
            elif tok.text == "objectName" and i + 2 < len(tokens) and tokens[i + 2].kind == "string":
                frame.object_name = tokens[i + 2].text
            elif tok.text in GRADIENT_PROPERTIES:
                # A gradient item written in place is found as that item.
                j = i + 2
                while j + 1 < len(tokens) and tokens[j].kind == "name" and tokens[j + 1].text == ".":
                    j += 2
                inline = j + 1 < len(tokens) and tokens[j].kind == "name" and tokens[j + 1].text == "{"
                if not inline:
                    found.append((tok.line, tok.text + ":", frame))
    return [(line, kind, owner.anchor()) for line, kind, owner in found]


def qml_files(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".qml", ".js")):
                    yield os.path.join(folder, name)


def read_allowed(path):
    """The allowlist's entries by key, and the problems of its lines."""
    allowed, problems = {}, []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split(None, 3)
            if len(fields) < 4:
                problems.append(f"{path}:{number}: needs a path, a kind, an anchor and a why")
                continue
            key = tuple(fields[:3])
            if key in allowed:
                problems.append(f"{path}:{number}: allows {' '.join(key)} a second time")
            allowed[key] = number
    return allowed, problems


def relative(path, root):
    return os.path.relpath(os.path.abspath(path), root).replace(os.sep, "/")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true", help="print every drawing, and succeed")
    parser.add_argument("--root", default=ROOT, help="the folder the allowlist's paths start from")
    parser.add_argument("--allowed", default=DEFAULT_ALLOWED, help="the allowlist file")
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    paths = args.paths or [os.path.join(root, "src")]
    allowed, problems = read_allowed(args.allowed)
    used = set()
    refused = []
    for path in qml_files(paths):
        where = relative(path, root)
        for line, kind, anchor in drawings(path):
            key = (where, kind, anchor)
            if key in allowed:
                used.add(key)
                if args.list:
                    print(f"{where}:{line}: {kind} in {anchor} (allowed)")
            else:
                refused.append(f"{where}:{line}: {kind} in {anchor}\n    {where} {kind} {anchor}  <why>")
    # An entry that allows nothing would let the next drawing at its anchor in unseen. Only a run
    # over all of src/ can tell.
    if not args.paths:
        for key, number in sorted(allowed.items(), key=lambda item: item[1]):
            if key not in used:
                problems.append(f"{args.allowed}:{number}: {' '.join(key)} allows nothing: remove it")
    for text in refused + problems:
        print(text)
    if refused:
        print(f"{len(refused)} drawing{'' if len(refused) == 1 else 's'} in QML not in "
              f"{os.path.basename(args.allowed)}: show the art's picture of the name instead "
              "(image://art/<name>), or, for a drawing that is no picture, allow it with one line "
              "of why", file=sys.stderr)
    return 0 if args.list or not (refused or problems) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
