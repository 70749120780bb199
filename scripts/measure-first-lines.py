#!/usr/bin/python3
"""Measures how often typing a word opens its own entry with an everyday translation first.

Each table row (tests/tools/tables/*.tsv) is "word<TAB>accepted|accepted|...". The word is
typed as in the viewer's search box (`zelvora-dict find FILE WORD`), and the landed entry's
translation lines are read (`zelvora-dict show FILE INDEX`). A row is right when

  - the landed headword is the word itself; a different letter case passes only where the
    dictionary has no headword spelt with the typed case, and
  - the first translation line holds one of the accepted translations as a whole word or
    phrase (no letter or digit right before or after it). Where the line pairs a phrase with
    its translation ("sie ist  -  she is"), only the translation side after "  -  " counts.
    English translations (the German tables) are compared without regard to case, German
    ones (the English tables) exactly.

German tables are looked up in g_e.lib, English ones in e_g.lib.

Usage: measure-first-lines.py ZELVORA_DICT DATA_DIR [--tables DIR] [--failures] [--markdown]
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

TABLES = [  # file, title, dictionary file, whether accepted translations are English
    ("german-words.tsv", "German: 300 most frequent words", "g_e.lib", True),
    ("german-verbs.tsv", "German: 100 commonest verbs", "g_e.lib", True),
    ("english-words.tsv", "English: 300 most frequent words", "e_g.lib", False),
    ("english-verbs.tsv", "English: 100 commonest verbs", "e_g.lib", False),
]
# Headwords listed around a landing to see whether the typed spelling exists elsewhere.
NEIGHBOURS = 6


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            word, sep, accepted = line.partition("\t")
            if not sep or not accepted:
                sys.exit(f"{path}:{number}: expected word<TAB>accepted|accepted")
            rows.append((word, [a for a in accepted.split("|") if a]))
    return rows


class Dictionary:
    def __init__(self, tool, path):
        self.tool, self.path = tool, path

    def _run(self, *args):
        done = subprocess.run([self.tool, *args], capture_output=True, text=True,
                              encoding="utf-8", errors="replace")
        if done.returncode != 0:
            return None
        return done.stdout

    def find(self, text):
        out = self._run("find", self.path, text)
        if not out:
            return None, None
        index, _, headword = out.rstrip("\n").partition("\t")
        return int(index), headword

    def first_line(self, index):
        out = self._run("show", self.path, str(index))
        return out.split("\n", 1)[0] if out else ""

    def headwords_around(self, index):
        out = self._run("list", self.path, str(max(0, index - NEIGHBOURS)))
        return out.splitlines() if out else []


def holds(line, phrase, ignore_case):
    flags = re.IGNORECASE if ignore_case else 0
    pattern = r"(?<![^\W_])" + re.escape(phrase) + r"(?![^\W_])"
    return re.search(pattern, line, flags) is not None


def judge(dictionary, word, accepted, english):
    """Returns (right, landed headword, first line)."""
    index, headword = dictionary.find(word)
    if index is None:
        return False, "<nothing>", ""
    line = dictionary.first_line(index)
    if headword != word:
        same_but_case = headword.lower() == word.lower()
        if not same_but_case or word in dictionary.headwords_around(index):
            return False, headword, line
    translation = line.split("  -  ", 1)[1] if "  -  " in line else line
    return any(holds(translation, a, english) for a in accepted), headword, line


def measure(tool, data_dir, tables_dir):
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for name, title, lib, english in TABLES:
            dictionary = Dictionary(tool, os.path.join(data_dir, lib))
            rows = read_table(os.path.join(tables_dir, name))
            judged = pool.map(lambda r: judge(dictionary, r[0], r[1], english), rows)
            results.append((name, title, lib, [(r, *j) for r, j in zip(rows, judged)]))
    return results


def percent(right, total):
    return 100.0 * right / total if total else 0.0


def print_plain(results, failures):
    for name, title, lib, rows in results:
        right = sum(1 for r in rows if r[1])
        print(f"{title} ({name}, {lib}): {right} / {len(rows)} = {percent(right, len(rows)):.1f} %")
        if failures:
            for (word, accepted), ok, headword, line in rows:
                if not ok:
                    print(f"  {word}\t-> {headword}\t| {line}\t(wanted: {'|'.join(accepted)})")


def cell(text):
    return text.replace("|", "\\|")


def print_markdown(results, failures, command):
    print("| Table | File | Right | Rows | Share |")
    print("|---|---|---:|---:|---:|")
    for name, title, lib, rows in results:
        right = sum(1 for r in rows if r[1])
        print(f"| {title} | `{name}` ({lib}) | {right} | {len(rows)} | "
              f"{percent(right, len(rows)):.1f} % |")
    print()
    print(f"Made by `{command}`.")
    if failures:
        for name, title, lib, rows in results:
            print()
            print(f"### Wrong rows: {title}")
            print()
            print("| Typed | Landed on | First line | Accepted |")
            print("|---|---|---|---|")
            for (word, accepted), ok, headword, line in rows:
                if not ok:
                    print(f"| {cell(word)} | {cell(headword)} | {cell(line)} | "
                          f"{cell(', '.join(accepted))} |")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("zelvora_dict", help="the zelvora-dict tool")
    ap.add_argument("data_dir", help="the folder holding g_e.lib and e_g.lib")
    ap.add_argument("--tables", default=os.path.join(here, "..", "tests", "tools", "tables"))
    ap.add_argument("--failures", action="store_true", help="list each wrong row")
    ap.add_argument("--markdown", action="store_true", help="print a section for docs")
    ap.add_argument("--min", action="append", default=[], metavar="TABLE=PERCENT",
                    help="exit 1 when the share right of TABLE (its file name) is below PERCENT")
    args = ap.parse_args()
    results = measure(args.zelvora_dict, args.data_dir, args.tables)
    if args.markdown:
        command = " ".join(["scripts/measure-first-lines.py"] + sys.argv[1:])
        print_markdown(results, args.failures, command)
    else:
        print_plain(results, args.failures)
    shares = {name: percent(sum(1 for r in rows if r[1]), len(rows)) for name, _, _, rows in results}
    below = []
    for bound in args.min:
        name, _, least = bound.partition("=")
        if name not in shares:
            ap.error(f"--min names no table: {name}")
        if shares[name] < float(least):
            below.append(f"{name}: {shares[name]:.1f} % is below {least} %")
    for line in below:
        print(line, file=sys.stderr)
    return 1 if below else 0


if __name__ == "__main__":
    sys.exit(main())
