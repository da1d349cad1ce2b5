#!/usr/bin/env python3
"""Builds the game's fifteen lexicon files from the SCOWL word lists.

Word lists (two.txt .. five.txt, common2.txt .. common4.txt):
  full   = english + american + variant_1 words of sizes up to 70,
           less stoplist.txt and slurs.txt, plus allowlist.txt;
  common = english + american words of sizes up to 35,
           less stoplist.txt, slurs.txt and sensitive.txt.
Only lower-case a to z words of two to five letters are kept. The common
five-letter list is not written; it only feeds common5values.txt.

Threat tables (twovalues.txt .. fivevalues.txt, common2values.txt ..
common5values.txt): for a pattern P of N letters with one letter replaced by
'*', C(P) is the set of letters that complete P into a word of the list read
forwards or backwards. The value is 100 x (expected number of the 50 tiles
with at least one face in C(P)) / 50, where tile 40's front is q or x and its
back z or j, each equally likely. Only patterns with a value above 0 are
written; a pattern and its mirror image are both written.

The output is deterministic: sorted lines, LF line endings.

Usage: make_lexicon.py [--scowl DIR] [--filters DIR] [--out DIR]
"""

import argparse
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

FULL_CATEGORIES = ("english", "american", "variant_1")
COMMON_CATEGORIES = ("english", "american")
FULL_MAX_SIZE = 70
COMMON_MAX_SIZE = 35
LENGTHS = (2, 3, 4, 5)

LENGTH_NAMES = {2: "two", 3: "three", 4: "four", 5: "five"}

# The 50 tiles as (front, back). Tile 40 is dealt at random per match and is
# kept apart: its front is one of TILE40_FRONTS and its back one of TILE40_BACKS.
TILES = [
    ("e", "f"), ("h", "i"), ("o", "s"), ("o", "d"), ("e", "s"),
    ("a", "b"), ("a", "r"), ("i", "l"), ("i", "r"), ("u", "c"),
    ("a", "w"), ("i", "n"), ("i", "s"), ("e", "y"), ("a", "s"),
    ("l", "t"), ("e", "n"), ("a", "t"), ("o", "r"), ("e", "d"),
    ("u", "n"), ("o", "l"), ("e", "r"), ("a", "l"), ("e", "p"),
    ("i", "t"), ("o", "n"), ("a", "p"), ("a", "g"), ("e", "g"),
    ("o", "t"), ("h", "k"), ("l", "d"), ("v", "f"), ("w", "t"),
    ("e", "a"), ("d", "l"), ("n", "c"), ("r", "s"), ("b", "m"),
    None,
    ("h", "s"), ("t", "r"), ("g", "t"), ("m", "n"), ("i", "o"),
    ("a", "e"), ("o", "n"), ("u", "e"), ("e", "i"),
]
TILE40_FRONTS = ("q", "x")
TILE40_BACKS = ("z", "j")

WORD_RE = re.compile(r"^[a-z]{2,5}$")
FILTER_WORD_RE = re.compile(r"^[a-z]+$")
LIST_NAME_RE = re.compile(r"^(?P<cat>[a-z_0-9]+)-words\.(?P<size>\d+)$")


def fail(message):
    sys.exit(f"make_lexicon: {message}")


def read_scowl(scowl_dir, categories, max_size):
    """All lower-case a-z words of 2 to 5 letters in the named lists."""
    files = []
    for path in scowl_dir.iterdir():
        m = LIST_NAME_RE.match(path.name)
        if m and m["cat"] in categories and int(m["size"]) <= max_size:
            files.append(path)
    found = {LIST_NAME_RE.match(p.name)["cat"] for p in files}
    if found != set(categories):
        fail(f"no word lists for {sorted(set(categories) - found)} in {scowl_dir}")
    words = set()
    for path in sorted(files):
        # Latin-1 maps every byte to one character, so the lists read the same
        # whether they are stored in UTF-8 or ISO-8859-1; accented words never
        # match the a-z pattern either way.
        for line in path.read_bytes().decode("latin-1").splitlines():
            if WORD_RE.match(line):
                words.add(line)
    return words


def read_filter(path):
    """Words of a filter list: whitespace-separated, '#' lines are comments."""
    words = set()
    for number, line in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        if line.startswith("#"):
            continue
        for word in line.split():
            if not FILTER_WORD_RE.match(word):
                fail(f"{path}:{number}: '{word}' is not a lower-case a-z word")
            words.add(word)
    return words


def by_length(words):
    return {n: {w for w in words if len(w) == n} for n in LENGTHS}


def completions(words):
    """Pattern -> letters that complete it into a word, read either way."""
    table = {}
    for word in words:
        for reading in (word, word[::-1]):
            for i, letter in enumerate(reading):
                pattern = reading[:i] + "*" + reading[i + 1:]
                table.setdefault(pattern, set()).add(letter)
    return table


def threat_value(letters):
    """Percent of the 50 tiles expected to have a face among `letters`."""
    expected = sum(1 for tile in TILES if tile and (tile[0] in letters or tile[1] in letters))
    front_miss = sum(1 for f in TILE40_FRONTS if f not in letters) / len(TILE40_FRONTS)
    back_miss = sum(1 for b in TILE40_BACKS if b not in letters) / len(TILE40_BACKS)
    expected += 1 - front_miss * back_miss
    return 100 * expected / len(TILES)


def threat_lines(words):
    lines = []
    for pattern, letters in completions(words).items():
        value = threat_value(letters)
        if value > 0:
            lines.append(f"{pattern}={value:.2f}")
    return sorted(lines)


def write_lines(path, lines):
    with open(path, "w", encoding="ascii", newline="\n") as out:
        for line in lines:
            out.write(line + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl", type=Path, default=Path("/usr/share/dict/scowl"))
    parser.add_argument("--filters", type=Path, default=HERE / "lexicon")
    parser.add_argument("--out", type=Path, default=HERE.parent / "data")
    args = parser.parse_args()

    if not args.scowl.is_dir():
        fail(f"SCOWL folder {args.scowl} not found (Debian package 'scowl')")
    stop = read_filter(args.filters / "stoplist.txt")
    slurs = read_filter(args.filters / "slurs.txt")
    sensitive = read_filter(args.filters / "sensitive.txt")
    allow = read_filter(args.filters / "allowlist.txt")
    if not allow.isdisjoint(stop | slurs):
        fail(f"allowlist words also filtered out: {sorted(allow & (stop | slurs))}")
    bad_allow = sorted(w for w in allow if not WORD_RE.match(w))
    if bad_allow:
        fail(f"allowlist words not of 2 to 5 letters: {bad_allow}")

    full_raw = read_scowl(args.scowl, FULL_CATEGORIES, FULL_MAX_SIZE)
    common_raw = read_scowl(args.scowl, COMMON_CATEGORIES, COMMON_MAX_SIZE)
    full = by_length((full_raw - stop - slurs) | allow)
    common = by_length(common_raw - stop - slurs - sensitive)
    for n in LENGTHS:
        stray = common[n] - full[n]
        if stray:
            fail(f"common {n}-letter words missing from the full list: {sorted(stray)}")

    args.out.mkdir(parents=True, exist_ok=True)
    summary = []
    for n in LENGTHS:
        write_lines(args.out / f"{LENGTH_NAMES[n]}.txt", sorted(full[n]))
        if n < 5:
            write_lines(args.out / f"common{n}.txt", sorted(common[n]))
        full_threats = threat_lines(full[n])
        common_threats = threat_lines(common[n])
        write_lines(args.out / f"{LENGTH_NAMES[n]}values.txt", full_threats)
        write_lines(args.out / f"common{n}values.txt", common_threats)
        summary.append(f"{n} letters: {len(full[n])} words, {len(common[n])} common; "
                       f"{len(full_threats)} patterns, {len(common_threats)} common")
    print("\n".join(summary))


if __name__ == "__main__":
    main()
