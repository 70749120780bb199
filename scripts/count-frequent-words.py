#!/usr/bin/python3
"""Counts the most frequent words and verbs of the example sentences in the Ding word list.

The Ding file pairs each German part of a line with an English part (parts are separated by
" | ", sides by " :: "). A part that reads as a sentence (a capital first letter, an end mark,
at least three words) is an example sentence; its German and English texts are the two
corpora. Notes in braces, brackets and parentheses are dropped before counting.

Words: runs of letters. Contractions ("don't", "I'm", "geht's") are left out: they are no
headwords. English is counted in lower case ("I" aside). In German a capitalised word at a
sentence start is counted as its lower-case form when that form is the commoner one inside
sentences, and a capitalised form that is left (after a colon or a quotation mark) goes to its
lower-case form when that is at least four times as common, so "Die" and "Es" count as "die" and
"es", while nouns and the polite "Sie" and "Ihnen" keep their capital.

Verbs: Ding's verb lines list the forms after the verb ("geben {vt} | gebend | gegeben |
er/sie gibt | ich/er/sie gab ..."; "to give | giving | given | he/she gives | I/he/she
gave ..."), one alternative per verb of the head part. A verb of one word (its object or
reflexive pronoun aside: "etw. sagen", "to tell sb.") takes each form that is one word once
pronouns and auxiliaries are dropped ("stimmt zu" is two and is skipped). Each running word
that is such a form counts for its verb; a form that several verbs share counts for each. An
English plain form is also the noun ("a walk"), so it counts only after a word that calls for
a verb ("to", a modal, "do", a subject pronoun). A few verbs whose count comes from a commoner
homograph are left out (NOT_VERBS).

Usage: count-frequent-words.py [DING_FILE] [--top N] [--verbs]
          [--lang de|en]  prints RANK<TAB>WORD<TAB>COUNT
"""
import argparse
import collections
import re
import sys

NOTE = re.compile(r"\{[^}]*\}|\[[^\]]*\]|\([^)]*\)|<[^>]*>")
WORD = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*", re.UNICODE)
SENTENCE_END = re.compile(r"[.!?…]\s*$")


def clean(text):
    return NOTE.sub(" ", text).strip()


def is_sentence(text):
    words = WORD.findall(text)
    return len(words) >= 3 and text[:1].isupper() and SENTENCE_END.search(text) is not None


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or " :: " not in line:
                continue
            german, english = line.rstrip("\n").split(" :: ", 1)
            yield german.split(" | "), english.split(" | ")


def sentences(path):
    """The German and the English example sentences, as two lists."""
    de, en = [], []
    for gparts, eparts in read_lines(path):
        for i, g in enumerate(gparts):
            g = clean(g)
            if is_sentence(g):
                de.append(g)
                if i < len(eparts) and is_sentence(clean(eparts[i])):
                    en.append(clean(eparts[i]))
    return de, en


def verb_forms(path, lang):
    """Maps each form word of a verb line to the infinitives it belongs to."""
    forms = collections.defaultdict(set)
    for gparts, eparts in read_lines(path):
        if not re.search(r"\{v[tir]*\}", gparts[0]) or len(gparts) < 3:
            continue
        parts = gparts if lang == "de" else eparts
        heads = [" ".join(w for w in clean(h).split() if w not in OBJECTS)
                 for h in parts[0].split(";")]
        # Only single-word verbs ("geben", "to give") and their plain forms are used; a
        # longer head ("etw. machen") keeps its place so that the forms stay aligned.
        if lang == "de":
            heads = [h if re.fullmatch(r"[a-zäöüß]+n", h) else None for h in heads]
        else:
            heads = [h[3:] if re.fullmatch(r"to [a-z]+", h) else None for h in heads]
        for head in heads:
            if head:
                forms[head].add(head)
        # Form parts come right after the head part, one short alternative per head
        # ("er/sie gibt", "hat/hatte gegeben"); the first part that is not such stops them.
        for part in parts[1:8]:
            alts = [clean(a) for a in part.split(";")]
            if len(alts) != len(heads) or not all(is_form(a) for a in alts):
                break
            for head, alt in zip(heads, alts):
                if head is None:
                    continue
                words = [w for w in alt.split()
                         if "/" not in w and w.lower() not in AUXILIARIES and w not in OBJECTS]
                # A separable verb's form ("stimmt zu") is two words: no single running word.
                if len(words) == 1 and WORD.fullmatch(words[0]):
                    forms[words[0] if lang == "de" else words[0].lower()].add(head)
    return forms


# The object or reflexive pronoun that Ding writes with a verb ("etw. sagen", "to tell sb.").
OBJECTS = {"etw.", "jdm.", "jdn.", "jds.", "sich", "sb.", "sth.", "sb.'s", "oneself"}
AUXILIARIES = {"hat", "hatte", "ist", "war", "has", "had", "have", "is", "was", "er", "sie", "es",
               "he", "she", "it", "i", "ich", "du", "you"}
# In English the plain form is also the noun ("a walk", "the end"); it counts as a verb only
# after a word that calls for one.
ENGLISH_VERB_CUES = {"to", "will", "would", "can", "could", "should", "must", "may", "might",
                     "shall", "do", "does", "did", "don't", "didn't", "i", "you", "we", "they",
                     "let's", "please", "not", "never", "cannot", "can't", "won't"}


def is_form(alt):
    """Whether a part's alternative is one verb form with its pronouns or auxiliary."""
    words = alt.split()
    return 1 <= len(words) <= 3 and (alt[:1].islower() or alt.startswith("I/"))


def count_words(texts, lower_everything):
    counts = collections.Counter()
    starts = collections.Counter()
    for text in texts:
        words = WORD.findall(text)
        for i, w in enumerate(words):
            if lower_everything and w != "I":
                w = w.lower()
            (starts if i == 0 else counts)[w] += 1
    for w, n in starts.items():
        low = w.lower()
        counts[low if counts[low] >= counts[w] and low != w else w] += n
    for w in [w for w in counts if w != w.lower() and w != "I"]:
        if counts[w.lower()] >= 4 * counts[w]:
            counts[w.lower()] += counts.pop(w)
    for w in [w for w in counts if "'" in w or "’" in w]:
        del counts[w]
    return counts


# Verbs whose count comes from a far commoner word that shares a form: "einen" (the article),
# "rechen" ("recht"), "währen" ("während"), "bekennen" ("bekannt"), "gedenken" ("gedacht");
# English plain forms counted after a cue that are nouns or adverbs there ("even", "still").
NOT_VERBS = {"de": {"einen", "rechen", "währen", "bekennen", "gedenken"},
             "en": {"word", "even", "still", "term"}}


def count_verbs(texts, forms, lang):
    verbs = collections.Counter()
    for text in texts:
        words = WORD.findall(text.replace("’", "'"))
        for i, w in enumerate(words):
            key = w if lang == "de" else w.lower()
            if lang == "de" and i == 0 and key not in forms:
                key = w.lower()
            for head in forms.get(key, ()):
                if lang == "en" and key == head:
                    if i == 0 or words[i - 1].lower() not in ENGLISH_VERB_CUES:
                        continue
                verbs[head] += 1
    return verbs


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("ding", nargs="?", default="/usr/share/trans/de-en")
    ap.add_argument("--lang", choices=["de", "en"], required=True)
    ap.add_argument("--top", type=int, default=400)
    ap.add_argument("--verbs", action="store_true")
    args = ap.parse_args()
    de, en = sentences(args.ding)
    texts = de if args.lang == "de" else en
    print(f"# {len(texts)} sentences", file=sys.stderr)
    counts = count_words(texts, lower_everything=args.lang == "en")
    if args.verbs:
        counts = count_verbs(texts, verb_forms(args.ding, args.lang), args.lang)
        for w in NOT_VERBS[args.lang]:
            counts.pop(w, None)
    for rank, (w, n) in enumerate(counts.most_common(args.top), 1):
        print(f"{rank}\t{w}\t{n}")


if __name__ == "__main__":
    main()
