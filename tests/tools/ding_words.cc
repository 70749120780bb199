/*
 * Loads the installed word list as raw bytes and looks for a word that stands by itself in a text,
 * moving on past hits inside longer words.
 */
#include "ding_words.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace zelvora::compiler {

namespace {

// Takes an unsigned char because isalnum is undefined for negative values. Bytes from 0x80 up
// count as letters, so "Haus" is not found at the front of "Haus\xC3\xA4hnlich".
bool IsWordByte(unsigned char c) {
  return std::isalnum(c) != 0 || c >= 0x80;
}

}  // namespace

std::optional<std::string> ReadDingList() {
  std::ifstream file(kDingPath, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(file), {}};
}

bool HoldsWord(std::string_view text, std::string_view word) {
  // A hit inside a longer word does not end the search: for "house" in "houses; house" the hit at
  // 0 fails on the "s" after it and the one at 8 succeeds.
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const bool start = at == 0 || !IsWordByte(static_cast<unsigned char>(text[at - 1]));
    const std::size_t end = at + word.size();
    const bool finish = end == text.size() || !IsWordByte(static_cast<unsigned char>(text[end]));
    if (start && finish) return true;
  }
  return false;
}

}  // namespace zelvora::compiler
