#!/usr/bin/env python3
"""Writes the small seed inputs of the fuzz targets into fuzz/corpus/. The seeds only need to
reach the code's main paths; the fuzzer finds the rest. Run again after changing it."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
HEADWORD_BIAS = 22
TEXT_BIAS = 231
LINE_END, SEPARATOR, TEXT_END, HEADWORD_END = 4, 240, 0, 8
TOKEN_F_SPACED, TOKEN_VT, TOKEN_SEE_ALSO = 185, 229, 237


def headword(text):
    return bytes((ord(c) - HEADWORD_BIAS) % 256 for c in text)


def text(line):
    return bytes((b - TEXT_BIAS) % 256 for b in line.encode("cp1252"))


def entry(word, body):
    return headword(word) + bytes([HEADWORD_END]) + body + bytes([TEXT_END])


def dictionary(entries):
    start = 4 * (len(entries) + 2)
    table = [start]
    for e in entries:
        table.append(table[-1] + len(e))
    return struct.pack("<i", len(entries) + 1) + b"".join(struct.pack("<i", v) for v in table) + \
        b"".join(entries)


def words(count):
    return ["w%03d" % i for i in range(count)]


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def dictionary_seeds():
    plain = [entry(w, text("t " + w) + bytes([LINE_END])) for w in words(12)]
    write("dictionary_reader", "twelve_entries", dictionary(plain))
    coded = [entry(w, text("Haus") + bytes([TOKEN_F_SPACED, LINE_END, SEPARATOR]) +
                   text("house") + bytes([TOKEN_VT, TOKEN_SEE_ALSO, LINE_END]))
             for w in ["Apfel", "Baum", "Ähre", "Straße", "Zug"] + words(10)]
    write("dictionary_reader", "tokens_and_separators", dictionary(sorted(coded)))
    write("dictionary_reader", "forty_entries",
          dictionary([entry(w, text("x") + bytes([LINE_END])) for w in words(40)]))
    # An entry of exactly 3001 bytes, the format's limit, among short ones: a file larger than
    # the entry buffer, so that damaged sizes can reach past it.
    long_text = text("x" * 2994) + bytes([LINE_END])
    longest = entry("w005", long_text[:3001 - len(entry("w005", b""))])
    assert len(longest) == 3001
    write("dictionary_reader", "entry_of_3001_bytes",
          dictionary(plain[:5] + [longest] + plain[6:]))
    good = dictionary(plain)
    write("dictionary_reader", "count_huge", struct.pack("<i", 0x7FFFFFFF) + good[4:])
    write("dictionary_reader", "truncated_in_table", good[:30])
    write("dictionary_reader", "three_bytes", good[:3])


if __name__ == "__main__":
    dictionary_seeds()
