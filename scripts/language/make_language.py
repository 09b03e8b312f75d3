#!/usr/bin/env python3
"""Builds assets/Data/Language.csv from scripts/language/texts.txt.

The table cannot hold commas or line feeds, so texts are written naturally in texts.txt and
converted here: a comma becomes "|" and a line break ("\\n" in the source) becomes "<BR>". The
level-type goal texts are read straight from the table by the level panel, which turns "BR" (not
"<BR>") into a line break and knows nothing of "|"; they get "BR" and may not hold commas, and the
other texts that are read straight from the table may hold neither.

Usage: make_language.py [--check]   (--check: fail when the committed table is out of date)
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = ROOT / "scripts" / "language" / "texts.txt"
TARGET = ROOT / "assets" / "Data" / "Language.csv"

# Source code of each language and its column, in table order.
LANGUAGES = [
    ("zh", "Simplified_Chinese"),
    ("en", "English"),
    ("tw", "Traditional_Chinese"),
    ("ko", "Korean"),
    ("fr", "French"),
    ("ja", "Japanese"),
    ("de", "German"),
]

# Texts the game reads straight from the table instead of through the text setter.
LEVEL_TYPE_PREFIX = "Level_Type_"
DIRECT_PREFIXES = (
    LEVEL_TYPE_PREFIX,
    "Level_Interface_Level",
    "Gold_Less",
    "SkillOpenRemark",
    "BeibaiName",
    "BeibaiRemark",
    "Challenge_Task_",
    "Praise_",
    "Infinite strength",
    "Your strength is full",
)


class SourceError(Exception):
    pass


def read_blocks(text):
    """Yields (line number, key, {code: text}) for every block of the source."""
    key, values, start = None, {}, 0
    for number, raw in enumerate(text.split("\n") + [""], start=1):
        line = raw.rstrip("\r")
        if line.startswith("#"):
            continue
        if not line.strip():
            if key is not None:
                yield start, key, values
            key, values = None, {}
            continue
        if key is None:
            key, start = line, number
            continue
        code, _, value = line.partition(" ")
        if code not in dict(LANGUAGES):
            raise SourceError(f"line {number}: unknown language code {code!r} in {key}")
        if code in values:
            raise SourceError(f"line {number}: {key} has two {code} texts")
        values[code] = value


def encode(key, code, value, line):
    where = f"line {line}: {key} [{code}]"
    if value != value.strip() or not value:
        raise SourceError(f"{where}: empty or has blanks at its ends")
    if "\t" in value or "|" in value or "<BR>" in value:
        raise SourceError(f"{where}: holds a tab or a table mark; write commas and \\n instead")
    direct = key.startswith(DIRECT_PREFIXES)
    if direct and "," in value:
        raise SourceError(f"{where}: read straight from the table, so it cannot hold a comma")
    if direct and "\\n" in value and not key.startswith(LEVEL_TYPE_PREFIX):
        raise SourceError(f"{where}: read straight from the table, so it cannot hold a line break")
    if key.startswith(LEVEL_TYPE_PREFIX) and "BR" in value.replace("\\n", ""):
        raise SourceError(f"{where}: \"BR\" would turn into a line break")
    line_break = "BR" if key.startswith(LEVEL_TYPE_PREFIX) else "<BR>"
    return value.replace("\\n", line_break).replace(",", "|")


def build(text):
    keys = set()
    rows = []
    for line, key, values in read_blocks(text):
        if "," in key or key != key.strip():
            raise SourceError(f"line {line}: key {key!r} has a comma or blanks at its ends")
        if key in keys:
            raise SourceError(f"line {line}: key {key} appears twice")
        keys.add(key)
        missing = [code for code, _ in LANGUAGES if code not in values]
        if missing:
            raise SourceError(f"line {line}: {key} lacks {', '.join(missing)}")
        placeholders = len(re.findall("%s", values["en"]))
        for code, _ in LANGUAGES:
            if len(re.findall("%s", values[code])) != placeholders:
                raise SourceError(f"line {line}: {key} [{code}] has not the English number of %s")
        rows.append([key] + [encode(key, code, values[code], line) for code, _ in LANGUAGES])
    lines = [
        "Language: the game's texts by key with one column per language; <BR> is a line break and | a comma",
        ",".join(["key"] + [column for _, column in LANGUAGES] + ["end"]),
    ]
    lines += [",".join(row + ["0"]) for row in rows]
    return "\n".join(lines) + "\n", len(rows)


def main():
    try:
        table, count = build(SOURCE.read_text(encoding="utf-8"))
    except SourceError as error:
        sys.exit(f"{SOURCE}: {error}")
    if "--check" in sys.argv[1:]:
        if TARGET.read_text(encoding="utf-8") != table:
            sys.exit(f"{TARGET} is out of date; run {pathlib.Path(__file__).name}")
        print(f"{TARGET.name} is up to date ({count} keys)")
        return
    TARGET.write_text(table, encoding="utf-8")
    print(f"wrote {TARGET} ({count} keys)")


if __name__ == "__main__":
    main()
