// Runs every measured operation between two markers, for strace to count the system calls in
// between (scripts/bench-syscalls.sh): once before, unmarked, so that one-time costs (the first
// allocation of a buffer) are not counted, then --repeat=N times (default 20), each time after
// its untimed preparation, which a pause marker keeps out of the count. Other flags:
// bench_options.h.
//
// The markers are writes to an invalid descriptor: they reach the kernel, show their text in
// the trace and have no effect.
#include <unistd.h>

#include <iostream>
#include <string>

#include "bench_options.h"

namespace {

void Mark(const std::string& text) {
  [[maybe_unused]] ssize_t ignored = ::write(-1, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
  const zelvora::bench::Options options = zelvora::bench::TakeOptions(argc, argv);
  const int repeat = options.repeat;
  std::vector<std::string> notes;
  for (const auto& [d, operations] : zelvora::bench::AllOperations(options, notes)) {
    for (const auto& op : operations) {
      zelvora::bench::EnterFolder(d);
      if (op.prepare) op.prepare();
      op.run();
      const std::int64_t before = op.probes ? op.probes() : 0;
      Mark("BEGIN\t" + op.action + "\t" + d.name + "\t" + std::to_string(d.entries) + "\t" +
           op.budget + "\t" + std::to_string(repeat));
      for (int i = 0; i < repeat; ++i) {
        if (op.prepare) {
          Mark("PAUSE");
          op.prepare();
          Mark("RESUME");
        }
        op.run();
      }
      const std::int64_t probes = op.probes ? op.probes() - before : 0;
      Mark("END\t" + (op.probes ? std::to_string(probes / repeat) : std::string("-")));
    }
  }
  for (const auto& n : notes) std::cerr << "note: " << n << '\n';
  return 0;
}
