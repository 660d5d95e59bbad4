#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the help documents in src/*.txt (UTF-8, light markup) into the RTF files beside this script.
"""Build the RTF help documents from their plain-text sources.

    python3 make_rtf.py          write ../<name>.rtf for every src/<name>.txt
    python3 make_rtf.py --check  fail if an .rtf is missing, stale or malformed

Markup of a source, line by line:

    % ...            comment, dropped
    # text           document title: centred, bold, larger
    ## text          heading: bold, larger
    ### text         sub-heading: bold, body size
    - text           bullet item; following lines indented by two spaces continue it
    1. text          numbered item (the number is kept as written); continued the same way
    > text           formula line: indented, serif italic; each such line is its own line,
                     its single spaces non-breaking, so a formula is never split across lines
                     (two formulas on one line, set apart by several spaces, may wrap there)
    (other text)     body paragraph; a blank line ends it, lines are joined with a space

Inside any text: **bold**, *italic*, __underlined__, ^{superscript} and _{subscript}, as in
N_{0}·e^{rt}, 10^{308} or N_{i+1} (the other marks may stand inside a superscript or subscript,
which never nest in each other; a brace that closes neither is text). A backslash makes the
next character literal (\\*, \\_, \\^, \\{, \\}, \\\\). In running text the spaces around a
formula's operators (= < > + and the like) and after "ln" become non-breaking and a slash is
joined to what follows it, so "r = 1,00" or "(K − N)/K" stays on one line; the space between
the digit groups of a number ("999 900") is non-breaking too.

{{key}} anywhere is replaced by the figure of that key in fit_figures.txt beside this script,
which the fit_figures tool writes from the fits themselves, so that no fitted value or R² is
typed by hand; a key the file does not hold is an error.

A source named <name>-en.txt is the English document of <name>.txt (the other sources are
Russian, the programs' source language). In it the same {{key}} gives the figure's English form:
the file's "key@en = ..." line where the tool writes one (a sentence), else the figure itself
with a decimal point for the decimal comma ("0,79" gives "0.79", "−1,74" gives "−1.74"); a
figure with Cyrillic letters and no English line is an error, and so is any Cyrillic letter left
in an English document. Where an English document's headings, paragraphs, lists and formulas
part from its Russian source's, the script says from where on (without failing), so that the
Russian changes find their way into the English. glossary-*.txt files in src/ are word lists for
the translators of the interface, not documents: they are not rendered.

Headings and the title carry \\outlinelevel (0 for the title), which the program's reader turns
into heading blocks, so the views know them as headings rather than bold lines.

The RTF uses only groups, \\par, \\tab, \\b, \\i, \\ul, \\super, \\sub, \\fs, \\qc, \\ql,
\\li, \\fi, \\pard, \\plain, \\outlinelevel, \\f and \\uN with \\uc1, so that the program's own
small RTF reader renders it fully (a superscript or subscript is a {\\super ...} or {\\sub ...}
group, which the views draw raised or lowered in a smaller size).
All text outside ASCII is written as \\uN? escapes; the files themselves are pure ASCII.
"""

from __future__ import annotations

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SRC = HERE / "src"
FIGURES = HERE / "fit_figures.txt"

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1251\\deff0 "
    "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\n"
    "\\uc1 "
)

# Sizes in half-points. The views' base font is Arial 13 px (about 10 pt).
BODY = "\\f0\\fs20 "
PARAGRAPH = {
    "title": "\\pard\\plain\\qc\\outlinelevel0\\f0\\fs28\\b ",
    "h2": "\\pard\\plain\\ql\\outlinelevel1\\f0\\fs24\\b ",
    "h3": "\\pard\\plain\\ql\\outlinelevel2\\f0\\fs20\\b ",
    "para": "\\pard\\plain\\ql" + BODY,
    "item": "\\pard\\plain\\ql\\li400\\fi-280" + BODY,
    "formula": "\\pard\\plain\\ql\\li560\\f1\\fs22\\i ",
}
SPACER = "\\pard\\plain\\ql" + BODY + "\\par\n"

ALLOWED_WORDS = {
    "rtf", "ansi", "ansicpg", "deff", "fonttbl", "f", "fswiss", "froman", "uc", "u",
    "pard", "plain", "par", "line", "tab", "b", "i", "ul", "ulnone", "super", "sub", "fs",
    "ql", "qc", "qj", "li", "fi", "outlinelevel",
}


def escape_char(ch: str) -> str:
    code = ord(ch)
    if ch in "\\{}":
        return "\\" + ch
    if ch == "\t":
        return "\\tab "
    if 32 <= code < 127:
        return ch
    if code > 0xFFFF:  # RTF counts in UTF-16 units
        code -= 0x10000
        return escape_char(chr(0xD800 + (code >> 10))) + escape_char(chr(0xDC00 + (code & 0x3FF)))
    if code > 32767:
        code -= 65536
    return "\\u%d?" % code


INLINE = re.compile(r"\\(.)|\*\*|__|\*|\^\{|_\{|\}")
OPENING = {"**": "{\\b ", "*": "{\\i ", "__": "{\\ul ", "^{": "{\\super ", "_{": "{\\sub "}
RAISED = ("^{", "_{")


def render_inline(text: str, where: str) -> str:
    """Escapes text and turns **, *, __, ^{} and _{} into bold, italic, underlined, superscript
    and subscript groups."""
    out: list[str] = []
    open_marks: list[str] = []
    pos = 0
    for m in INLINE.finditer(text):
        out.extend(escape_char(c) for c in text[pos:m.start()])
        pos = m.end()
        if m.group(1) is not None:
            out.append(escape_char(m.group(1)))
            continue
        mark = m.group(0)
        if mark == "}":
            if open_marks and open_marks[-1] in RAISED:
                open_marks.pop()
                out.append("}")
            elif any(open in RAISED for open in open_marks):
                raise ValueError(f"{where}: '}}' closes '{open_marks[-1]}' in: {text}")
            else:
                out.append(escape_char(mark))
        elif open_marks and open_marks[-1] == mark:
            open_marks.pop()
            out.append("}")
        elif mark in open_marks:
            raise ValueError(f"{where}: '{mark}' closed out of order in: {text}")
        elif mark in RAISED and any(open in RAISED for open in open_marks):
            raise ValueError(f"{where}: '{mark}' inside a superscript or subscript in: {text}")
        else:
            open_marks.append(mark)
            out.append(OPENING[mark])
    out.extend(escape_char(c) for c in text[pos:])
    if open_marks:
        raise ValueError(f"{where}: unclosed '{open_marks[-1]}' in: {text}")
    return "".join(out)


NBSP = "\u00a0"
# Operators of a formula in running text: a line may break beside none of them.
OPERATOR_SPACES = re.compile(r" ([=\u2248\u2260<>\u2264\u2265+\u2212\u00b7\u00d7/]) ")
FUNCTION_SPACE = re.compile(r"\bln ")
WORD_JOINER = "\u2060"
SLASH = re.compile(r"(?<=\S)/(?=\S)")
SINGLE_SPACE = re.compile(r"(?<! ) (?! )")
DIGIT_GROUP_SPACE = re.compile(r"(?<=\d) (?=\d{3}(?!\d))")


def keep_formulas_together(text: str, kind: str) -> str:
    """Makes the spaces inside formulas non-breaking: all of a formula line's, and in running
    text those around operators and after a function name."""
    # A line may break after a slash, even inside "dN/dt": a word joiner holds it to the next.
    text = SLASH.sub("/" + WORD_JOINER, text)
    text = DIGIT_GROUP_SPACE.sub(NBSP, text)
    if kind == "formula":
        # Two formulas on one line are set apart by several spaces; there the line may break.
        return SINGLE_SPACE.sub(NBSP, text)
    text = OPERATOR_SPACES.sub(NBSP + r"\1" + NBSP, text)
    return FUNCTION_SPACE.sub("ln" + NBSP, text)


ITEM = re.compile(r"^(- |\d+\. )(.*)$")


def parse(lines: list[str]) -> list[tuple[str, list[tuple[str, str]]]]:
    """Groups the source into blocks: (kind, [(paragraph kind, text), ...])."""
    blocks: list[tuple[str, list[tuple[str, str]]]] = []
    current: tuple[str, list[tuple[str, str]]] | None = None

    def close() -> None:
        nonlocal current
        if current is not None:
            blocks.append(current)
            current = None

    for raw in lines:
        line = raw.rstrip()
        if line.startswith("%"):
            continue
        if not line.strip():
            close()
            continue
        heading = re.match(r"^(#{1,3}) (.*)$", line)
        item = ITEM.match(line)
        if heading:
            close()
            kind = {1: "title", 2: "h2", 3: "h3"}[len(heading.group(1))]
            blocks.append((kind, [(kind, heading.group(2).strip())]))
        elif line.startswith("> "):
            if current is None or current[0] != "formula":
                close()
                current = ("formula", [])
            current[1].append(("formula", line[2:].strip()))
        elif item:
            if current is None or current[0] != "list":
                close()
                current = ("list", [])
            bullet = "\u2022" if item.group(1) == "- " else item.group(1).strip()
            current[1].append(("item", bullet + " " + item.group(2).strip()))
        elif line.startswith("  ") and current is not None and current[0] == "list":
            kind, text = current[1][-1]
            current[1][-1] = (kind, text + " " + line.strip())
        else:
            if current is None or current[0] != "para":
                close()
                current = ("para", [("para", "")])
            kind, text = current[1][0]
            current[1][0] = (kind, (text + " " + line.strip()).strip())
    close()
    return blocks


def load_figures() -> dict[str, str]:
    """The fits' figures: "key = value" lines ("key@en = value" for a figure's English form),
    "%" lines being comments."""
    figures: dict[str, str] = {}
    if not FIGURES.exists():
        return figures
    for line in FIGURES.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("%"):
            continue
        key, _, value = line.partition(" = ")
        figures[key.strip()] = value.strip()
    return figures


FIGURE = re.compile(r"\{\{([A-Za-z0-9_.]+)\}\}")
DECIMAL_NUMBER = re.compile(r"^\u2212?\d+(,\d+)?$")
CYRILLIC = re.compile(r"[\u0400-\u052f]")
SOURCE_LANGUAGE = "ru"


def document_language(source: Path) -> str:
    """"en" for a source named <name>-en.txt, else the source language."""
    return "en" if source.stem.endswith("-en") else SOURCE_LANGUAGE


def figure_in(language: str, key: str, figures: dict[str, str], where: str) -> str:
    """The figure of `key` as a document in `language` writes it."""
    if key not in figures:
        raise ValueError(f"{where}: no figure '{key}' in {FIGURES.name}")
    value = figures[key]
    if language == SOURCE_LANGUAGE:
        return value
    translated = figures.get(f"{key}@{language}")
    if translated is not None:
        return translated
    if DECIMAL_NUMBER.match(value):
        return value.replace(",", ".")
    if CYRILLIC.search(value):
        raise ValueError(f"{where}: figure '{key}' has no '{key}@{language}' line in {FIGURES.name}")
    return value


def fill_figures(text: str, figures: dict[str, str], where: str,
                 language: str = SOURCE_LANGUAGE) -> str:
    return FIGURE.sub(lambda m: figure_in(language, m.group(1), figures, where), text)


def build(source: Path) -> str:
    language = document_language(source)
    text = fill_figures(source.read_text(encoding="utf-8"), load_figures(), source.name, language)
    if language != SOURCE_LANGUAGE:
        for number, line in enumerate(text.splitlines(), 1):
            if not line.startswith("%") and CYRILLIC.search(line):
                raise ValueError(f"{source.name}:{number}: Cyrillic in an English document: {line}")
    blocks = parse(text.splitlines())
    out = [HEADER]
    previous = None
    for kind, paragraphs in blocks:
        if previous is not None and previous not in ("title", "h2", "h3"):
            out.append(SPACER)
        elif previous == "title":
            out.append(SPACER)
        for pkind, text in paragraphs:
            text = keep_formulas_together(text, pkind)
            out.append(PARAGRAPH[pkind] + render_inline(text, source.name) + "\\par\n")
        previous = kind
    out.append("}\n")
    return "".join(out)


def structure_differences(source: Path) -> str | None:
    """Where an English document's blocks (headings, paragraphs, lists with their items, formulas)
    first part from those of its Russian source, or None when they match or there is no source."""
    russian = source.with_name(source.name.replace("-en.txt", ".txt"))
    if document_language(source) == SOURCE_LANGUAGE or not russian.exists():
        return None
    figures = load_figures()
    def blocks(path: Path, language: str) -> list[tuple[str, int, str]]:
        text = fill_figures(path.read_text(encoding="utf-8"), figures, path.name, language)
        return [(kind, len(paragraphs), paragraphs[0][1]) for kind, paragraphs in parse(text.splitlines())]
    ours, theirs = blocks(source, document_language(source)), blocks(russian, SOURCE_LANGUAGE)
    for number, (mine, original) in enumerate(zip(ours, theirs), 1):
        if mine[:2] != original[:2]:
            return f"block {number} ({original[0]}: {original[2][:50]})"
    if len(ours) != len(theirs):
        return f"block {min(len(ours), len(theirs)) + 1} (one document is longer)"
    return None


CONTROL = re.compile(r"\\([a-z]+)(-?\d+)? ?|\\([^a-z])")


def validate(rtf: str, name: str) -> list[str]:
    """Structural checks: header, balanced groups, ASCII only, only the supported words."""
    problems = []
    if not rtf.startswith("{\\rtf1"):
        problems.append(f"{name}: does not start with {{\\rtf1")
    if any(ord(c) > 126 or (ord(c) < 32 and c not in "\n") for c in rtf):
        problems.append(f"{name}: characters outside printable ASCII")
    depth = 0
    i = 0
    while i < len(rtf):
        c = rtf[i]
        if c == "\\":
            m = CONTROL.match(rtf, i)
            if not m:
                problems.append(f"{name}: stray backslash at {i}")
                break
            word = m.group(1)
            if word is not None and word not in ALLOWED_WORDS:
                problems.append(f"{name}: unsupported control word \\{word}")
            if m.group(3) is not None and m.group(3) not in "\\{}":
                problems.append(f"{name}: unsupported control symbol \\{m.group(3)}")
            i = m.end()
            continue
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth < 0:
                problems.append(f"{name}: '}}' without '{{' at {i}")
                break
            if depth == 0 and rtf[i + 1:].strip():
                problems.append(f"{name}: text after the closing brace")
                break
        i += 1
    if depth != 0:
        problems.append(f"{name}: {depth} group(s) left open")
    return problems


def main(argv: list[str]) -> int:
    check = "--check" in argv[1:]
    sources = sorted(s for s in SRC.glob("*.txt") if not s.name.startswith("glossary-"))
    if not sources:
        print("no sources in", SRC, file=sys.stderr)
        return 1
    failed = False
    for source in sources:
        target = HERE / (source.stem + ".rtf")
        rtf = build(source)
        problems = validate(rtf, target.name)
        for problem in problems:
            print(problem, file=sys.stderr)
        failed |= bool(problems)
        # A hint, not a failure: the English follows the Russian a little later.
        if (difference := structure_differences(source)) is not None:
            print(f"note: {source.name} differs from its Russian source from {difference} on:"
                  " the English needs the Russian changes", file=sys.stderr)
        if check:
            if not target.exists() or target.read_text(encoding="ascii") != rtf:
                print(f"{target.name}: out of date, run make_rtf.py", file=sys.stderr)
                failed = True
        elif not problems:
            target.write_text(rtf, encoding="ascii", newline="\n")
            print("wrote", target.relative_to(HERE.parent.parent))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
