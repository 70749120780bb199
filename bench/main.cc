// The benchmark program: the dictionary layer's requests and the user actions on generated and
// real dictionaries, and the peer's grep, in one run. Flags: see bench_options.h, and Google
// Benchmark's own.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench_options.h"
#include "peer_bench.h"
#include "register_operations.h"
#include "timing.h"

namespace {

// One row per measurement: action, dictionary, entries, median and 90th percentile in
// microseconds, calls timed. Notes (rows left out and why) come first, marked with "#".
void WriteTable(const std::string& path, const std::vector<std::string>& notes) {
  std::ofstream out(path);
  for (const auto& n : notes) out << "#\t" << n << '\n';
  for (const auto& m : zelvora::bench::Recorded()) {
    out << m.action << '\t' << m.dictionary << '\t' << m.entries << '\t' << m.median_us << '\t'
        << m.p90_us << '\t' << m.calls << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  const zelvora::bench::Options options = zelvora::bench::TakeOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  std::vector<std::string> notes;
  for (const auto& set : zelvora::bench::AllOperations(options, notes)) {
    zelvora::bench::RegisterOperations(set.dictionary, set.operations);
  }
  zelvora::bench::RegisterPeerBenchmarks(options.word_list, notes);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& n : notes) std::cerr << "note: " << n << '\n';
  if (!options.table.empty()) WriteTable(options.table, notes);
  return 0;
}
