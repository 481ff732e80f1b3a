#!/usr/bin/env python3
"""Generate servers/ggml/src/unicode-tables.cpp from the Unicode Character Database.

Usage: scripts/gen-unicode-tables.py [UCD_DIR] [OUTPUT]
       scripts/gen-unicode-tables.py --textnorm [UCD_DIR] [DATA_DIR]
  UCD_DIR defaults to /usr/share/unicode (Debian's unicode-data 15.0.0),
  OUTPUT to servers/ggml/src/unicode-tables.cpp beside this script's repository.
  --textnorm writes the text normalizer's data files instead (its hex range and
  code point texts and the full case mappings), into DATA_DIR (textnorm/data by default).

Standard library only. Python's unicodedata module is not used on purpose: its
database version follows the interpreter, and the tables must be exactly 15.0.
"""

import os
import re
import sys

UNICODE_VERSION = "15.0.0"

# Letters of the CJK segmentation classes: 1 Hiragana, 2 Katakana, 3 Hangul syllable,
# 4 Han. The prolonged sound marks, iteration marks and archaic kana are placed by
# hand; check_cjk_classes() verifies every row against the database.
CJK_CLASS = [
    (0x3005, 0x3005, 4), (0x3041, 0x3096, 1), (0x309D, 0x309F, 1),
    (0x30A1, 0x30FA, 2), (0x30FC, 0x30FF, 2), (0x31F0, 0x31FF, 2),
    (0x3400, 0x4DBF, 4), (0x4E00, 0x9FFF, 4), (0xAC00, 0xD7A3, 3),
    (0xF900, 0xFA6D, 4), (0xFA70, 0xFAD9, 4), (0x1AFF0, 0x1AFF3, 2),
    (0x1AFF5, 0x1AFFB, 2), (0x1AFFD, 0x1AFFE, 2), (0x1B000, 0x1B000, 2),
    (0x1B001, 0x1B001, 1), (0x1B11F, 0x1B11F, 1), (0x1B120, 0x1B122, 2),
    (0x1B132, 0x1B132, 1), (0x1B150, 0x1B152, 1), (0x1B155, 0x1B155, 2),
    (0x1B164, 0x1B167, 2), (0x20000, 0x2A6DF, 4), (0x2A700, 0x2B739, 4),
    (0x2B740, 0x2B81D, 4), (0x2B820, 0x2CEA1, 4), (0x2CEB0, 0x2EBE0, 4),
    (0x2F800, 0x2FA1D, 4), (0x30000, 0x3134A, 4), (0x31350, 0x323AF, 4),
]
CJK_SCRIPT = {1: "Hira", 2: "Kana", 4: "Hani"}

HANGUL_FIRST, HANGUL_LAST = 0xAC00, 0xD7A3


def fail(msg):
    sys.exit("gen-unicode-tables: " + msg)


def data_lines(path):
    """Yields the semicolon-separated fields of every data line, comments stripped."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                yield [field.strip() for field in line.split(";")]


def check_version(ucd):
    with open(os.path.join(ucd, "DerivedAge.txt"), encoding="utf-8") as f:
        head = f.readline()
    if "DerivedAge-" + UNICODE_VERSION not in head:
        fail("%s is not the Unicode %s database (%s)" % (ucd, UNICODE_VERSION, head.strip()))


def code_range(text):
    first, _, last = text.partition("..")
    return int(first, 16), int(last or first, 16)


def unicode_data_rows(ucd):
    """Yields (first, last, fields) for every row of UnicodeData.txt, a <..., First>/<..., Last>
    pair as one row over its whole block."""
    block_first = None
    for f in data_lines(os.path.join(ucd, "UnicodeData.txt")):
        cp = int(f[0], 16)
        if f[1].endswith(", First>"):
            block_first = cp
            continue
        yield (block_first if f[1].endswith(", Last>") else cp), cp, f
        block_first = None


def read_unicode_data(ucd):
    """Returns {cp: (category, ccc, bidi, decomposition)} with the <..., First>/<..., Last>
    blocks expanded."""
    chars = {}
    for first, last, f in unicode_data_rows(ucd):
        props = (f[2], int(f[3]), f[4], f[5])
        for c in range(first, last + 1):
            chars[c] = props
    return chars


def python_space(chars):
    """Python's str.isspace: bidirectional class WS, B or S, or general category Zs."""
    return {c for c, p in chars.items() if p[2] in ("WS", "B", "S") or p[0] == "Zs"}


def read_property(ucd, name, prop):
    """The code points listed with `prop` in a property file such as PropList.txt."""
    cps = set()
    for f in data_lines(os.path.join(ucd, name)):
        if f[1] == prop:
            first, last = code_range(f[0])
            cps.update(range(first, last + 1))
    return cps


def read_scripts(ucd):
    """{cp: set of script codes}: Script_Extensions where given, else the Script."""
    long_to_short = {}
    for f in data_lines(os.path.join(ucd, "PropertyValueAliases.txt")):
        if f[0] == "sc":
            long_to_short[f[2]] = f[1]
    scripts = {}
    for f in data_lines(os.path.join(ucd, "Scripts.txt")):
        first, last = code_range(f[0])
        for c in range(first, last + 1):
            scripts[c] = {long_to_short[f[1]]}
    for f in data_lines(os.path.join(ucd, "ScriptExtensions.txt")):
        first, last = code_range(f[0])
        for c in range(first, last + 1):
            scripts[c] = set(f[1].split())
    return scripts


def to_ranges(cps):
    ranges = []
    for c in sorted(cps):
        if ranges and ranges[-1][1] == c - 1:
            ranges[-1][1] = c
        else:
            ranges.append([c, c])
    return ranges


def check_cjk_classes(chars, scripts):
    prev_last = -1
    for first, last, cls in CJK_CLASS:
        if first <= prev_last or last < first:
            fail("CJK class rows are not sorted and disjoint at U+%04X" % first)
        prev_last = last
        for c in range(first, last + 1):
            if c not in chars or not chars[c][0].startswith("L"):
                fail("U+%04X of CJK class %d is not a letter" % (c, cls))
            if cls == 3:
                if not HANGUL_FIRST <= c <= HANGUL_LAST:
                    fail("U+%04X is not a Hangul syllable" % c)
            elif CJK_SCRIPT[cls] not in scripts.get(c, set()):
                fail("U+%04X of CJK class %d is not %s" % (c, cls, CJK_SCRIPT[cls]))


def build_tables(ucd):
    check_version(ucd)
    chars = read_unicode_data(ucd)

    def category(prefix):
        return {c for c, p in chars.items() if p[0].startswith(prefix)}

    white_space = read_property(ucd, "PropList.txt", "White_Space")
    py_space = python_space(chars)

    case_fold = []
    for f in data_lines(os.path.join(ucd, "CaseFolding.txt")):
        if f[1] in ("C", "F"):
            case_fold.append((int(f[0], 16), [int(x, 16) for x in f[2].split()]))
    case_fold.sort()
    if any(a[0] == b[0] for a, b in zip(case_fold, case_fold[1:])):
        fail("CaseFolding.txt folds a code point twice under C and F")

    decomp = []
    for c in sorted(chars):
        d = chars[c][3]
        if d and not d.startswith("<"):
            parts = [int(x, 16) for x in d.split()]
            if len(parts) > 2:
                fail("U+%04X has a canonical decomposition longer than two" % c)
            decomp.append((c, parts[0], parts[1] if len(parts) == 2 else 0))

    excluded = read_property(ucd, "DerivedNormalizationProps.txt", "Full_Composition_Exclusion")
    compose = sorted((a, b, c) for c, a, b in decomp if b != 0 and c not in excluded)

    ccc = []
    for c in sorted(chars):
        k = chars[c][1]
        if k == 0:
            continue
        if ccc and ccc[-1][1] == c - 1 and ccc[-1][2] == k:
            ccc[-1][1] = c
        else:
            ccc.append([c, c, k])

    check_cjk_classes(chars, read_scripts(ucd))

    return {
        "N": to_ranges(category("N")),
        "L": to_ranges(category("L")),
        "M": to_ranges(category("M")),
        "WHITE_SPACE": to_ranges(white_space),
        "SPACE": to_ranges(py_space),
        "CASEFOLD": case_fold,
        "DECOMP": decomp,
        "COMPOSE": compose,
        "CCC": ccc,
        "CJK_CLASS": CJK_CLASS,
    }


def hexcp(c):
    return "0x%04X" % c


def emit_rows(out, ctype, name, comment, rows):
    out.append("// %s" % comment)
    out.append("const %s KAVEL3_UNI_%s[] = {" % (ctype, name))
    for i in range(0, len(rows), 4):
        out.append("    " + " ".join(r + "," for r in rows[i:i + 4]))
    out.append("};")
    out.append("const size_t KAVEL3_UNI_%s_COUNT = sizeof(KAVEL3_UNI_%s) / sizeof(KAVEL3_UNI_%s[0]);"
               % (name, name, name))
    out.append("")


def render(t):
    def ranges(rs):
        return ["{%s, %s}" % (hexcp(a), hexcp(b)) for a, b in rs]

    def size(rs):
        return sum(b - a + 1 for a, b in rs)

    out = [
        "// Generated by scripts/gen-unicode-tables.py from the Unicode Character Database "
        + UNICODE_VERSION + ". Do not edit.",
        "",
        '#include "unicode.h"',
        "",
    ]
    emit_rows(out, "unicode_range", "N", "General category N: %d code points." % size(t["N"]),
              ranges(t["N"]))
    emit_rows(out, "unicode_range", "L", "General category L: %d code points." % size(t["L"]),
              ranges(t["L"]))
    emit_rows(out, "unicode_range", "M", "General category M: %d code points." % size(t["M"]),
              ranges(t["M"]))
    emit_rows(out, "unicode_range", "WHITE_SPACE",
              "White_Space: %d code points." % size(t["WHITE_SPACE"]), ranges(t["WHITE_SPACE"]))
    emit_rows(out, "unicode_range", "SPACE",
              "Python str.isspace: %d code points." % size(t["SPACE"]), ranges(t["SPACE"]))
    folds = []
    for c, to in t["CASEFOLD"]:
        folds.append("{%s, %d, {%s}}" % (hexcp(c), len(to), ", ".join(hexcp(x) for x in to)))
    emit_rows(out, "unicode_case_fold_row", "CASEFOLD", "Full case folding (statuses C and F).",
              folds)
    emit_rows(out, "unicode_decomp_row", "DECOMP", "Canonical decompositions, one level.",
              ["{%s, %s, %s}" % (hexcp(c), hexcp(a), hexcp(b)) for c, a, b in t["DECOMP"]])
    emit_rows(out, "unicode_compose_row", "COMPOSE", "Primary composites by (first, second).",
              ["{%s, %s, %s}" % (hexcp(a), hexcp(b), hexcp(c)) for a, b, c in t["COMPOSE"]])
    emit_rows(out, "unicode_ccc_range", "CCC", "Nonzero canonical combining classes.",
              ["{%s, %s, %d}" % (hexcp(a), hexcp(b), k) for a, b, k in t["CCC"]])
    emit_rows(out, "unicode_cjk_range", "CJK_CLASS",
              "CJK classes: 1 Hiragana, 2 Katakana, 3 Hangul syllable, 4 Han.",
              ["{%s, %s, %d}" % (hexcp(a), hexcp(b), k) for a, b, k in t["CJK_CLASS"]])
    return "\n".join(out)


def read_numeric(ucd):
    """Code points with a numeric value in UnicodeData.txt (fields 6 to 8)."""
    cps = set()
    for first, last, f in unicode_data_rows(ucd):
        if f[6] or f[7] or f[8]:
            cps.update(range(first, last + 1))
    return cps


def read_full_case_maps(ucd):
    """{cp: (upper, lower)} full case mappings: SpecialCasing's unconditional rows over the
    simple mappings of UnicodeData.txt (fields 12 and 13); only code points that change."""
    maps = {}
    for f in data_lines(os.path.join(ucd, "UnicodeData.txt")):
        cp = int(f[0], 16)
        upper = [int(f[12], 16)] if f[12] else [cp]
        lower = [int(f[13], 16)] if f[13] else [cp]
        maps[cp] = (upper, lower)
    for f in data_lines(os.path.join(ucd, "SpecialCasing.txt")):
        if len(f) > 4 and f[4]:
            continue  # conditional (language or context)
        cp = int(f[0], 16)
        maps[cp] = ([int(x, 16) for x in f[3].split()], [int(x, 16) for x in f[1].split()])
    return {cp: m for cp, m in maps.items() if m != ([cp], [cp])}


def build_textnorm_texts(ucd):
    """{file name: text} of the normalizer's embedded character tables."""
    check_version(ucd)
    chars = read_unicode_data(ucd)
    punct = {c for c, p in chars.items() if p[0].startswith("P")}
    digits = {c for c, p in chars.items() if p[0] == "Nd"}
    # Python's str.isalnum (letters and anything with a numeric value) plus '_'.
    word = {c for c, p in chars.items() if p[0].startswith("L")} | read_numeric(ucd) | {0x5F}
    py_space = sorted(python_space(chars))
    lowercase = read_property(ucd, "DerivedCoreProperties.txt", "Lowercase")
    # The letters of the detokenizer's contraction rule: Alphabetic below U+10000 without
    # the CJK ideographs and Hangul syllables, as the characters themselves.
    unified = [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAD9), (0xAC00, 0xD7A3)]
    alpha = sorted(c for c in read_property(ucd, "DerivedCoreProperties.txt", "Alphabetic")
                   if 0x41 <= c <= 0xFFDC and not any(a <= c <= b for a, b in unified))

    def range_text(comment, cps):
        return "# %s\n" % comment + "".join("%04X\t%04X\n" % (a, b) for a, b in to_ranges(cps))

    return {
        "punct_ranges.txt": range_text("General category P of Unicode %s: FIRST LAST" % UNICODE_VERSION,
                                       punct),
        "nd_ranges.txt": range_text("General category Nd of Unicode %s: FIRST LAST" % UNICODE_VERSION,
                                    digits),
        "word_ranges.txt": range_text(
            "Python regex word characters (isalnum or _) of Unicode %s: FIRST LAST" % UNICODE_VERSION, word),
        "case_map.txt": "# Full case mappings of Unicode %s: CODE UPPER LOWER\n" % UNICODE_VERSION
                        + "".join("%04X\t%s\t%s\n" % (c, " ".join("%04X" % x for x in up),
                                                         " ".join("%04X" % x for x in low))
                                  for c, (up, low) in sorted(read_full_case_maps(ucd).items())),
        "py_space.txt": "# Python str.isspace of Unicode %s\n" % UNICODE_VERSION
                        + "".join("%04X\n" % c for c in py_space),
        "lowercase_ranges.txt": range_text("Property Lowercase of Unicode %s: FIRST LAST" % UNICODE_VERSION,
                                           lowercase),
        "moses_alpha.txt": "".join(chr(c) for c in alpha),
    }


def main_textnorm(args):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ucd = args[0] if args else "/usr/share/unicode"
    out_dir = args[1] if len(args) > 1 else os.path.join(root, "textnorm", "data")
    for name, text in build_textnorm_texts(ucd).items():
        with open(os.path.join(out_dir, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print("gen-unicode-tables: wrote %s (%d lines)" % (name, text.count("\n") - 1))


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--textnorm":
        main_textnorm(sys.argv[2:])
        return
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ucd = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        root, "servers", "ggml", "src", "unicode-tables.cpp")
    tables = build_tables(ucd)
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(render(tables))
    print("gen-unicode-tables: wrote %s (%s)" % (output, ", ".join(
        "%s %d" % (k, len(v)) for k, v in tables.items())))


if __name__ == "__main__":
    main()
