#include "compiler/quotation_marks.h"

#include <string_view>

#include "compiler/spaces.h"

namespace zelvora::compiler {

namespace {

bool IsOpeningQuote(char c) {
  return c == '"' || c == '\x84' || c == '\x93';  // " „ “
}
bool IsClosingQuote(char c) {
  return c == '"' || c == '\x93' || c == '\x94';  // " “ ”
}
bool IsQuote(char c) {
  return IsOpeningQuote(c) || IsClosingQuote(c);
}

bool IsOpeningSingleQuote(char c) {
  return c == '\'' || c == '\x82' || c == '\x91';  // ' ‚ ‘
}
bool IsClosingSingleQuote(char c) {
  return c == '\'' || c == '\x91' || c == '\x92';  // ' ‘ ’
}

// Marks around a whole term, whatever stands between them: a stray mark of the source
// inside stays.
void DropEnclosingMarks(std::string& word) {
  if (word.size() < 3 || !IsOpeningQuote(word.front()) || !IsClosingQuote(word.back())) return;
  const std::string_view words = TrimSpaces(std::string_view(word).substr(1, word.size() - 2));
  if (!words.empty()) word = std::string(words);
}

bool IsLetterOrDigit(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
}

// A term that opens with a single quotation ('All rise', intoned the usher. / 'Aeneid'). The
// same mark is the apostrophe, so the closing one is told by where it stands: after a
// character other than a space and before no letter (Doll's, he’ll are apostrophes).
void DropLeadingSingleQuotation(std::string& word) {
  if (word.size() < 3 || !IsOpeningSingleQuote(word.front())) return;
  for (std::size_t i = 2; i < word.size(); ++i) {
    if (!IsClosingSingleQuote(word[i]) || word[i - 1] == ' ') continue;
    if (i + 1 < word.size() && IsLetterOrDigit(word[i + 1])) continue;
    word.erase(i, 1);
    word.erase(0, 1);
    CollapseSpaces(word);
    const std::string_view trimmed = TrimSpaces(word);
    word = std::string(trimmed);
    return;
  }
}

}  // namespace

void DropQuotationMarks(std::string& word) {
  DropLeadingSingleQuotation(word);
  std::size_t marks = 0;
  bool open = false;
  bool paired = true;
  for (char c : word) {
    if (!IsQuote(c)) continue;
    if (open ? !IsClosingQuote(c) : !IsOpeningQuote(c)) paired = false;
    open = !open;
    ++marks;
  }
  if (marks == 0) return;
  if (!paired || open) {
    DropEnclosingMarks(word);
    return;
  }
  std::string words;
  for (char c : word) {
    if (!IsQuote(c)) words.push_back(c);
  }
  CollapseSpaces(words);
  const std::string_view trimmed = TrimSpaces(words);
  if (!trimmed.empty()) word = std::string(trimmed);
}

}  // namespace zelvora::compiler
