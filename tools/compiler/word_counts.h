// How common a word is, counted over the example sentences of the word list itself: the
// number of times it occurs in them on one side of the source. A word that many sentences use
// (machen, bleiben) is an everyday word; one that few use (Stag, moult, afresh) is rare; the
// list's headwords are not counted, as there every compound of a technical word would count.
// Ranking a headword's senses by how common their translations are puts the sense a reader
// means first. For English, WordNet's counts of tagged senses measure it better where they
// know the word (usage_counts.h). All text is Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zelvora::compiler {

class UsageCounts;

class WordCounts {
 public:
  WordCounts() = default;

  // Counts the words of the example sentences of side `side` (kGermanSide, kEnglishSide) of
  // the UTF-8 source in the word list's format: senses of three words or more that end in a
  // full stop, "!" or "?". Lines without " :: " are passed over.
  static WordCounts OfSide(std::string_view utf8_source, int side);

  // The words of a UTF-8 text (letter case of A-Z folded); text in braces, square brackets
  // and parentheses is left out.
  static WordCounts OfText(std::string_view utf8_text);

  // Counts English words by how often they are used in running text (WordNet's tagged
  // senses), a better measure than the word list's own text, which uses words like "term"
  // and "sth." far more than a reader meets them. A word WordNet lacks still goes by the
  // list's counts, at a discount, as it is mostly a rare word.
  void PreferUsage(const UsageCounts* usage) { usage_ = usage; }

  // How often the Windows-1252 `word` occurred, letter case aside.
  std::int64_t Count(std::string_view word) const;

  // How common a term is, by its rarest word: ln(1 + count) of the least frequent of the
  // term's Windows-1252 words, leaving out objects and particles that say nothing of the
  // sense ("to", "sth.", "etw.", "sich", articles), and how many words are left. A term of
  // such words alone ("to be") goes by them. A word of five letters or more is counted with
  // every word that begins with its stem, its forms and derivations ("sprechen" with
  // "sprechend", "Sprecher"), since a word the list uses often has many of them.
  struct Commonness {
    double rarest = 0;
    int words = 0;
  };
  Commonness Assess(std::string_view words) const;

 private:
  void CountWords(std::string_view utf8_text);
  void Seal();  // makes the sorted list that FamilyCount searches
  std::int64_t FamilyCount(const std::string& folded) const;

  const UsageCounts* usage_ = nullptr;
  std::unordered_map<std::string, std::int64_t> counts_;
  std::vector<std::pair<std::string, std::int64_t>> sorted_;  // counts_ by word
  std::vector<std::int64_t> running_;  // [i]: the counts of sorted_[0 ... i - 1] together
};

}  // namespace zelvora::compiler
