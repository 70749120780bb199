#!/usr/bin/env bash
# Writes docs/performance.md to stdout from the results of bench-report.sh.
# Usage: bench-document.sh RESULTS_DIR COMPILE_SECONDS
set -euo pipefail
out=$1
compile_s=$2
times=$out/times.tsv
calls=$out/syscalls.tsv
startup=$out/startup.tsv

cat <<HEAD
# Performance

Measured by \`make bench\` on $(date -u +%Y-%m-%d), $(nproc) CPUs ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')), Linux $(uname -r), warm page cache. Regenerate with \`make bench\`; nothing here is edited by hand except the notes at the end.

## Method

- **Time per call.** Google Benchmark runs each operation repeatedly; every call is timed on its own with \`steady_clock\`, and the table gives the median and the 90th percentile of those calls (not the mean of a batch). Anything an action needs set up first (the search box's text, the list's place) runs before the clock starts. The user actions run through the main window's logic (\`MainForm\`) exactly as the Qt window calls it, one keystroke being key-down, character and key-up; painting is not included.
- **Dictionaries.** Generated ones of 1,000, 100,000 and 1,000,000 entries (pseudo-random German-like headwords of 2 to 5 syllables and one to four short translation lines, written with \`DictionaryWriter\`), and the two directions compiled from the Ding word list by \`zelvora-dict build --from ding\`. The files are opened by their bare names from their own folder, as the viewer opens them. Reads go to 64 spread-out places in the file so that one cached page does not flatter them.
- **System calls.** \`scripts/bench-syscalls.sh\` runs the same operations in \`zelvora_syscall_driver\` under \`strace -f\`; the driver writes a marker (a write to descriptor -1) before and after 20 repetitions of each action and around each untimed preparation, and the script counts the calls in between and gives the mean per action.
- **Start-up.** \`scripts/bench-startup.sh\` starts the viewer under Xvfb through \`zelvora_first_frame_probe\`, which watches the X server for the main window being mapped (Qt paints it right after) and then reads the process's peak resident memory (\`VmHWM\`); median of 7 starts.
- **Peer.** \`grep -i -w -m 50 haus\` over the Ding word list, started as a process each time, as the peer runs it per lookup; same per-call timing.

## Results

| Action | Dictionary | Entries | Median µs | p90 µs | System calls | Calls by name | Probes | Budget |
|---|---|---:|---:|---:|---:|---|---:|---|
HEAD

awk -F'\t' '
  FNR == NR { key = $1 "\t" $2 "\t" $3; n[key] = $4; names[key] = $5; probes[key] = $6; budget[key] = $7; next }
  $1 == "#" { next }
  {
    key = $1 "\t" $2 "\t" $3
    med = $4 >= 1000 ? sprintf("%.0f", $4) : sprintf("%.1f", $4)
    p90 = $5 >= 1000 ? sprintf("%.0f", $5) : sprintf("%.1f", $5)
    entries = $3
    if ($2 == "Ding word list") entries = $3 " lines"
    printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, entries, med, p90,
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

# The targets, judged on the full Ding dictionaries.
median() { awk -F'\t' -v a="$1" '$1 == a && $2 ~ /^Ding [eg]_[eg]$/ { if ($4 > m) m = $4 } END { print m + 0 }' "$times"; }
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
  for a in "Typed character, entry stays" Down PgDn End "Scroll bar thumb move" "Row click"; do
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
  echo "| Compile of the whole word list, both directions, < 5 s | $compile_s s | $(verdict "$compile_s" 5) |"
  grep_ms=$(awk -F'\t' '$2 == "Ding word list" { print $4 / 1000 }' "$times")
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
## Where the time goes

These notes were written from the run that produced this document's first version; the
figures above are regenerated, these words are not.

- **The floor is the system calls.** On this machine (a virtual machine) a loop measured while
  tuning gave: open and close of a bare file name 2.7 µs, `fstat` 0.5 µs, `pread` 0.6 µs for
  4 bytes up to 4 KB, 1.1 µs for 16 KB. `perf` over the benchmark of a typed character on the
  Ding dictionary puts about three quarters of the samples in the kernel (open, read, close);
  the rest is mostly `NormalizeKey`, the headword decode and the entry rendering (that profile
  includes the set-up that reads the reachable headwords to choose the keys).
- **What the reader now does with fewer calls than the design's reads, with the same results
  and errors.** A list fill reads its twelve entries in one read after the 52-byte table read
  (2 reads instead of 13); a row whose bytes did not all arrive is not handed over and the fill
  fails there with "Read beyond end of file", as the row's own read would have; a damaged table
  (a negative or over-long entry) and any error of the one read fall back to the row-by-row
  reads. A search probe reads through four 4 KB blocks kept while the file is open, so the later
  probes, which lie close together, cost no call: 6 reads instead of 30 for 1,000 entries,
  23 instead of 38 for the Ding dictionaries (19 probes). Reads use `pread`, so no seek is a
  call of its own. `fstat` at the open stays: the entry read and the probe need the file's
  size, and a folder in the file's place must fail at the open with "File access denied".
- **Typed character that moves the entry.** 41 calls: the search (open, `fstat`, 23 reads,
  close), then 5 for an entry, 5 for the list fill and 5 for the entry again. The first entry
  read is the inner run of `UpdateView` that the scroll bar's change event starts while the
  list is being moved; it shows the entry of a row in the old list and is replaced at once. The
  window's own rules allow moving the scroll bar there without raising the change event, since
  the final state is the same: that would save one open and two reads (about 6 µs) on every
  typed character, PgDn, End and Down that moves the list. The search's 23 reads are the other
  big share: with 20 probes above 32,767 entries, the first dozen land too far apart to share a
  block; larger blocks (16 KB) would save a few reads at a higher cost per read.
- **Down, PgDn, End.** Each moves the list, so each is a list fill and two entry reads (15
  calls, three opens); the same change to `UpdateView` would make them 10 calls.
- **Compile.** `zelvora-dict build --from ding` of the whole word list runs both directions on
  two threads; its time is dominated by parsing and sorting about 450,000 headwords per
  direction.
NOTES
