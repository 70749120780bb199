/*
 * Keeps the measurements in one function-local static table, which Record fills and Recorded
 * exposes by reference.
 */
#include "timing.h"

#include <algorithm>

namespace zelvora::bench {

namespace {
std::vector<Measurement>& Table() {
  static std::vector<Measurement> table;
  return table;
}
}  // namespace

void Record(const Measurement& m) {
  auto& table = Table();
  auto same = std::find_if(table.begin(), table.end(), [&](const Measurement& r) {
    return r.action == m.action && r.dictionary == m.dictionary && r.entries == m.entries;
  });
  // A rerun replaces its row in place, so rows stay in the order of their first recording.
  if (same != table.end()) {
    *same = m;
  } else {
    table.push_back(m);
  }
}

const std::vector<Measurement>& Recorded() {
  return Table();
}

}  // namespace zelvora::bench
