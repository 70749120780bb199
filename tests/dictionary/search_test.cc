// The search key and the headword search, on files from 12 to 500,000 entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/search.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::GeneratedEntries;
using testing::GeneratedHeadword;

// Each of the 256 bytes is passed as a one-byte string, so the table and the ASCII case rule
// together state the whole mapping. The punctuation listed disappears, the three umlauts fold in
// both cases, and 223 and 163 both become "ss". Any other byte must come back unchanged, other
// accented letters included.
TEST(NormalizeKeyTest, EveryByteValue) {
  const std::map<int, std::string> special = {
      {32, ""},   {38, ""},   {40, ""},   {41, ""},    {44, ""},    {45, ""},
      {46, ""},   {61, ""},   {95, ""},   {196, "a"},  {228, "a"},  {214, "o"},
      {246, "o"}, {220, "u"}, {252, "u"}, {223, "ss"}, {163, "ss"},
  };
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    std::string expected;
    if (auto it = special.find(b); it != special.end()) {
      expected = it->second;
    } else {
      // Adding 32 turns 'A' (65) into 'a' (97). The string is built from a count and a character
      // so that byte 0 gives a string of length one and not an empty one.
      expected = std::string(1, static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b));
    }
    EXPECT_EQ(NormalizeKey(std::string(1, static_cast<char>(b))), expected);
  }
}

TEST(NormalizeKeyTest, Words) {
  // Literals are split after an escape such as \xDF because a following hex digit, here the "e",
  // would be taken into the escape. The two spellings of "\xC9lan" keep different keys, as case
  // folding covers just A to Z and the umlauts. "A.B.C._=&" loses six characters and leaves "abc".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"B\xE4r", "bar"},
      {"bar", "bar"},
      {"Stra\xDF"
       "e",
       "strasse"},
      {"e-mail", "email"},
      {"(sich) freuen", "sichfreuen"},
      {"\xC4rger", "arger"},
      {"\xE4rger", "arger"},
      {"\xC9lan", "\xC9lan"},
      {"\xE9lan", "\xE9lan"},
      {"", ""},
      {"don't", "don't"},
      {"A.B.C._=&", "abc"},
      {"HOUSE", "house"},
  };
  for (const auto& [text, key] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(NormalizeKey(text), key);
  }
}

// The limit is the smallest K of at least 15 with 2^K - 1 >= count. So 32767 = 2^15 - 1 still
// needs 15, one entry more needs 16, and 500000 fits under 2^19 - 1 = 524287.
TEST(SearchProbeLimitTest, FifteenUpTo32767ThenLogarithmic) {
  EXPECT_EQ(SearchProbeLimit(12), 15);
  EXPECT_EQ(SearchProbeLimit(32767), 15);
  EXPECT_EQ(SearchProbeLimit(32768), 16);
  EXPECT_EQ(SearchProbeLimit(65535), 16);
  EXPECT_EQ(SearchProbeLimit(65536), 17);
  EXPECT_EQ(SearchProbeLimit(500000), 19);
  EXPECT_EQ(SearchProbeLimit(INT32_MAX), 31);
}

// The bisection transcribed step by step over keys in memory: 15 probes from 16384 with the
// lowest prefix position starting at 32767 up to 32,767 entries, K probes from 2^(K-1) and
// 2^K - 1 above. The file-based search must give the same answer with the same probes.
std::pair<std::int32_t, int> ReferenceSearch(const std::vector<std::string>& keys,
                                             const std::string& key) {
  // At least one key is required, since the first probe reads keys[p - 1] with p cut down to
  // count.
  const std::int32_t count = static_cast<std::int32_t>(keys.size());
  // For 40,000 entries 2^15 - 1 = 32767 is too small, so k becomes 16, top 65535 and the first
  // probe position 32768.
  int k = 15;
  while ((1 << k) - 1 < count) ++k;
  const std::int32_t top = (1 << k) - 1;
  // Positions a, p and lowest count from 1, while the returned index counts from 0. lowest == top
  // means that no prefix match has been recorded.
  std::int32_t step = 1 << (k - 1), a = step, lowest = top, p = 0;
  int probes = 0;
  for (int i = 0; i < k; ++i) {
    // Only the position read is cut down to the last entry; a keeps its own value, so the path has
    // the same steps for any count. The moves add up to at most 2^(k-1) - 1, which keeps a at 1 or
    // above.
    p = a > count ? count : a;
    const std::string& h = keys[p - 1];
    ++probes;
    if (h == key) return {p - 1, probes};
    step /= 2;
    // A longer headword that begins with the key sorts after it, so the search goes on downwards
    // and ends at the first entry with that prefix. With an empty key this leads to position 1,
    // index 0.
    if (h.compare(0, key.size(), key) == 0 && h.size() >= key.size() && p < lowest) lowest = p;
    if (h > key) {
      a -= step;
    } else {
      a += step;
    }
  }
  // Without a recorded prefix the last position probed decides, and that may be either neighbour
  // of a missing key. It also covers a prefix match at position top itself, which p < lowest
  // rejects: with 32,767 keys the fifteenth probe then stands on that entry.
  std::int32_t result = lowest < top ? lowest - 1 : p - 1;
  return {std::min(result, count - 1), probes};
}

// The folder is shared by the whole suite, so the file for a size is written once and then reused
// by the later tests; the reader is new for each test. dir_ is valid only between the suite's
// set-up and tear-down.
class SearchTest : public ::testing::TestWithParam<std::int64_t> {
 protected:
  static void SetUpTestSuite() { dir_ = new testing::TempDir; }
  static void TearDownTestSuite() { delete dir_; }

  DictionaryReader& ReaderFor(std::int64_t count) {
    const std::string path = dir_->File("gen" + std::to_string(count) + ".lib");
    if (!std::filesystem::exists(path)) DictionaryWriter::Write(path, GeneratedEntries(count));
    // Both directions name the same file, which spares writing a second one.
    reader_.SetFileName(kEnglishGerman, path);
    reader_.SetFileName(kGermanEnglish, path);
    reader_.ReadWordCounts();
    return reader_;
  }

  // Runs one search and returns its result and its number of headword reads.
  std::pair<std::int32_t, int> Find(const std::string& text) {
    // The counter keeps running across searches, so the difference gives the reads of this search
    // alone.
    const auto before = reader_.headword_reads();
    std::int32_t r = FindHeadword(reader_, NormalizeKey(text), kEnglishGerman);
    return {r, static_cast<int>(reader_.headword_reads() - before)};
  }

  static testing::TempDir* dir_;
  DictionaryReader reader_;
};
testing::TempDir* SearchTest::dir_ = nullptr;

TEST_P(SearchTest, ExactPrefixAndNeighbourLandings) {
  const std::int64_t n = GetParam();
  ReaderFor(n);
  const int limit = SearchProbeLimit(static_cast<std::int32_t>(n));
  struct Case {
    std::string text;
    std::int64_t expected;
  };
  const std::string last = GeneratedHeadword(n - 1);
  // Headwords share their first six characters in runs of 26, so the expected index is n / 3
  // rounded down to a multiple of 26: for 100 entries 33 becomes 26, and for 12 entries 4 becomes
  // 0.
  const std::vector<Case> cases = {
      {"", 0},         // every headword begins with the empty key
      {"a", 0},        // below the first headword
      {"w", 0},        // a prefix of every headword: the first
      {"zzz", n - 1},  // above the last
      {GeneratedHeadword(0), 0},
      {last, n - 1},
      {GeneratedHeadword(n / 2), n / 2},
      {GeneratedHeadword(n / 3).substr(0, 6), (n / 3) / 26 * 26},  // first entry with the prefix
      {"W-" + GeneratedHeadword(n - 2).substr(1), n - 2},          // key folding applies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto [found, probes] = Find(c.text);
    EXPECT_EQ(found, c.expected);
    // This is an upper bound because an exact match ends the search early.
    EXPECT_LE(probes, limit);
  }
}

// No headword starts with the missing key, so the result is simply where the last probe stood, and
// both neighbours are acceptable. The largest i is n - 2 so that entry i + 1 exists.
TEST_P(SearchTest, LandsBetweenNeighboursForAMissingKey) {
  const std::int64_t n = GetParam();
  ReaderFor(n);
  // "...b" + "m" sorts between entry i and i+1 and is the beginning of neither.
  for (std::int64_t i : {std::int64_t{0}, n / 7, n - 2}) {
    SCOPED_TRACE(i);
    std::string between = GeneratedHeadword(i) + "m";
    auto [found, probes] = Find(between);
    EXPECT_TRUE(found == i || found == i + 1) << found;
  }
}

TEST_P(SearchTest, AgreesWithTheBisectionOverEveryProbe) {
  const std::int64_t n = GetParam();
  ReaderFor(n);
  std::vector<std::string> keys;
  for (std::int64_t i = 0; i < n; ++i) keys.push_back(NormalizeKey(GeneratedHeadword(i)));
  // About 300 entries are sampled from the large files: a stride of 1666 for 500,000 entries, but
  // 1 for 12, where n / 300 is zero.
  const std::int64_t stride = std::max<std::int64_t>(1, n / 300);
  for (std::int64_t i = 0; i < n; i += stride) {
    for (const std::string& text :
         {GeneratedHeadword(i), GeneratedHeadword(i) + "m", GeneratedHeadword(i).substr(0, 5)}) {
      SCOPED_TRACE(text);
      // The pair holds the index and the number of probes, so a search that reaches the right
      // entry by a longer or shorter path fails too.
      EXPECT_EQ(Find(text), ReferenceSearch(keys, NormalizeKey(text)));
    }
  }
}

// 12 is the smallest count the writer accepts, 32767 is the largest handled with 15 probes, and
// the last two sizes need 16 and 19.
INSTANTIATE_TEST_SUITE_P(Sizes, SearchTest, ::testing::Values(12, 100, 16384, 32767, 40000, 500000),
                         [](const auto& info) { return "Entries" + std::to_string(info.param); });

// "Haus", "haus" and "h-a-u-s" share the key "haus". In ReferenceSearch the position falls from
// 16384 by halves, reading entry 12 until it reaches 8 ("j") and then 4, which is index 3.
TEST(SearchTest2, EqualKeysLandOnWhicheverAProbeReadsFirst) {
  testing::TempDir dir;
  auto entries =
      testing::EntriesFor({"a", "b", "c", "Haus", "haus", "h-a-u-s", "i", "j", "k", "l", "m", "n"});
  DictionaryWriter::Write(dir.File("d.lib"), entries);
  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, dir.File("d.lib"));
  reader.SetFileName(kGermanEnglish, dir.File("d.lib"));
  reader.ReadWordCounts();
  // Twelve entries: the first probe reads the last entry, then 8192 down ... the first of the
  // three equal keys that the path reaches is index 3, 4 or 5.
  std::int32_t found = FindHeadword(reader, "haus", kEnglishGerman);
  EXPECT_GE(found, 3);
  EXPECT_LE(found, 5);
}

TEST(SearchTest2, HouPrefixLandsOnHound) {
  testing::TempDir dir;
  auto entries = testing::EntriesFor(
      {"a", "bar", "B\xE4r", "cat", "hound", "hour", "house", "ox", "pig", "rat", "sow", "yak"});
  DictionaryWriter::Write(dir.File("d.lib"), entries);
  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, dir.File("d.lib"));
  reader.SetFileName(kGermanEnglish, dir.File("d.lib"));
  reader.ReadWordCounts();
  // Entries 4 to 6 begin with "hou". ReferenceSearch reads "ox" at position 8, "cat" at 4, "hour"
  // at 6 and "hound" at 5, so the lowest prefix position is 5, index 4.
  EXPECT_EQ(FindHeadword(reader, NormalizeKey("hou"), kEnglishGerman), 4);
  EXPECT_EQ(FindHeadword(reader, NormalizeKey("yak"), kEnglishGerman), 11);
  // "bar" and "B\xE4r" have the same key, so either of their two indexes is a correct answer.
  const std::int32_t bar = FindHeadword(reader, NormalizeKey("B\xE4r"), kEnglishGerman);
  EXPECT_TRUE(bar == 1 || bar == 2) << bar;
}

TEST(SearchTest2, MissingFileRaisesAndLeavesNoFileOpen) {
  DictionaryReader reader;
  // The folder itself is missing, which is reported as code 3 and not as code 2, the one for a
  // missing file.
  reader.SetFileName(kEnglishGerman, "/nonexistent-zelvora/e_g.lib");
  EXPECT_IO_ERROR(FindHeadword(reader, "x", kEnglishGerman), 3, "Invalid filename");
}

}  // namespace
}  // namespace zelvora
