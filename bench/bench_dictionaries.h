// The dictionaries the benchmarks run on: generated ones of fixed sizes, written once into a
// cache folder, and the compiled real dictionaries when they have been built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvora::bench {

struct BenchDictionary {
  std::string name;  // "generated" or "Ding e_g" / "Ding g_e"
  // The files of both directions, bare names in `folder` as the viewer opens them; a generated
  // dictionary serves as both.
  std::string folder;
  std::string english_german;
  std::string german_english;
  int direction = 0;  // the direction the operations run on
  std::int64_t entries = 0;
};

// A generated dictionary of `entries` entries in `cache_dir`, written with the real writer on
// first use and reused afterwards. Headwords and texts are pseudo-random but the same each run.
BenchDictionary GeneratedDictionary(const std::string& cache_dir, std::int64_t entries);

// Makes the dictionary's folder the current one, so that its bare file names resolve.
void EnterFolder(const BenchDictionary& dictionary);

// The compiled real dictionaries in `data_dir`, one per direction; empty when absent, with the
// reason added to `notes`.
std::vector<BenchDictionary> RealDictionaries(const std::string& data_dir,
                                              std::vector<std::string>& notes);

}  // namespace zelvora::bench
