// suggest's walk through the sorted keys finds every headword within its reach, at the same
// distance as comparing each headword's key with the word's: on generated files of short keys
// from a small alphabet, where near neighbours abound.
#include "reading/near_headwords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "dictionary/dictionary_writer.h"
#include "dictionary/search.h"
#include "support/temp_dir.h"

namespace zelvora::testing {
namespace {

using tool::NearHeadword;

// Every headword with its distance, by comparing each key: one edit anywhere, two when the
// key begins with the word's first character; the walk's answer, in full.
std::map<std::string, int> ByComparingEveryKey(const std::vector<DictionaryEntry>& entries,
                                               const std::string& key, int limit) {
  auto distance = [&](const std::string& other) {
    const int d = tool::EditDistance(other, key, limit);
    return d <= 1 || (!other.empty() && other[0] == key[0]) ? d : limit + 1;
  };
  std::map<std::string, int> near;
  for (const DictionaryEntry& e : entries) {
    int d = distance(NormalizeKey(e.headword));
    if (e.headword.starts_with("to "))
      d = std::min(d, distance(NormalizeKey(e.headword.substr(3))));
    if (d <= limit) near[e.headword] = d;
  }
  return near;
}

TEST(NearHeadwordsTest, TheWalkFindsWhatComparingEveryKeyFinds) {
  std::mt19937 random(42);
  const std::string letters = "abcde";
  std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
  std::uniform_int_distribution<int> length(1, 7);
  auto word = [&] {
    std::string w;
    for (int n = length(random); n > 0; --n) w += letters[letter(random)];
    return w;
  };
  for (int file = 0; file < 3; ++file) {
    std::map<std::string, bool> headwords;
    while (headwords.size() < 400) {
      std::string w = word();
      // Some English verbs, some capitals and umlauts (keys fold them), some spaces.
      if (letter(random) == 0) w = "to " + w;
      if (letter(random) == 1) w[0] = static_cast<char>(w[0] - 32);
      if (letter(random) == 2) w += "\xE4";
      if (letter(random) == 3 && w.size() > 2) w.insert(1, " ");
      headwords[w] = true;
    }
    std::vector<DictionaryEntry> entries;
    for (const auto& [h, unused] : headwords) entries.push_back({h, {EntryLine{"t"}}});
    TempDir dir;
    const std::string path = dir.File("d.lib");
    DictionaryWriter::Write(path, entries);
    for (int k = 0; k < 60; ++k) {
      const std::string target = NormalizeKey(word());
      SCOPED_TRACE(target);
      tool::MappedDictionary dictionary(path);
      std::map<std::string, int> walked;
      for (const NearHeadword& n : tool::FindNearHeadwords(dictionary, target, 2, 100000)) {
        walked[n.headword] = n.distance;
      }
      EXPECT_EQ(walked, ByComparingEveryKey(entries, target, 2));
    }
  }
}

TEST(NearHeadwordsTest, EqualDistancesGoToFewerLettersApartThenTheRicherEntry) {
  std::vector<DictionaryEntry> entries;
  for (int i = 0; i < 12; ++i)
    entries.push_back({"zz" + std::string(1, 'a' + i), {EntryLine{"t"}}});
  // Each one edit from "abcd".
  entries.push_back({"abce", {EntryLine{"t"}}});                          // a letter for another
  entries.push_back({"abxd", {EntryLine{"a much longer translation"}}});  // the same, richer
  entries.push_back({"abd", {EntryLine{"t"}}});                           // a letter left out
  entries.push_back({"bacd", {EntryLine{"t"}}});                          // a swap
  TempDir dir;
  const std::string path = dir.File("d.lib");
  DictionaryWriter::Write(path, entries);
  tool::MappedDictionary dictionary(path);
  std::vector<std::string> order;
  for (const NearHeadword& n : tool::FindNearHeadwords(dictionary, "abcd", 2, 10)) {
    order.push_back(n.headword);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"bacd", "abd", "abxd", "abce"}));
}

}  // namespace
}  // namespace zelvora::testing
