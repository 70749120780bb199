/*
 * Matches a text against lines of Windows-1252 one byte at a time. MakeTextQuery folds the query's
 * text once; LineMatches folds a copy of each line with the same LowerCp1252, and a caseless match
 * depends on both sides being folded alike.
 */
#include "reading/text_query.h"

#include <algorithm>

namespace zelvora::tool {

char LowerCp1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
    return static_cast<char>(u + 32);
  }
  return c;
}

char UpperCp1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The range stops at 0xFE because 0xFF (ÿ) less 32 would give 0xDF, which is ß.
  if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) {
    return static_cast<char>(u - 32);
  }
  return c;
}

bool IsWordCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  switch (u) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
    case 0x9A:  // š
    case 0x9C:  // œ
    case 0x9E:  // ž
    case 0x9F:  // Ÿ
    case 0xAA:  // ª
    case 0xB5:  // µ
    case 0xBA:  // º
      return true;
    default:
      return u >= 0xC0 && u != 0xD7 && u != 0xF7;
  }
}

TextQuery MakeTextQuery(std::string_view text, bool ignore_case, bool whole_word) {
  TextQuery query{std::string(text), ignore_case, whole_word};
  if (ignore_case)
    std::transform(query.text.begin(), query.text.end(), query.text.begin(), LowerCp1252);
  return query;
}

bool LineMatches(std::string_view line, const TextQuery& query) {
  std::string folded;
  std::string_view haystack = line;
  if (query.ignore_case) {
    folded.assign(line);
    std::transform(folded.begin(), folded.end(), folded.begin(), LowerCp1252);
    haystack = folded;
  }
  const std::string_view text = query.text;
  // A hit that fails the whole-word test doesn't settle the line, so the search resumes one byte
  // on. For "a" in "ba a", the hit at 1 follows a letter and is refused; the one at 3 is accepted.
  for (std::size_t at = haystack.find(text); at != std::string_view::npos;
       at = haystack.find(text, at + 1)) {
    if (!query.whole_word) return true;
    const std::size_t end = at + text.size();
    // Folding keeps every byte in its place, so positions found in the folded copy also hold in
    // `line`.
    const bool starts_word = at == 0 || !IsWordCharacter(line[at - 1]);
    const bool ends_word = end == line.size() || !IsWordCharacter(line[end]);
    if (starts_word && ends_word) return true;
  }
  return false;
}

}  // namespace zelvora::tool
