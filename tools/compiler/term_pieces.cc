/*
 * Cuts a term into annotations and the text between them, working from left to right. At each
 * possible opener SplitTerm asks ClosingBracket or AbbreviationEnd where the annotation ends,
 * jumps there, and treats an opener without an end as ordinary text. ForEachPartOutsideBrackets
 * relies on the same two functions, so splitting a line and splitting a term agree on what an
 * annotation is. The pieces and parts are views into the caller's text, which must outlive them.
 */
#include "compiler/term_pieces.h"

namespace zelvora::compiler {

namespace {

// Doubles as the test for an opening bracket: 0 means that the character opens nothing.
char CloserFor(char open) {
  switch (open) {
    case '{':
      return '}';
    case '[':
      return ']';
    case '(':
      return ')';
    case '<':
      return '>';
    default:
      return 0;
  }
}

PieceKind KindFor(char open) {
  switch (open) {
    case '{':
      return PieceKind::kGrammar;
    case '[':
      return PieceKind::kDomain;
    case '(':
      return PieceKind::kComment;
    default:
      return PieceKind::kHidden;
  }
}

}  // namespace

// Only brackets of the opener's own kind change the depth. In "(a (b) c)" with `open` 0 the depth
// goes 1, 2, 1, 0 and the result is 8. `open` must be a valid index.
std::size_t ClosingBracket(std::string_view text, std::size_t open) {
  const char opener = text[open];
  const char closer = CloserFor(opener);
  if (closer == 0) return std::string_view::npos;
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == opener) {
      ++depth;
    } else if (text[i] == closer && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::size_t AbbreviationEnd(std::string_view text, std::size_t open) {
  const std::size_t size = text.size();
  if (text[open] != '/' || (open > 0 && text[open - 1] != ' ')) return std::string_view::npos;
  // "learned / learnt", "Prozent {n} / % /; ..." and a slash before a separator open nothing.
  if (open + 1 == size) return std::string_view::npos;
  const char first = text[open + 1];
  if (first == ' ' || first == '/' || first == ';' || first == ',' || first == '|') {
    return std::string_view::npos;
  }
  // Starting two past the opening slash leaves at least one character between the slashes.
  for (std::size_t i = open + 2; i < size; ++i) {
    const char c = text[i];
    // An abbreviation stays within its sense and its side.
    if ((c == '|' || c == ':') && text[i - 1] == ' ' &&
        (text.substr(i - 1).starts_with(" | ") || text.substr(i - 1).starts_with(" :: "))) {
      return std::string_view::npos;
    }
    if (c != '/' || text[i - 1] == ' ') continue;
    // The closing slash ends a word: "/km/h/" closes at its last slash, "/GmbH/, /GesmbH/"
    // are two.
    if (i + 1 == size || text[i + 1] == ' ' || text[i + 1] == ';' || text[i + 1] == ',') {
      // In "/km/h/" the slash at 3 is followed by 'h' and passed over; the one at 5 ends the text,
      // giving 6.
      return i + 1;
    }
  }
  return std::string_view::npos;
}

std::size_t NextSplitCandidate(std::string_view text, char key, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == key || c == '{' || c == '[' || c == '(' || c == '<' || c == '/') return i;
  }
  return std::string_view::npos;
}

std::vector<std::string_view> SplitOutsideBrackets(std::string_view text,
                                                   std::string_view separator) {
  std::vector<std::string_view> parts;
  ForEachPartOutsideBrackets(text, separator,
                             [&](std::string_view part) { parts.push_back(part); });
  return parts;
}

void SplitTerm(std::string_view term, std::vector<TermPiece>& pieces) {
  pieces.clear();
  std::size_t text_start = 0;
  auto flush_text = [&](std::size_t end) {
    if (end > text_start)
      pieces.push_back({PieceKind::kText, term.substr(text_start, end - text_start)});
  };
  std::size_t i = 0;
  while (i < term.size()) {
    std::size_t end = std::string_view::npos;
    PieceKind kind = PieceKind::kText;
    if (CloserFor(term[i]) != 0) {
      const std::size_t close = ClosingBracket(term, i);
      if (close != std::string_view::npos) {
        end = close + 1;
        kind = KindFor(term[i]);
      }
    } else if (term[i] == '/') {
      end = AbbreviationEnd(term, i);
      kind = PieceKind::kAbbreviation;
    }
    if (end == std::string_view::npos) {
      // text_start stays put, so an unmatched opener joins the text around it.
      ++i;
      continue;
    }
    // "Haus {n}" gives the text "Haus ", space included, then "{n}"; joined in order, the pieces
    // give the term back.
    flush_text(i);
    pieces.push_back({kind, term.substr(i, end - i)});
    i = text_start = end;
  }
  flush_text(term.size());
}

std::vector<TermPiece> SplitTerm(std::string_view term) {
  std::vector<TermPiece> pieces;
  SplitTerm(term, pieces);
  return pieces;
}

}  // namespace zelvora::compiler
