// Per-call timing for the benchmarks: every iteration is one user-visible operation, timed on
// its own, so that the table can give the median call rather than the mean of a batch.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace zelvora::bench {

// One row of the summary table: an operation on one dictionary.
struct Measurement {
  std::string action;      // "FindHeadword (short key)", "Down", ...
  std::string dictionary;  // "generated", "Ding e_g", ...
  std::int64_t entries = 0;
  double median_us = 0;
  double p90_us = 0;
  std::int64_t calls = 0;
};

// Measurements of the benchmarks run so far, keyed by action, dictionary and size; a benchmark that
// Google Benchmark runs several times (to settle its iteration count) keeps its last run.
void Record(const Measurement& m);
const std::vector<Measurement>& Recorded();

// Runs `op` once per iteration, timing each call, and records the median and 90th percentile.
// `prepare`, if set, runs before each call with the clock stopped.
template <class Prepare, class Op>
void TimeEachCall(benchmark::State& state, Measurement m, const Prepare& prepare, Op&& op) {
  std::vector<std::int64_t> ns;
  ns.reserve(1 << 16);
  for (auto _ : state) {
    if (prepare) {
      state.PauseTiming();
      prepare();
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    op();
    const auto t1 = std::chrono::steady_clock::now();
    ns.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
  }
  if (ns.empty()) return;
  std::sort(ns.begin(), ns.end());
  m.median_us = static_cast<double>(ns[ns.size() / 2]) / 1000.0;
  m.p90_us = static_cast<double>(ns[ns.size() * 9 / 10]) / 1000.0;
  m.calls = static_cast<std::int64_t>(ns.size());
  state.counters["median_us"] = m.median_us;
  state.counters["p90_us"] = m.p90_us;
  Record(m);
}

}  // namespace zelvora::bench
