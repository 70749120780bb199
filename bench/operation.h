// A measured operation: one user-visible request or action, repeatable, with the I/O budget
// that the design allows it. The benchmark program times it; the system call driver runs it
// under strace.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench_dictionaries.h"

namespace zelvora::bench {

struct Operation {
  std::string action;
  std::string budget;         // the system calls the design allows, in words
  std::function<void()> run;  // one call; repeated calls move through the file
  // Runs untimed before each call and outside the counted system calls: puts the window
  // back where the action starts from (the search box's text, the list's place).
  std::function<void()> prepare;
  // Headwords read by searches so far, for actions that search; else empty.
  std::function<std::int64_t()> probes;
};

// Where the operations put the length of what they read, so that no read is optimised away.
inline std::size_t sink_bytes = 0;

// The dictionary layer's requests on `dictionary`: ReadWordCounts, ReadHeadwordWindow,
// ReadEntryLines and FindHeadword for a short, a long and a missing key.
std::vector<Operation> ReaderOperations(const BenchDictionary& dictionary);

// The cost of the system calls themselves on `dictionary`'s file: an open and close by bare
// name, the size query, and reads of 4 bytes, of 3001 bytes and of a 4 KB block. Each action's
// floor is the sum of these over its calls.
std::vector<Operation> FloorOperations(const BenchDictionary& dictionary);

// A folder in `work_dir` in which the window finds `dictionary` under its fixed names e_g.lib
// and g_e.lib (links to the files), with a settings file that selects its direction.
BenchDictionary WindowFolder(const BenchDictionary& dictionary, const std::string& work_dir);

// The user actions through the main window's logic, as the window runs them: typing, keys,
// the scroll bar, a row click, a direction change and the whole start-up. `dictionary` is a
// WindowFolder.
std::vector<Operation> ActionOperations(const BenchDictionary& dictionary);

// Indices 0 ... limit-1 spread over the whole range and visited in a scattered order, so that
// repeated calls do not keep reading one cached page.
std::vector<std::int32_t> SpreadIndices(std::int64_t limit);

// Spread list tops 0 ... count-12, within the first 65,536 of them.
std::vector<std::int32_t> SpreadListTops(std::int32_t count);

}  // namespace zelvora::bench
