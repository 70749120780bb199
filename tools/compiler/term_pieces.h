// Taking a Ding term apart: its brackets and abbreviations, the pieces they make, and the
// splitting of a line outside them. All text is Windows-1252.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "compiler/spaces.h"

namespace zelvora::compiler {

// The parts of a term. Grammar is in braces, domain or region in square brackets, comments in
// parentheses, hidden search words in angle brackets, abbreviations between slashes.
enum class PieceKind { kText, kGrammar, kDomain, kComment, kHidden, kAbbreviation };

struct TermPiece {
  PieceKind kind;
  std::string_view text;  // brackets and slashes included
  friend bool operator==(const TermPiece&, const TermPiece&) = default;
};

// Where the bracket opened at `open` closes, counting nested brackets of the same kind; npos
// when it never closes (then the opening character is plain text).
std::size_t ClosingBracket(std::string_view text, std::size_t open);

// Where the abbreviation opened by the slash at `open` ends, one past its closing slash; npos
// when that slash opens none. An abbreviation opens at a slash at the start or after a space,
// followed by a character other than a space, a slash, ';', ',' or '|', and closes at the
// first later slash after a character other than a space that ends a word (followed by the
// end, a space, ';' or ','). It may hold spaces, slashes and "; " ("/z. B./", "/km/h/",
// "/o.; od./") but no sense or side separator. "and/or", "km/h", "24/7", "w/o" and
// "learned / learnt" are no abbreviations.
std::size_t AbbreviationEnd(std::string_view text, std::size_t open);

// Splits `text` at every `separator` that lies outside brackets and abbreviations.
std::vector<std::string_view> SplitOutsideBrackets(std::string_view text,
                                                   std::string_view separator);

// The same parts, each handed to `part_fn` in order, without a list. Defined below.
template <typename PartFn>
void ForEachPartOutsideBrackets(std::string_view text, std::string_view separator, PartFn part_fn);

// The term's pieces in order: the annotations, and the text between them.
std::vector<TermPiece> SplitTerm(std::string_view term);

// The same into `pieces`, reusing the list.
void SplitTerm(std::string_view term, std::vector<TermPiece>& pieces);

// Calls `label_fn` with the content of each pair of braces in `term`, trimmed ("vt",
// "went; gone"), until it returns true; whether one did. An unclosed brace ends the search.
template <typename LabelFn>
bool AnyBracedLabel(std::string_view term, LabelFn label_fn) {
  for (std::size_t open = term.find('{'); open != std::string_view::npos;
       open = term.find('{', open + 1)) {
    const std::size_t close = ClosingBracket(term, open);
    if (close == std::string_view::npos) return false;
    if (label_fn(TrimSpaces(term.substr(open + 1, close - open - 1)))) return true;
  }
  return false;
}

// Where the next character that may matter for splitting lies at or after `from`: `key` (a
// character of the separator), an opening bracket or a slash; npos when none follows.
std::size_t NextSplitCandidate(std::string_view text, char key, std::size_t from);

template <typename PartFn>
void ForEachPartOutsideBrackets(std::string_view text, std::string_view separator, PartFn part_fn) {
  // Separators that begin with a space are looked for by their second character: spaces are
  // everywhere, ':' and '|' are rare.
  const std::size_t lead = separator.size() > 1 && separator.front() == ' ' ? 1 : 0;
  const char key = separator[lead];
  std::size_t start = 0;
  std::size_t pos = 0;  // where the search goes on; no separator begins before it
  std::size_t i = 0;
  while ((i = NextSplitCandidate(text, key, pos)) != std::string_view::npos) {
    if (text[i] == key) {
      const std::size_t at = i - lead;
      if (i >= pos + lead && text.substr(at).starts_with(separator)) {
        part_fn(text.substr(start, at - start));
        pos = start = at + separator.size();
      } else {
        pos = i + 1;
      }
      continue;
    }
    // A bracket or an abbreviation, passed over whole; one that never closes is plain text.
    if (text[i] == '/') {
      const std::size_t end = AbbreviationEnd(text, i);
      pos = end != std::string_view::npos ? end : i + 1;
      continue;
    }
    const std::size_t close = ClosingBracket(text, i);
    pos = close != std::string_view::npos ? close + 1 : i + 1;
  }
  part_fn(text.substr(start));
}

}  // namespace zelvora::compiler
