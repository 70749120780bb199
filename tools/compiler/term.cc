#include "compiler/term.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelvora::compiler {

namespace {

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

// The token strings of grammar labels, without a leading space.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kGrammarTokens = {{
    {"f", "[f.]"},
    {"m", "[m.]"},
    {"n", "[n.]"},
    {"pl", "[Pl.]"},
    {"sg", "[Sg.]"},
    {"vt", "[v/t.]"},
    {"vi", "[v/i.]"},
    {"adj", "[Adj.]"},
    {"adv", "[Adv.]"},
    {"prp", "[Pr\xE4p.]"},
    {"conj", "[Konj.]"},
    {"pron", "[Pron.]"},
    {"interj", "[Interj.]"},
    {"+Dat.", "[Dat.]"},
    {"+Akk.", "[Akk.]"},
    {"+Gen.", "[Gen.]"},
}};

std::optional<std::string_view> GrammarToken(std::string_view part) {
  for (const auto& [label, token] : kGrammarTokens) {
    if (label == part) return token;
  }
  return std::nullopt;
}

void TrimTrailingSpaces(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Appends `piece`, with one space between it and what came before.
void AppendSpaced(std::string& out, std::string_view piece) {
  TrimTrailingSpaces(out);
  if (!out.empty()) out.push_back(' ');
  out += piece;
}

// Collapses runs of spaces into one and trims both ends, in place.
void CollapseSpaces(std::string& s) {
  std::size_t kept = 0;
  for (char c : s) {
    if (c == ' ' && (kept == 0 || s[kept - 1] == ' ')) continue;
    s[kept++] = c;
  }
  s.resize(kept);
  TrimTrailingSpaces(s);
}

// The rendered form of one grammar piece ("{f}"), with its leading space.
std::string GrammarPieceText(std::string_view piece) {
  if (auto text = GrammarLabelText(piece.substr(1, piece.size() - 2))) return *text;
  std::string verbatim(1, ' ');
  verbatim += piece;
  return verbatim;
}

// Index of the first comment after which only annotations follow, or pieces.size().
std::size_t TrailingCommentsStart(const std::vector<TermPiece>& pieces) {
  std::size_t start = pieces.size();
  for (std::size_t i = pieces.size(); i-- > 0;) {
    const TermPiece& p = pieces[i];
    if (p.kind == PieceKind::kText) {
      if (!TrimSpaces(p.text).empty()) break;
    } else if (p.kind == PieceKind::kComment) {
      start = i;
    }
  }
  return start;
}

// The text pieces and the comments before `trailing`, spaces collapsed. A comma that listed
// removed annotations goes with them: "Haftung /GmbH/, /GesmbH/ [�s.]" is "Haftung",
// "concrete /AAC/, cellular concrete" is "concrete, cellular concrete".
void WordsOf(const std::vector<TermPiece>& pieces, std::size_t trailing, std::string& out) {
  out.clear();
  bool after_annotation = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const TermPiece& p = pieces[i];
    if (p.kind == PieceKind::kText || (p.kind == PieceKind::kComment && i < trailing)) {
      std::string_view text = p.text;
      if (after_annotation && p.kind == PieceKind::kText && TrimSpaces(text).starts_with(',')) {
        text.remove_prefix(text.find(',') + 1);
        TrimTrailingSpaces(out);
        if (!out.empty() && !TrimSpaces(text).empty()) out.push_back(',');
      }
      out += text;
      after_annotation = false;
    } else {
      out.push_back(' ');  // "Haus {n} ohne" keeps the words apart
      after_annotation = true;
    }
  }
  CollapseSpaces(out);
}

}  // namespace

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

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

namespace {

void SplitTermInto(std::string_view term, std::vector<TermPiece>& pieces) {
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
      ++i;
      continue;
    }
    flush_text(i);
    pieces.push_back({kind, term.substr(i, end - i)});
    i = text_start = end;
  }
  flush_text(term.size());
}

}  // namespace

std::vector<TermPiece> SplitTerm(std::string_view term) {
  std::vector<TermPiece> pieces;
  SplitTermInto(term, pieces);
  return pieces;
}

std::optional<std::string> GrammarLabelText(std::string_view content) {
  std::string out;
  std::size_t pos = 0;
  char separator_before = ';';
  while (true) {
    const std::size_t end = content.find_first_of(",;", pos);
    const std::string_view part = TrimSpaces(
        content.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    const auto token = GrammarToken(part);
    if (!token) return std::nullopt;
    // "m,f" reads "[m.]/[f.]"; "prp; +Dat." reads "[Präp.] [Dat.]".
    out += separator_before == ',' ? "/" : " ";
    out += *token;
    if (end == std::string_view::npos) break;
    separator_before = content[end];
    pos = end + 1;
  }
  return out;
}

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

// Quotation marks are not part of the word looked up: a quoted term ("All my little
// ducklings", „Betriebsfahrt“) or a quoted part ("on"-switch) is listed under its words, and
// the translation text keeps the quotes. Double marks are dropped when they pair up, each
// opening mark followed by a closing one; marks that do not pair up are dropped only around
// the whole term; a lone mark (12", the inch) stays.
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

void BareHeadwordOf(const std::vector<TermPiece>& pieces, std::string& out) {
  WordsOf(pieces, TrailingCommentsStart(pieces), out);
  // A term that is all comment, "(Gebäude)", keeps it rather than vanish.
  if (out.empty()) WordsOf(pieces, pieces.size(), out);
  DropQuotationMarks(out);
}

void AnnotationsOf(const std::vector<TermPiece>& pieces, std::string& out) {
  const std::size_t trailing = TrailingCommentsStart(pieces);
  out.clear();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const TermPiece& p = pieces[i];
    switch (p.kind) {
      case PieceKind::kText:
      case PieceKind::kHidden:
        break;
      case PieceKind::kComment:
        if (i >= trailing) AppendSpaced(out, p.text);
        break;
      case PieceKind::kGrammar:
        AppendSpaced(out, TrimSpaces(GrammarPieceText(p.text)));
        break;
      case PieceKind::kDomain:
      case PieceKind::kAbbreviation:
        AppendSpaced(out, p.text);
        break;
    }
  }
}

void RenderedOf(const std::vector<TermPiece>& pieces, std::string& out) {
  out.clear();
  for (const TermPiece& p : pieces) {
    switch (p.kind) {
      case PieceKind::kHidden:
        break;
      case PieceKind::kGrammar:
        // The label's text brings its own leading space.
        TrimTrailingSpaces(out);
        out += GrammarPieceText(p.text);
        break;
      default:
        out += p.text;
        break;
    }
  }
  CollapseSpaces(out);
}

// The pieces of the term being analysed, kept per thread so that a term costs no list.
std::vector<TermPiece>& PiecesOf(std::string_view term) {
  thread_local std::vector<TermPiece> pieces;
  SplitTermInto(term, pieces);
  return pieces;
}

}  // namespace

std::string BareHeadword(std::string_view term) {
  std::string out;
  BareHeadwordOf(PiecesOf(term), out);
  return out;
}
std::string RenderAnnotations(std::string_view term) {
  std::string out;
  AnnotationsOf(PiecesOf(term), out);
  return out;
}
std::string RenderTerm(std::string_view term) {
  std::string out;
  RenderTerm(term, out);
  return out;
}
void RenderTerm(std::string_view term, std::string& out) {
  RenderedOf(PiecesOf(term), out);
}

AnalysedTerm AnalyseTerm(std::string_view term) {
  AnalysedTerm out;
  AnalyseTerm(term, out);
  return out;
}
void AnalyseTerm(std::string_view term, AnalysedTerm& out) {
  const std::vector<TermPiece>& pieces = PiecesOf(term);
  BareHeadwordOf(pieces, out.headword);
  AnnotationsOf(pieces, out.annotations);
  RenderedOf(pieces, out.rendered);
}

}  // namespace zelvora::compiler
