#!/usr/bin/env bash
# Writes docs/performance.md to stdout from the results of bench-report.sh.
# Usage: bench-document.sh RESULTS_DIR COMPILE_SECONDS
set -euo pipefail
out=$1
compile_s=$2
times=$out/times.tsv
calls=$out/syscalls.tsv
startup=$out/startup.tsv
cli=$out/cli.tsv
keystrokes=$out/keystrokes.tsv

cat <<HEAD
# Performance

Measured by \`make bench\` on $(date -u +%Y-%m-%d), $(nproc) CPUs ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')), Linux $(uname -r), warm page cache. Regenerate with \`make bench\`; nothing here is edited by hand except the notes at the end.

## Method

- **Time per call.** Google Benchmark runs each operation repeatedly; every call is timed on its own with \`steady_clock\`, and the table gives the median and the 90th percentile of those calls (not the mean of a batch). Anything an action needs set up first (the search box's text, the list's place) runs before the clock starts. The user actions run through the main window's logic (\`MainForm\`) exactly as the Qt window calls it, one keystroke being key-down, character and key-up; painting is not included.
- **Dictionaries.** Generated ones of 1,000, 100,000 and 1,000,000 entries (pseudo-random German-like headwords of 2 to 5 syllables and one to four short translation lines, written with \`DictionaryWriter\`), and the two directions compiled from the Ding word list by \`zelvora-dict build --from ding\`. The files are opened by their bare names from their own folder, as the viewer opens them. Reads go to 64 spread-out places in the file so that one cached page does not flatter them.
- **System calls.** \`scripts/bench-syscalls.sh\` runs the same operations in \`zelvora_syscall_driver\` under \`strace -f\`; the driver writes a marker (a write to descriptor -1) before and after 20 repetitions of each action and around each untimed preparation, and the script counts the calls in between and gives the mean per action.
- **Start-up.** \`scripts/bench-startup.sh\` starts the viewer under Xvfb through \`zelvora_first_frame_probe\`, which watches the X server for the main window being mapped (Qt paints it right after) and then reads the process's peak resident memory (\`VmHWM\`); median of 7 starts.
- **Key press to pixels.** \`scripts/bench-keystrokes.sh\` runs the viewer on the full Ding dictionaries under Xvfb with openbox as window manager, and then xterm running \`cat\` in the same X server. \`zelvora_keystroke_probe\` sends each key press with XTest and watches the window and its child windows with the Damage extension: the time from the press to the first and to the last drawing (the last before 40 ms without any), then the release. The viewer gets the letters of eight English words, each letter a search; after each word eleven Downs bring the selection to the last row (not counted), and each of the next twelve Downs moves the list by one; Esc empties the box. xterm echoes letters, each followed by a BackSpace, and so do the two reference windows of \`zelvora_qt_reference_window\` (Qt's line edit alone, and a window that fills a small square on each key). "Bursts" counts separate passes of drawing (more than 0.3 ms apart). A lone drawing as narrow as the caret more than 2 ms after any other is the caret's blinking and is not counted.
- **Peer.** \`grep -i -w -m 50 haus\` over the Ding word list, started as a process each time, as the peer runs it per lookup; same per-call timing.

## Results

The floor of an action is what its system calls cost alone, from the "Floor" rows: each open (with its close) at the cost of an open and close, each size query at the cost of \`fstat\`, each read at the cost of a 4 KB \`pread\`.

| Action | Dictionary | Entries | Median µs | p90 µs | Floor µs | System calls | Calls by name | Probes | Budget |
|---|---|---:|---:|---:|---:|---:|---|---:|---|
HEAD

awk -F'\t' '
  FNR == NR { key = $1 "\t" $2 "\t" $3; n[key] = $4; names[key] = $5; probes[key] = $6; budget[key] = $7; next }
  $1 == "#" { next }
  # The floor costs come first in the table of times.
  $1 == "Floor: open and close" { open_cost = $4 }
  $1 == "Floor: fstat" { stat_cost = $4 }
  $1 == "Floor: pread of 4096 bytes" { read_cost = $4 }
  {
    key = $1 "\t" $2 "\t" $3
    med = $4 >= 1000 ? sprintf("%.0f", $4) : sprintf("%.1f", $4)
    p90 = $5 >= 1000 ? sprintf("%.0f", $5) : sprintf("%.1f", $5)
    entries = $3
    if ($2 == "Ding word list") entries = $3 " lines"
    floor = ""
    if ((key in names) && $1 !~ /^Floor/) {
      f = 0
      k = split(names[key], parts, ", ")
      for (i = 1; i <= k; i++) {
        split(parts[i], nv, " ")
        if (nv[1] == "openat") f += nv[2] * open_cost
        else if (nv[1] == "newfstatat" || nv[1] == "fstat") f += nv[2] * stat_cost
        else if (nv[1] == "pread64" || nv[1] == "read") f += nv[2] * read_cost
      }
      floor = sprintf("%.1f", f)
    }
    printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, entries, med, p90, floor,
      (key in n ? n[key] : "–"), (key in names ? names[key] : ""), (key in probes ? probes[key] : ""),
      (key in budget ? budget[key] : "")
  }
' "$calls" "$times"

echo
awk -F'\t' '$1 == "#" { print "Note: " $2 }' "$times"
echo

echo "## Start-up of the viewer"
echo
if [[ -s $startup ]]; then
  echo "| Dictionaries | Size of both files (KB) | First frame, median ms | All starts, ms | Peak resident memory (KB) |"
  echo "|---|---:|---:|---|---:|"
  awk -F'\t' '{ printf "| %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5 }' "$startup"
else
  echo "The viewer or the X probe was not built: no start-up figures."
fi
echo

echo "## Command line"
echo
if [[ -s $cli ]]; then
  echo "Each run is a process of its own, started as a person at a terminal starts it, with the full"
  echo "Ding dictionaries and a warm page cache, its output going through a pipe; medians of hyperfine's"
  echo "runs after three warm-up runs (\`scripts/bench-cli.sh\`). Side by side, in the same run, the"
  echo "programs that Debian users already have for the same searches: GNU grep and agrep (from glimpse)"
  echo "over the Ding word list (\`/usr/share/trans/de-en\`, 25 MB), and \`dict\` against a \`dictd\` on"
  echo "the loopback serving FreeDict's German-English and English-German dictionaries, which are made"
  echo "from the same word list. zelvora-dict's \`grep\` reads a whole dictionary file (about 55 MB) in"
  echo "place; \`dict -m -s substring\` matches headwords only, not the full text. A blank cell: the peer"
  echo "has no such search or is not installed."
  echo
  echo "| Case | zelvora-dict, median ms | GNU grep | agrep | dict | zelvora-dict's range, ms |"
  echo "|---|---:|---:|---:|---:|---|"
  awk -F'\t' '$1 != "peak memory" {
    if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 }
    m[$1, $2] = $3
    if ($2 == "zelvora-dict") range[$1] = $4 " – " $5
  } END {
    for (i = 1; i <= n; i++) {
      c = order[i]
      printf "| `%s` | %s | %s | %s | %s | %s |\n", c, m[c, "zelvora-dict"], m[c, "GNU grep"], m[c, "agrep"], m[c, "dict"], range[c]
    }
  }' "$cli"
  echo
  echo "The commands, as run:"
  echo
  awk -F"\t" '$1 != "peak memory" { printf "- %s, %s: `%s`\n", $1, $2, $7 }' "$cli"
  echo
  if grep -q '^peak memory' "$cli"; then
    echo "| Peak resident memory | KB |"
    echo "|---|---:|"
    awk -F'\t' '$1 == "peak memory" { printf "| %s | %s |\n", $2, $3 }' "$cli"
    echo
  fi
  # Each target: zelvora-dict's median against the fastest peer that the target names.
  versus() {
    awk -F'\t' -v c="$1" -v p="$2" '
      $1 == c && $2 == "zelvora-dict" { z = $3 }
      $1 == c && $2 == p { q = $3 }
      END { if (z == "" || q == "") print "| `" c "`: zelvora-dict at most " p " | – | not measured |";
            else printf "| `%s`: zelvora-dict at most %s | %s ms against %s ms | %s |\n", c, p, z, q, (z + 0 <= q + 0 ? "met" : "**missed**") }' "$cli"
  }
  echo "| Target | Measured | Verdict |"
  echo "|---|---:|---|"
  for c in "grep -i bahnhof" "grep Bahnhof" "grep -i house" "grep house" "grep -i 'railway station'" "grep 'railway station'"; do
    versus "$c" "GNU grep"
  done
  for c in "suggest Schmeterling" "suggest recieve"; do versus "$c" dict; done
  lookup_ms=$(awk -F'\t' '$2 == "zelvora-dict" && $1 ~ /^lookup/ { if ($3 > m) m = $3 } END { print m + 0 }' "$cli")
  echo "| lookup stays as fast: median ≤ 2.5 ms | $lookup_ms ms | $(awk -v v="$lookup_ms" 'BEGIN { print (v <= 2.5 ? "met" : "**missed**") }') |"
else
  echo "zelvora-dict or the Ding dictionaries were not there: no command-line figures."
fi
echo

echo "## Key press to pixels"
echo
if [[ -s $keystrokes ]] && grep -q '^zelvora' "$keystrokes"; then
  echo "Milliseconds from the key press to the window's first and last drawing; in the same run, xterm's echo of a key, and two Qt windows without any dictionary: \"qt-edit\", a lone line edit of Qt's own echoing a key, and \"qt-square\", a window that fills a small square on each key (Qt's way from a key to pixels with next to nothing painted)."
  echo
  echo "| Program | Key | Keys | First drawing, median ms | p90 ms | Last drawing, median ms | p90 ms | Bursts per key | Keys without drawing |"
  echo "|---|---|---:|---:|---:|---:|---:|---:|---:|"
  awk -F'\t' '$1 != "#" {
    key = $2 == "character" ? "typed character" : $2 == "down" ? "Down that moves the list" : $2 == "echo" ? "echo of a typed character" : $2
    printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, key, $3, $4, $5, $6, $7, $8, $9 }' "$keystrokes"
  echo
  awk -F'\t' '$1 == "#" { print "Note: " $2 }' "$keystrokes"
else
  echo "The viewer or the key probe was not built: no figures."
fi
echo

# The targets, judged on the full Ding dictionaries.
median() { awk -F'\t' -v a="$1" '$1 == a && $2 ~ /^Ding [eg]_[eg]$/ { if ($4 > m) m = $4 } END { printf "%.1f\n", m }' "$times"; }
calls_of() { awk -F'\t' -v a="$1" '$1 == a && $2 ~ /^Ding/ { if ($4 > m) m = $4 } END { print m + 0 }' "$calls"; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v + 0 < t + 0 ? "met" : "**missed**") }'; }
have_ding=$(awk -F'\t' '$2 ~ /^Ding [eg]_[eg]$/' "$times" | wc -l)

echo "## Targets (full Ding dictionaries, the slower direction)"
echo
if [[ $have_ding -gt 0 ]]; then
  echo "| Target | Measured | Verdict |"
  echo "|---|---:|---|"
  typed=$(median "Typed character, entry moves")
  typed_calls=$(calls_of "Typed character, entry moves")
  echo "| Typed character that moves the entry: median < 30 µs | $typed µs | $(verdict "$typed" 30) |"
  echo "| Typed character that moves the entry: ≤ 60 system calls | $typed_calls | $(verdict "$typed_calls" 60.01) |"
  for a in "Typed character, entry stays" "Down, inside the list" "Down, list moves" PgDn End \
    "Scroll bar thumb move" "Row click"; do
    m=$(median "$a")
    echo "| $a: median < 15 µs | $m µs | $(verdict "$m" 15) |"
  done
  for a in "Direction change" FormCreate; do
    m=$(median "$a")
    echo "| $a: median < 100 µs | $m µs | $(verdict "$m" 100) |"
  done
  if [[ -s $startup ]]; then
    worst=$(awk -F'\t' '{ if ($3 > m) m = $3 } END { print m }' "$startup")
    spread=$(awk -F'\t' 'NR == 1 { lo = hi = $5 } { if ($5 < lo) lo = $5; if ($5 > hi) hi = $5 } END { print hi - lo }' "$startup")
    echo "| First frame within 150 ms of process start | $worst ms | $(verdict "$worst" 150) |"
    echo "| Peak memory equal within 2 MB, small and full | $spread KB apart | $(verdict "$spread" 2048) |"
  fi
  for key in character down; do
    last=$(awk -F'\t' -v k="$key" '$1 == "zelvora" && $2 == k { print $6 }' "$keystrokes" 2>/dev/null)
    [[ -n $last ]] || continue
    name=$([[ $key == character ]] && echo "typed character" || echo "Down that moves the list")
    echo "| Key press to last pixel, $name: median ≤ 1.5 ms | $last ms | $(verdict "$last" 1.5001) |"
  done
  echo "| Compile of the whole word list, both directions, < 5 s | $compile_s s | $(verdict "$compile_s" 5) |"
  grep_ms=$(awk -F'\t' '$2 == "Ding word list" { printf "%.1f\n", $4 / 1000 }' "$times")
  if [[ -n $grep_ms ]]; then
    echo
    echo "The peer's grep takes $grep_ms ms per lookup here; a typed character that moves the entry takes $typed µs, $(awk -v g="$grep_ms" -v t="$typed" 'BEGIN { printf "%.0f", g * 1000 / t }') times less."
  fi
else
  echo "The Ding dictionaries were not compiled: no verdicts."
fi
echo

cat <<'TAIL'
## Cost against dictionary size

![Median cost per call against the number of entries](performance-by-size.png)

Every request but the search costs the same at any size: it reads a fixed number of bytes at places found through the offset table. The search grows with log N: 15 probes up to 32,767 entries, one more for each doubling above that.

TAIL
cat <<'NOTES'
## Where the time goes, and what would close the gaps

Written from the runs of 21 December 2026; the tables above are regenerated by every
`make bench`, these notes are not.

- **System calls are most of every action.** `perf record` over the benchmark of a typed
  character on the Ding dictionary puts 79 % of the samples inside system calls: reads 46 %
  (of which the page-cache lookup and the copy of the 4 KB blocks are the largest parts, and
  5 % the access-time check), opens 19 %, closes 9 %, size queries 6 %. Of the user-space
  rest the largest items are `NormalizeKey` (3.5 %), the entry rendering and the headword
  decode (about 2 % each). The reads cost more inside an action than in the "Floor" loop,
  which keeps re-reading a few hot pages; spread over a 55 MB file they miss the CPU caches.
- **What the reader now does with fewer calls, with the same results and errors.** A list fill
  reads its twelve entries in one read after the 52-byte table read (2 reads instead of 13,
  16 calls down to 5); a row whose bytes did not all arrive is not handed over and the fill
  fails there with "Read beyond end of file", as that row's own read would have; a damaged
  table (an entry of negative size or over 3,001 bytes) and any error of the one read fall
  back to the row-by-row reads. A search probe reads through four 4 KB blocks kept only while
  the file is open, so the later probes, which lie close together, cost no call: 9 calls
  instead of 33 for 1,000 entries, 26 instead of 41 or 42 for the Ding dictionaries (19
  probes). Before these changes, on the same machine: ReadHeadwordWindow 13 to 15 µs, now
  about 6; FindHeadword 26 µs on 1,000 entries and 35 to 37 µs on Ding, now about 12 and 29.
  Block sizes of 1, 2, 4 and 8 KB gave the same search times within the noise; 4 KB stays.
  The size query at each open stays: the entry read and the probe need the file's size, and a
  folder in the file's place must fail at the open with "File access denied". Dropping it
  from the list fill and the entry read alone would save 2 of the 41 calls of a typed
  character (under 1 µs).
- **Typed character that moves the entry (missed: about 47 µs for 30).** Its 41 calls are the
  search (open, size, 23 reads, close), then an entry (5 calls), the list fill (5) and the
  entry again (5). The first entry read is the inner run of `UpdateView` that the scroll bar's
  change event starts while the list is moved; it shows an entry of the old list that is
  replaced at once. The browsing rules allow moving the scroll bar at that step without raising
  the change event, as the final state is the same: that saves an open and two reads, about
  6 µs, on every typed character, PgDn, End and Down that moves the list. It is not done,
  because the final state is the same only when the reads succeed: when that inner entry read
  fails, the lists are left holding the old rows with a row selected and an empty translation,
  while without it the list fill fails first and leaves the list empty and the old
  translation standing. What the lists hold after a failure must not change. The rest is the
  search: 19 probes above 32,767 entries, whose first dozen land too far apart to share a
  block, and the three opens that the design requires (no file stays open between requests).
  Below about 35 µs this needs fewer opens, which the design rules out.
- **Down that moves the list, PgDn, End (missed: about 20 µs for 15).** Each is a list fill and
  two entry reads (15 calls, three opens); without the inner `UpdateView` run they would be
  10 calls, about 13 µs. Down inside the list, a thumb move and a row click are one request
  each and meet the target.
- **Compile of the word list (met: about 2.2 s, was 6 to 7 s).** `perf` over `zelvora-dict
  build --from ding` showed a third of the time in allocating and freeing one string per term,
  line and group, and most of the rest in trying every token at every byte and moving whole
  entries while sorting. The compiler now keeps text in blocks that never move, codes each
  line once as it is added, sorts small key records and encodes straight into the file's
  bytes; the two directions compile on two threads, so two cores are as fast as fifteen. The
  output is byte for byte the same as before; peak memory fell from about 690 MB to about
  380 MB.
- **Key press to pixels (missed: about 2.3 to 2.9 ms for 1.5).** What Qt costs by itself,
  measured by the same probe in the same X server (the "qt-" rows above, and the same figures
  in the trial runs): a Qt window that fills a small square on each key takes about 0.7 to
  1.0 ms, close to xterm's 0.6 to 0.8 ms, and Qt's own line edit alone, with no list and no
  dictionary behind it, 1.3 to 1.8 ms (1.2 to 1.3 ms without its style's rounded frame). The viewer repaints
  the search box, both lists and the scroll bar on every key and reads the dictionary, so
  1.5 ms, the toolkit's own edit box's figure, is not within reach of a Qt Widgets window on
  this machine; the goal stays open. Where a key press's time goes, by `perf sched` and
  `perf record -e cpu-clock --call-graph dwarf` over the viewer: about 0.3 ms until the key
  reaches the main thread (the X server, then Qt's X event thread); on the main thread about
  a third in the key's handling (the logic 0.06 ms, the rest Qt's key handling and the
  widgets taking the new texts and selections) and two thirds in the paint; there the rows'
  painting is the largest part, about a quarter of the main thread's time (laying out the new
  texts with HarfBuzz, drawing the glyphs), then the search box (its style's frame about 5 %
  of the whole), the scroll bar, and one round trip to the X server at the start of each
  paint (Qt's shared-memory image must be free). History: in earlier rounds every key drew in
  two passes and each row's text was laid out two or three times per paint (3.4 to 3.7 ms,
  then 2.9 to 3.2 ms). In this round a list whose rows were written over with as many rows as
  before left Qt's own layout of the view pending, which Qt ran after the first paint and so
  painted the translation list a second time; the binding now lays the view out at the end of
  every rewrite (a test counts the lists' paints per key). Medians of three alternated runs
  each, key press to last drawing: typed character 2.81 ms before, 2.49 ms after; Down 2.56
  and 2.43 ms. Tried and not kept, as no difference showed against the spread from run to run
  on this shared machine (about ±0.3 ms): the search box without its style's frame (about
  0.1 ms on typed characters only), not writing an unchanged text into the box, the
  translation list's scroll bar drawn in bands, Qt's own event loop instead of GLib's
  (`QT_NO_GLIB`), the Windows style (`QT_STYLE_OVERRIDE=windows`), shared memory off
  (`QT_XCB_NO_MITSHM`), and taking the X server round trip right after each paint instead of
  at the next; that last one works only through the backing store's `beginPaint`, which also
  forgets the areas scrolled on the server's side, and so could show stale pixels after the
  translation list is scrolled.
- **Peer.** The grep of the word list took about 5 ms in earlier runs because its output went
  to /dev/null, where GNU grep stops at the first match; written to a file, as now, it takes
  about 30 to 40 ms, as in the notes on the peers. A typed character reads at most about
  130 KB (23 blocks of 4 KB, twelve entries, two entries) against the 7 MB that the grep reads.
- **zelvora-dict grep and suggest.** grep used to decode every entry (about 460 ms);
  it now searches the stored bytes in place for the part of the text that every matching line
  stores byte for byte, sixteen places at a time, and decodes only the entries that hold it
  (docs/zelvora-dict.md): about 15 to 25 ms for 55 MB, against GNU grep's 16 to 45 ms for the
  25 MB word list. Reading the file with `pread` into a buffer cost 23 ms for the copy alone
  on this machine; a mapping costs about 2 ms of page faults for the whole file, so the file
  is mapped, a window of 8 MB at a time, and memory stays flat. suggest used to compare every
  headword (about 140 to 190 ms); it now walks the tree of key beginnings through the sorted
  file. With two edits anywhere the walk read about 50,000 headword beginnings spread over
  the whole file and took 9 to 12 ms, about half of it the kernel mapping and unmapping the
  file's pages (`munmap` alone 1.1 ms a call); two edits only after the word's first letter,
  one anywhere, read 12,000 to 28,000 in about 1,900 of the file's 13,300 pages: about 5 to
  6 ms, against 4 to 6 ms for `dict -s lev`, whose server keeps its index in memory between
  queries and looks up distance-1 variants only. Still mapped whole, suggest's resident
  memory holds the file pages that its reads touch, and the system maps 16 pages around each
  one it touches (about 33 MB of the 54 MB file; the page cache's own pages, not allocated);
  its allocations stay flat. Tried and not kept: a copy of the offset table in memory (the
  copy costs more than the misses it saves), `MAP_POPULATE` (maps all 55 MB up front: slower)
  and `MADV_RANDOM` (does not stop the mapping around each page). Also tried: 4 KB blocks
  read with `pread` into a fixed cache of 4 MB, which keeps memory flat (7.5 MB at its peak)
  but takes 12 to 14 ms, as its 2,400 reads cost about 4 µs each on this machine; not kept.
  `grep -i a` prints 1,151,094 lines, as before, in about 1.1 s.
NOTES
