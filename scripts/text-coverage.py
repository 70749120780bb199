#!/usr/bin/env python3
"""How many running words of a text open an entry of their own, before and after the word forms.

Compiles the Ding word list twice (without the word forms, as before, and with them), takes two
corpora a language (manual pages from manpages-de or the English ones, and the Ding file's own
example sentences), and counts the running words for which `zelvora-dict find FILE WORD` lands
on a headword equal to the word, letter case aside. Names and typos are set aside: a word that
the spelling word list (wngerman; wamerican and wbritish) does not know in any letter case, and
in English a capitalised word that the list knows only capitalised. Writes docs/text-coverage.md.

usage: scripts/text-coverage.py ZELVORA_DICT [DING] [OUT.md]
"""
import concurrent.futures
import gzip
import os
import re
import subprocess
import sys
import tempfile
import time
from collections import Counter

DING = "/usr/share/trans/de-en"
GERMAN_MAN = "/usr/share/man/de/man1"
ENGLISH_MAN = "/usr/share/man/man1"
WORD_LISTS = {"de": ["/usr/share/dict/ngerman"],
              "en": ["/usr/share/dict/american-english", "/usr/share/dict/british-english"]}
PAGES = 150             # manual pages a language, spread evenly over the sorted folder
WORDS_A_CORPUS = 150000  # running words kept of each corpus
NAME_SECTIONS = ("AUTHOR", "AUTOR", "ÜBERSETZUNG", "TRANSLAT", "COPYRIGHT", "SEE ALSO",
                 "SIEHE AUCH", "REPORTING BUGS", "FEHLER MELDEN", "HISTORY", "GESCHICHTE",
                 "COLOPHON", "KOLOPHON")
# The Ding list's placeholders ("sb.", "sth.", "jdn.", "etw.") are no words of the text.
NOTATION = {"sb", "sth", "jdn", "jdm", "jds", "etw"}
WORD = re.compile(r"[A-Za-zÀ-ÖØ-öø-ÿ]+(?:['’][A-Za-z]+)?\.?")


def man_text(path):
    """The running text of a roff manual page: requests, escapes and fonts dropped."""
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        source = f.read()
    lines = []
    skipping = False
    for line in source.splitlines():
        header = re.match(r"[.']SH\s+\"?([^\"]*)", line)
        if header:
            # The sections of authors, translators and references are names and addresses.
            skipping = any(n in header.group(1).upper() for n in NAME_SECTIONS)
        if skipping:
            continue
        if line.startswith((".", "'")):
            # A macro that sets text of its own: the text after the macro name.
            m = re.match(r"[.'](?:B|I|BI|IB|BR|RB|IR|RI|SH|SS|TP|IP)\s+(.*)", line)
            if not m:
                continue
            line = m.group(1)
        line = re.sub(r"\\f(?:\[[^]]*\]|\(..|.)", "", line)
        line = re.sub(r"\\\*(?:\[[^]]*\]|\(..|.)", "", line)
        line = re.sub(r"\\\((..)", " ", line)
        line = re.sub(r"\\\[[^]]*\]", " ", line)
        line = re.sub(r"\\.", " ", line)
        lines.append(line)
    return "\n".join(lines)


def man_corpus(folder):
    names = sorted(n for n in os.listdir(folder) if n.endswith(".gz"))
    step = max(1, len(names) // PAGES)
    text = [man_text(os.path.join(folder, n)) for n in names[::step][:PAGES]]
    return "\n".join(text)


def ding_sentences(side):
    """The example sentences of one side of the Ding list: senses that end a sentence."""
    out = []
    with open(DING, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or " :: " not in line:
                continue
            part = line.rstrip("\n").split(" :: ")[side]
            for sense in part.split(" | "):
                sense = re.sub(r"\{[^}]*\}|\[[^]]*\]|<[^>]*>|/[^/ ]+/", " ", sense).strip()
                if len(sense.split()) >= 4 and sense[-1:] in ".!?":
                    out.append(sense)
    return "\n".join(out)


def load_words(lang):
    words = set()
    for path in WORD_LISTS[lang]:
        with open(path, encoding="utf-8") as f:
            words.update(w.strip() for w in f)
    return words


def running_words(text, lang, known):
    """The words of `text` that count: no name, no typo, as the word list tells."""
    kept = []
    for w in WORD.findall(text):
        w = w.replace("’", "'")
        # A full stop after a word ends a sentence or an abbreviation: the word is looked up
        # with it ("usw.") when that opens an entry, else without it.
        bare = w.rstrip(".")
        # The lists know a word as it is written, or with a capital at a sentence's start.
        if not (bare in known or (bare[:1].isupper() and bare.lower() in known)) \
                or bare.lower() in NOTATION:
            continue  # a name, a typo, a term of art or the Ding list's notation
        if len(bare) == 1 and not (lang == "en" and bare in "aAI"):
            continue  # a letter: an option, a variable, an initial
        if len(bare) > 1 and bare.isupper():
            continue  # an acronym: the name of a thing
        if lang == "en" and bare[0].isupper() and bare != "I" and bare.lower() not in known:
            continue  # a name: the list knows it only capitalised
        kept.append(w)
        if len(kept) >= WORDS_A_CORPUS:
            break
    return kept


def lands_on_itself(tool, lib, word):
    found = subprocess.run([tool, "find", lib, word], capture_output=True, text=True,
                           encoding="utf-8", errors="replace")
    headword = found.stdout.rstrip("\n").split("\t", 1)[-1]
    return headword.lower() == word.lower()


def opens_own_entry(tool, lib, word):
    if word.endswith(".") and lands_on_itself(tool, lib, word):
        return True
    return lands_on_itself(tool, lib, word.rstrip("."))


def misses(tool, lib, words):
    """The share of running words and of distinct words that open no entry of their own."""
    distinct = Counter(words)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        opened = dict(zip(distinct, pool.map(lambda w: opens_own_entry(tool, lib, w), distinct)))
    missed_running = sum(n for w, n in distinct.items() if not opened[w])
    missed_distinct = list({w.rstrip("."): 0 for w in distinct if not opened[w]})
    count = Counter()
    for w, n in distinct.items():
        count[w.rstrip(".")] += n
    missed_distinct.sort(key=lambda w: -count[w])
    return (missed_running / len(words), len(missed_distinct) / len(count), len(words),
            len(count), missed_distinct[:40])


# The compiles compared: the word list alone, with as many forms as keep the search's probes
# (the build's default), with every form.
VARIANTS = [("before", ["--no-forms"]), ("after", []), ("all forms", ["--all-forms"])]


def build(tool, ding, folder, args):
    """Compiles into `folder`; gives the seconds taken and each file's size and entry count."""
    start = time.monotonic()
    subprocess.run([tool, "build", "--from", "ding", ding, "--out-dir", folder] + args,
                   check=True, capture_output=True)
    seconds = time.monotonic() - start
    files = {}
    for name in ("g_e.lib", "e_g.lib"):
        path = os.path.join(folder, name)
        count = subprocess.run([tool, "count", path], check=True, capture_output=True, text=True)
        files[name] = (os.path.getsize(path), int(count.stdout))
    return seconds, files


def probes(entries):
    """The headword search's probes at most: 15 over 32,767 positions, one more a doubling."""
    n, reach = 15, 32767
    while reach < entries:
        n, reach = n + 1, reach * 2
    return n


def main():
    tool = os.path.abspath(sys.argv[1])
    ding = sys.argv[2] if len(sys.argv) > 2 else DING
    out_path = sys.argv[3] if len(sys.argv) > 3 else "docs/text-coverage.md"
    corpora = {
        "de": [("German manual pages (manpages-de)", man_corpus(GERMAN_MAN)),
               ("German example sentences of the Ding list", ding_sentences(0))],
        "en": [("English manual pages", man_corpus(ENGLISH_MAN)),
               ("English example sentences of the Ding list", ding_sentences(1))],
    }
    files = {"de": "g_e.lib", "en": "e_g.lib"}
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        builds = {}
        for name, args in VARIANTS:
            os.mkdir(os.path.join(tmp, name))
            builds[name] = build(tool, ding, os.path.join(tmp, name), args)
        for lang in ("de", "en"):
            known = load_words(lang)
            all_words = []
            for title, text in corpora[lang]:
                words = running_words(text, lang, known)
                all_words += words
                rows.append((title, words, lang))
            rows.append(("all " + ("German" if lang == "de" else "English") + " text", all_words,
                         lang))
        results = []
        for title, words, lang in rows:
            results.append((title, *(misses(tool, os.path.join(tmp, name, files[lang]), words)
                                     for name, _ in VARIANTS)))
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("# Words of a text that open an entry of their own\n\n")
        out.write("Made by `scripts/text-coverage.py` (`python3 scripts/text-coverage.py "
                  "build/tools/zelvora-dict`). A running word *opens an entry of its own* when "
                  "`zelvora-dict find FILE WORD` lands on a headword equal to the word, letter "
                  "case aside. Names and typos are set aside: words that the spelling lists "
                  "(wngerman; wamerican and wbritish) do not know, acronyms (two capitals or "
                  "more), single letters but the English \"a\" and \"I\", the Ding list's "
                  "placeholders (sb., sth., jdn., etw.), and English capitalised words that the "
                  "lists know only capitalised. *Before* is the Ding list compiled without "
                  "the word forms (`build --no-forms`), *after* with them as the build makes "
                  "them by default: only as many forms, the most used in the Ding list first, as "
                  "keep the headword search at the probes that the word list's own entries need. "
                  "*All forms* is the compile with `--all-forms`, which takes the search one "
                  "probe more.\n\n")
        out.write("| text | running words | distinct | no entry of its own: before | after "
                  "| all forms | distinct words: before | after | all forms |\n"
                  "|---|---|---|---|---|---|---|---|---|\n")
        for title, before, after, capped in results:
            out.write(f"| {title} | {before[2]:,} | {before[3]:,} | {before[0]:.1%} | "
                      f"{after[0]:.1%} | {capped[0]:.1%} | {before[1]:.1%} | {after[1]:.1%} | "
                      f"{capped[1]:.1%} |\n")
        out.write("\nThe most frequent words that still open no entry of their own, after:\n\n")
        for title, _, after, _ in results:
            if title.startswith("all "):
                out.write(f"- {title}: {', '.join(after[4])}\n")
        out.write("\nThe compiles (both files, on this machine while it ran other work; the "
                  "headword search's probes at most, as the bisection takes them):\n\n"
                  "| compile | seconds | g_e.lib bytes | entries | probes | e_g.lib bytes "
                  "| entries | probes |\n|---|---|---|---|---|---|---|---|\n")
        for name, _ in VARIANTS:
            seconds, f = builds[name]
            g, e = f["g_e.lib"], f["e_g.lib"]
            out.write(f"| {name} | {seconds:.1f} | {g[0]:,} | {g[1]:,} | {probes(g[1])} | "
                      f"{e[0]:,} | {e[1]:,} | {probes(e[1])} |\n")
    print(open(out_path, encoding="utf-8").read())


if __name__ == "__main__":
    main()
