#include "browser/form/look_up_term.h"

#include <algorithm>

#include "browser/form/main_form.h"

namespace zelvora {

namespace {

constexpr std::string_view kSidesSeparator = "  -  ";
// The lines that refer to other words of the entry's own language, as the dictionary compiler
// writes them: the other synonyms of the term ("also: ...") and the main word of a form ("see
// also ...").
constexpr std::string_view kCrossReferences[] = {"also: ", "see also "};

bool IsLetter(unsigned char c) {
  // Windows-1252: ASCII letters, Š Œ Ž š œ ž Ÿ, and À ... ÿ without × and ÷.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0x8A || c == 0x8C || c == 0x8E ||
         c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\xA0';
}

// The text without its bracketed annotations, runs of white space made one space.
std::string WithoutAnnotations(std::string_view text) {
  std::string out;
  std::string closers;  // the brackets still open, innermost last
  for (const char c : text) {
    const std::size_t open = std::string_view("[{(<").find(c);
    if (open != std::string_view::npos) {
      closers += "]})>"[open];
      continue;
    }
    if (!closers.empty()) {
      if (c == closers.back()) closers.pop_back();
      continue;
    }
    if (IsSpace(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

void TypeLookUp(MainForm& form, std::optional<int> direction, std::string_view text) {
  if (direction) form.RunEvent([&] { form.TabSet1.UserClickTab(*direction); });
  if (!text.empty()) form.RunEvent([&] { form.Edit1.SetText(text); });
}

std::vector<std::string> LookUpTerms(std::string_view line) {
  std::vector<std::string> terms;
  for (const std::string_view reference : kCrossReferences) {
    if (line.starts_with(reference)) return terms;
  }
  const std::size_t separator = line.find(kSidesSeparator);
  const std::string_view other =
      separator == std::string_view::npos ? line : line.substr(separator + kSidesSeparator.size());

  const std::string plain = WithoutAnnotations(other);
  std::size_t start = 0;
  while (start <= plain.size() && terms.size() < kMaxLookUpTerms) {
    std::size_t end = plain.find(';', start);
    if (end == std::string::npos) end = plain.size();
    std::string_view piece = std::string_view(plain).substr(start, end - start);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    const bool has_letter = std::any_of(
        piece.begin(), piece.end(), [](char c) { return IsLetter(static_cast<unsigned char>(c)); });
    if (has_letter && std::find(terms.begin(), terms.end(), piece) == terms.end()) {
      terms.emplace_back(piece);
    }
    start = end + 1;
  }
  return terms;
}

std::string LookUpCaption(std::string_view term) {
  std::string caption = "Look up ";
  for (const char c : term) {
    caption += c;
    if (c == '&') caption += '&';
  }
  return caption;
}

void LookUpInOtherDirection(MainForm& form, std::string_view term) {
  TypeLookUp(form, 1 - form.state().CurrentDirection, term);
}

}  // namespace zelvora
