/*
 * Registers one benchmark per operation, which enters the dictionary's folder, times the calls
 * and, where the operation counts probes, reports their average.
 */
#include "register_operations.h"

#include "timing.h"

namespace zelvora::bench {

void RegisterOperations(const BenchDictionary& d, const std::vector<Operation>& ops) {
  for (const Operation& op : ops) {
    const std::string name = op.action + "/" + d.name + "/" + std::to_string(d.entries);
    const Measurement m{op.action, d.name, d.entries};
    benchmark::RegisterBenchmark(name.c_str(), [d, op, m](benchmark::State& state) {
      EnterFolder(d);
      // The probe count is a running total, so only its growth counts: 150 more over 10 iterations
      // gives 15.
      const std::int64_t before = op.probes ? op.probes() : 0;
      TimeEachCall(state, m, op.prepare, op.run);
      if (op.probes && state.iterations() > 0) {
        state.counters["probes"] =
            static_cast<double>(op.probes() - before) / static_cast<double>(state.iterations());
      }
    });
  }
}

}  // namespace zelvora::bench
