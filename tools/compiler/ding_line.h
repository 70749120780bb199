// One line of the Ding word list, "German part :: English part", split into senses (" | ")
// and the synonyms of each sense ("; "). Separators inside brackets and abbreviations
// ("/o.; od./") do not split.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace zelvora::compiler {

inline constexpr int kGermanSide = 0;
inline constexpr int kEnglishSide = 1;

// The synonyms of one sense, trimmed, empty ones left out.
using Sense = std::vector<std::string_view>;

struct DingLine {
  // sides[kGermanSide][i] and sides[kEnglishSide][i] are the two halves of sense i.
  std::array<std::vector<Sense>, 2> sides;
};

// Splits a Windows-1252 line; the views point into `line`. Raises std::invalid_argument with
// the problem (no " :: ", senses that do not pair up).
DingLine ParseDingLine(std::string_view line);

// The same into `out`, reusing its lists where it can.
void ParseDingLine(std::string_view line, DingLine& out);

}  // namespace zelvora::compiler
