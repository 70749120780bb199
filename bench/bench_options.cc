/*
 * Turns the command line into Options, and these into the list of operations to run, grouped by
 * dictionary. TakeOptions comes first: building the user actions already changes the current
 * folder, and AllOperations still uses the cache folder after that.
 */
#include "bench_options.h"

#include <cstring>
#include <filesystem>
#include <sstream>

namespace zelvora::bench {

Options TakeOptions(int& argc, char** argv) {
  Options o;
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Returns a pointer into argv, just past the flag. A flag with nothing after the equals sign
    // gives an empty string, not null, so it still counts as taken.
    auto value = [&](const char* flag) -> const char* {
      const std::size_t n = std::strlen(flag);
      return arg.compare(0, n, flag) == 0 ? argv[i] + n : nullptr;
    };
    if (const char* v = value("--cache-dir=")) {
      o.cache_dir = v;
    } else if (const char* v = value("--data-dir=")) {
      o.data_dir = v;
    } else if (const char* v = value("--word-list=")) {
      o.word_list = v;
    } else if (const char* v = value("--table=")) {
      o.table = v;
    } else if (const char* v = value("--repeat=")) {
      o.repeat = std::stoi(v);
    } else if (const char* v = value("--sizes=")) {
      o.sizes.clear();
      std::stringstream list(v);
      for (std::string n; std::getline(list, n, ',');) o.sizes.push_back(std::stoll(n));
    } else {
      // Kept arguments move down over the taken ones; out never passes i, so no unread argument is
      // overwritten. With "prog --repeat=5 --x", "--x" moves to argv[1] and argc becomes 2.
      argv[out++] = argv[i];
    }
  }
  argc = out;
  // The benchmarks change the current folder, so relative folders are resolved now.
  o.cache_dir = std::filesystem::absolute(o.cache_dir).string();
  o.data_dir = std::filesystem::absolute(o.data_dir).string();
  // An empty name stays empty, because the benchmark program takes that to mean that no table is
  // wanted.
  if (!o.table.empty()) o.table = std::filesystem::absolute(o.table).string();
  return o;
}

std::vector<OperationSet> AllOperations(const Options& options, std::vector<std::string>& notes) {
  std::vector<BenchDictionary> dictionaries;
  for (std::int64_t n : options.sizes) {
    dictionaries.push_back(GeneratedDictionary(options.cache_dir, n));
  }
  for (auto& d : RealDictionaries(options.data_dir, notes)) dictionaries.push_back(d);

  std::vector<OperationSet> sets;
  // The floor is measured on the largest file, the one whose pages are least likely cached.
  sets.push_back({dictionaries.back(), FloorOperations(dictionaries.back())});
  for (const BenchDictionary& d : dictionaries) sets.push_back({d, ReaderOperations(d)});
#ifdef ZELVORA_BENCH_ACTIONS
  for (const BenchDictionary& d : dictionaries) {
    // The set carries the window folder's record rather than d, since the actions open the links
    // there under their fixed names.
    const BenchDictionary window = WindowFolder(d, options.cache_dir);
    sets.push_back({window, ActionOperations(window)});
  }
#else
  notes.push_back("The browsing logic is not built: the user actions are left out.");
#endif
  return sets;
}

}  // namespace zelvora::bench
