// The command-line flags shared by the benchmark program and the system call driver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench_dictionaries.h"
#include "operation.h"

namespace zelvora::bench {

struct Options {
  std::string cache_dir = ZELVORA_BENCH_CACHE_DIR;
  std::string data_dir = ZELVORA_BENCH_DATA_DIR;
  std::string word_list = "/usr/share/trans/de-en";
  std::vector<std::int64_t> sizes = {1000, 100000, 1000000};
  std::string table;
  int repeat = 20;  // the system call driver's repetitions of each action
};

// Takes the flags below out of argv and leaves the rest (Google Benchmark's) in place:
//   --cache-dir=DIR   where generated dictionaries are kept (written on first use)
//   --data-dir=DIR    where the compiled real dictionaries are, if built
//   --sizes=N,N,...   entry counts of the generated dictionaries
//   --word-list=FILE  the Ding word list for the peer's grep
//   --table=FILE      where to write the results as tab-separated rows
//   --repeat=N        how often the system call driver repeats each action
Options TakeOptions(int& argc, char** argv);

// The operations measured on one dictionary (for the user actions, its window folder).
struct OperationSet {
  BenchDictionary dictionary;
  std::vector<Operation> operations;
};

// Every operation on the generated dictionaries of the chosen sizes, then on the real ones if
// built: the reader's requests, and the user actions when the browsing logic is built.
std::vector<OperationSet> AllOperations(const Options& options, std::vector<std::string>& notes);

}  // namespace zelvora::bench
