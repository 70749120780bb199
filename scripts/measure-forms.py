#!/usr/bin/env python3
"""Precision and recall of the word forms, on tables of our own, for each source of forms.

Compiles the Ding word list with each source that the compiler can take forms from and looks up
every form of scripts/forms-tables/{german,english}.tsv as a reader types it: `zelvora-dict find`,
then `show`. A form is *found* when it opens an entry of its own that names its word ("form of
Kind", or the word list's own "see also gehen"). Of the "form of" lines that the tables' forms
show, a line is *right* when the table gives the form to that word, and wrong otherwise: a form
given to the wrong word, or a "form" that is no word (the rows marked "no"). Writes
docs/word-form-sources.md.

usage: scripts/measure-forms.py ZELVORA_DICT [DING] [OUT.md]
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DING = "/usr/share/trans/de-en"
# What stands for a verb's object or marks an infinitive in a Ding headword.
PLACEHOLDERS = {"to", "sich", "(sich)", "etw.", "jdn.", "jdm.", "jds.", "jdn./etw.", "jdm./etw.",
                "sth.", "sb.", "sb./sth.", "oneself", "auf", "von", "um", "an", "mit", "über"}
SOURCES = [
    ("hunspell-de-de; English by spelling rules, kept where wamerican or wbritish has them",
     []),
    ("hunspell-de-de; English from hunspell-en-us", ["--english-forms", "hunspell"]),
]


def read_table(name):
    rows = []
    with open(os.path.join(HERE, "forms-tables", name), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            form, word, belongs = line.rstrip("\n").split("\t")
            rows.append((form, word, belongs == "yes"))
    return rows


def bare(word):
    """A headword without its object or "to": "sich erinnern" → "erinnern"."""
    words = [w for w in word.split() if w not in PLACEHOLDERS]
    return " ".join(words)


def entry_of(tool, lib, form):
    """The lines of the entry that `form` opens, or None when it lands on another headword."""
    found = subprocess.run([tool, "find", lib, form], capture_output=True, text=True)
    index, _, headword = found.stdout.rstrip("\n").partition("\t")
    if headword != form:
        return None
    shown = subprocess.run([tool, "show", lib, index], capture_output=True, text=True)
    return shown.stdout.splitlines()


def named(lines, prefix):
    return {bare(l[len(prefix):]) for l in lines if l.startswith(prefix)}


def measure(tool, lib, rows):
    words_of = {}
    for form, word, belongs in rows:
        if belongs:
            words_of.setdefault(form, set()).add(word)
    found = wanted = right = wrong = 0
    misses, errors = [], []
    for form in dict.fromkeys(r[0] for r in rows):
        lines = entry_of(tool, lib, form) or []
        given = named(lines, "form of ")
        for word in given:
            if word in words_of.get(form, set()):
                right += 1
            else:
                wrong += 1
                errors.append(f"{form} → {word}")
        for word in sorted(words_of.get(form, set())):
            wanted += 1
            if word in given or word in named(lines, "see also "):
                found += 1
            else:
                misses.append(f"{form} ({word})")
    precision = right / (right + wrong) if right + wrong else 1.0
    return precision, found / wanted, right + wrong, misses, errors


def main():
    tool = os.path.abspath(sys.argv[1])
    ding = sys.argv[2] if len(sys.argv) > 2 else DING
    out_path = sys.argv[3] if len(sys.argv) > 3 else "docs/word-form-sources.md"
    tables = {"German": ("g_e.lib", read_table("german.tsv")),
              "English": ("e_g.lib", read_table("english.tsv"))}
    results = []
    with tempfile.TemporaryDirectory() as tmp:
        for number, (title, args) in enumerate(SOURCES):
            folder = os.path.join(tmp, str(number))
            os.mkdir(folder)
            subprocess.run([tool, "build", "--from", "ding", ding, "--out-dir", folder] + args,
                           check=True, capture_output=True)
            for lang, (lib, rows) in tables.items():
                results.append((title, lang, len(rows), measure(tool, os.path.join(folder, lib),
                                                               rows)))
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("# Where the word forms come from\n\n")
        out.write("Made by `scripts/measure-forms.py` (`python3 scripts/measure-forms.py "
                  "build/tools/zelvora-dict`) from the tables `scripts/forms-tables/german.tsv` "
                  "and `english.tsv`: forms of everyday words that Ding does not spell out, and "
                  "\"forms\" that are no words (\"gehte\", \"childs\", \"singed\" of \"sing\"). "
                  "*Found*: the form opens an entry of its own that names its word. *Right*: of "
                  "the \"form of\" lines that the tables' forms show, those that name the word "
                  "the table gives the form to.\n\n")
        out.write("| source | language | table rows | found (recall) | right (precision) "
                  "| \"form of\" lines |\n|---|---|---|---|---|---|\n")
        for title, lang, count, (precision, recall, given, _, _) in results:
            out.write(f"| {title} | {lang} | {count} | {recall:.0%} | {precision:.0%} | "
                      f"{given} |\n")
        out.write("\n")
        for title, lang, _, (_, _, _, misses, errors) in results:
            out.write(f"- {title}, {lang}: not found: {', '.join(misses) or 'none'}; "
                      f"wrong: {', '.join(errors) or 'none'}\n")
    print(open(out_path, encoding="utf-8").read())


if __name__ == "__main__":
    main()
