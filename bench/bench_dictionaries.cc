/*
 * Supplies the dictionaries that the benchmarks open, either by inventing entries or by describing
 * two compiled files that already exist. One Random is passed by reference from
 * GeneratedDictionary through MakeEntry to Word, so each draw shifts the later ones and the order
 * of the calls fixes the content of the file. The writer runs only when the cache folder has no
 * file of that name. The returned records hold bare file names, which resolve after EnterFolder.
 */
#include "bench_dictionaries.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"

namespace zelvora::bench {

namespace {

// splitmix64: a small generator whose output is fixed by its seed on every platform, so the
// cached files are the same wherever they are made.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    // Only the sum is kept; the shifts and multiplications work on a copy. The step is odd and the
    // sum wraps at 2^64, so the state takes every 64-bit value before it repeats, whatever the
    // seed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1; n must be positive, since zero would divide by zero.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Syllables with the letters that the search key folds (ä, ö, ü, ß), stored as Windows-1252.
constexpr std::string_view kSyllables[] = {"ab",
                                           "an",
                                           "ber",
                                           "bin",
                                           "cha",
                                           "de",
                                           "der",
                                           "ein",
                                           "fa",
                                           "ge",
                                           "hau",
                                           "hen",
                                           "in",
                                           "ka",
                                           "ke",
                                           "lan",
                                           "le",
                                           "ma",
                                           "mer",
                                           "na",
                                           "ne",
                                           "or",
                                           "pe",
                                           "ra",
                                           "re",
                                           "sch",
                                           "se",
                                           "sie",
                                           "ta",
                                           "te",
                                           "ter",
                                           "un",
                                           "ung",
                                           "ver",
                                           "we",
                                           "zu",
                                           "\xE4r",
                                           "\xF6l",
                                           "\xFC"
                                           "ber",
                                           "\xDF"
                                           "e"};
constexpr int kSyllableCount = sizeof kSyllables / sizeof kSyllables[0];

// Both bounds are included: for 2 and 5 the draw is Below(4), 0 to 3, which makes n 2 to 5.
std::string Word(Random& random, int min_syllables, int max_syllables) {
  std::string w;
  const int n = min_syllables + random.Below(max_syllables - min_syllables + 1);
  for (int i = 0; i < n; ++i) w += kSyllables[random.Below(kSyllableCount)];
  return w;
}

// Headwords of 2 to 5 syllables, a few capitalised or of two words; texts of one to four lines
// of a few words, about the size of real entries (most under 200 bytes, none near the limit).
DictionaryEntry MakeEntry(Random& random) {
  DictionaryEntry e;
  e.headword = Word(random, 2, 5);
  // Small and capital letters lie 32 apart in ASCII and, for the umlauts, in Windows-1252: 'b'
  // (98) becomes 'B' (66), 0xE4 becomes 0xC4. At least two syllables were drawn, so there is a
  // first character.
  if (random.Below(4) == 0) e.headword[0] = static_cast<char>(e.headword[0] - 32);
  if (random.Below(10) == 0) {
    e.headword += ' ';
    e.headword += Word(random, 1, 3);
  }
  const int lines = 1 + random.Below(4);
  for (int l = 0; l < lines; ++l) {
    std::string line;
    const int words = 1 + random.Below(6);
    for (int w = 0; w < words; ++w) {
      if (w > 0) line += ' ';
      line += Word(random, 1, 4);
    }
    if (random.Below(3) == 0) line += " [m.]";
    e.lines.push_back({line});
  }
  return e;
}

}  // namespace

BenchDictionary GeneratedDictionary(const std::string& cache_dir, std::int64_t entries) {
  std::filesystem::create_directories(cache_dir);
  const std::string name = "generated-" + std::to_string(entries) + "-v1.lib";
  const std::string path = cache_dir + "/" + name;
  // Only the name is checked, not the content. A change to the syllables or to the draws reaches a
  // size already cached only if the name changes too.
  if (!std::filesystem::exists(path)) {
    // The count is also the seed, so the file of 1,000 entries is not simply the beginning of the
    // one of 100,000.
    Random random(static_cast<std::uint64_t>(entries));
    std::vector<DictionaryEntry> list;
    list.reserve(static_cast<std::size_t>(entries));
    for (std::int64_t i = 0; i < entries; ++i) list.push_back(MakeEntry(random));
    DictionaryWriter::Write(path, std::move(list));
  }
  return {"generated", cache_dir, name, name, kEnglishGerman, entries};
}

// The current folder belongs to the whole process, so this also redirects relative paths used
// afterwards; a folder that does not exist throws.
void EnterFolder(const BenchDictionary& dictionary) {
  std::filesystem::current_path(dictionary.folder);
}

std::vector<BenchDictionary> RealDictionaries(const std::string& data_dir,
                                              std::vector<std::string>& notes) {
  const std::string eg = data_dir + "/e_g.lib";
  const std::string ge = data_dir + "/g_e.lib";
  // One missing file rules out both directions, because each record below names both files.
  if (!std::filesystem::exists(eg) || !std::filesystem::exists(ge)) {
    notes.push_back("No compiled dictionaries in " + data_dir +
                    " (run `make data` first): their rows are left out.");
    return {};
  }
  // This reader serves only to get the entry counts. It is given the paths with data_dir in front,
  // as the current folder is not changed here.
  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, eg);
  reader.SetFileName(kGermanEnglish, ge);
  reader.ReadWordCounts();
  return {
      {"Ding e_g", data_dir, "e_g.lib", "g_e.lib", kEnglishGerman,
       reader.WordCount(kEnglishGerman)},
      {"Ding g_e", data_dir, "e_g.lib", "g_e.lib", kGermanEnglish,
       reader.WordCount(kGermanEnglish)},
  };
}

}  // namespace zelvora::bench
