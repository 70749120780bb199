/*
 * Cuts one line first into its two sides, then each side into senses and each sense into synonyms.
 * The sense counts are compared only after both sides are split, since the halves pair up by index
 * alone.
 */
#include "compiler/ding_line.h"

#include <stdexcept>
#include <string>

#include "compiler/term.h"

namespace zelvora::compiler {

namespace {

// Overwrites `senses` in place, so that inner lists from an earlier line keep their storage;
// `count` tells how many are current.
void SplitSenses(std::string_view side, std::vector<Sense>& senses) {
  std::size_t count = 0;
  ForEachPartOutsideBrackets(side, " | ", [&](std::string_view sense) {
    if (count == senses.size()) senses.emplace_back();
    Sense& synonyms = senses[count++];
    synonyms.clear();
    ForEachPartOutsideBrackets(sense, "; ", [&](std::string_view synonym) {
      synonym = TrimSpaces(synonym);
      // A trailing ";" without its space ends the last synonym of some senses.
      if (synonym.ends_with(';')) synonym = TrimSpaces(synonym.substr(0, synonym.size() - 1));
      // A sense left without synonyms still keeps its place: "a | ; | b" gives three senses, the
      // middle one empty.
      if (!synonym.empty()) synonyms.push_back(synonym);
    });
  });
  // Drops senses left over from a longer earlier line, which would upset the pairing check.
  senses.resize(count);
}

}  // namespace

DingLine ParseDingLine(std::string_view line) {
  DingLine out;
  ParseDingLine(line, out);
  return out;
}

void ParseDingLine(std::string_view line, DingLine& out) {
  std::string_view sides[2];
  std::size_t side_count = 0;
  ForEachPartOutsideBrackets(line, " :: ", [&](std::string_view side) {
    // Further parts are counted but not stored, as `sides` has room for two.
    if (side_count < 2) sides[side_count] = side;
    ++side_count;
  });
  // A bracket that wrongly spans the two sides, "(der Nachkriegszeit :: 1950er ...)", hides
  // the only " :: " of the line; it still divides the sides.
  if (const std::size_t at = line.find(" :: ");
      side_count == 1 && at != std::string_view::npos &&
      line.find(" :: ", at + 1) == std::string_view::npos) {
    sides[0] = line.substr(0, at);
    sides[1] = line.substr(at + 4);
    side_count = 2;
  }
  if (side_count != 2) {
    throw std::invalid_argument(side_count < 2 ? "no \" :: \" between German and English"
                                               : "more than one \" :: \"");
  }
  SplitSenses(sides[0], out.sides[kGermanSide]);
  SplitSenses(sides[1], out.sides[kEnglishSide]);
  const std::size_t german = out.sides[kGermanSide].size();
  const std::size_t english = out.sides[kEnglishSide].size();
  // When this throws, `out` already holds the unpaired senses; the throw above leaves it
  // untouched.
  if (german != english) {
    throw std::invalid_argument(std::to_string(german) + " German senses but " +
                                std::to_string(english) + " English senses");
  }
}

}  // namespace zelvora::compiler
