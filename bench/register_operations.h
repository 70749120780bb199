// Turns operations into Google Benchmark benchmarks, each call timed on its own.
#pragma once

#include <vector>

#include "operation.h"

namespace zelvora::bench {

void RegisterOperations(const BenchDictionary& dictionary, const std::vector<Operation>& ops);

}  // namespace zelvora::bench
