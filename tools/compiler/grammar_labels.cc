/*
 * A label is split at commas and semicolons, each part is looked up in a fixed table, and the
 * tokens are joined behind a leading space. One unknown part makes the whole lookup fail, and
 * GrammarPieceText then shows the piece as written, so a label is never half translated.
 */
#include "compiler/grammar_labels.h"

#include <array>
#include <utility>

#include "compiler/spaces.h"

namespace zelvora::compiler {

namespace {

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

}  // namespace

std::optional<std::string> GrammarLabelText(std::string_view content) {
  std::string out;
  std::size_t pos = 0;
  // Starting with ';' gives the first token its leading space.
  char separator_before = ';';
  while (true) {
    const std::size_t end = content.find_first_of(",;", pos);
    const std::string_view part = TrimSpaces(
        content.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    // An empty part matches no label, so "m," is refused as a whole.
    const auto token = GrammarToken(part);
    if (!token) return std::nullopt;
    // "m,f" reads "[m.]/[f.]"; "prp; +Dat." reads "[Präp.] [Dat.]".
    out += separator_before == ',' ? "/" : " ";
    out += *token;
    if (end == std::string_view::npos) break;
    // Kept for the next part: "m,f;pl" gives " [m.]/[f.] [Pl.]".
    separator_before = content[end];
    pos = end + 1;
  }
  return out;
}

// The rendered form of one grammar piece ("{f}"), with its leading space.
std::string GrammarPieceText(std::string_view piece) {
  // The first and last characters are cut off unchecked, so the piece must include both braces; an
  // empty piece would make substr throw.
  if (auto text = GrammarLabelText(piece.substr(1, piece.size() - 2))) return *text;
  std::string verbatim(1, ' ');
  verbatim += piece;
  return verbatim;
}

}  // namespace zelvora::compiler
