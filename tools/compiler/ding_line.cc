#include "compiler/ding_line.h"

#include <stdexcept>
#include <string>

#include "compiler/term.h"

namespace zelvora::compiler {

namespace {

std::vector<Sense> SplitSenses(std::string_view side) {
  std::vector<Sense> senses;
  for (std::string_view sense : SplitOutsideBrackets(side, " | ")) {
    Sense synonyms;
    for (std::string_view synonym : SplitOutsideBrackets(sense, "; ")) {
      synonym = TrimSpaces(synonym);
      // A trailing ";" without its space ends the last synonym of some senses.
      if (synonym.ends_with(';')) synonym = TrimSpaces(synonym.substr(0, synonym.size() - 1));
      if (!synonym.empty()) synonyms.push_back(synonym);
    }
    senses.push_back(std::move(synonyms));
  }
  return senses;
}

}  // namespace

DingLine ParseDingLine(std::string_view line) {
  std::vector<std::string_view> sides = SplitOutsideBrackets(line, " :: ");
  // A bracket that wrongly spans the two sides, "(der Nachkriegszeit :: 1950er ...)", hides
  // the only " :: " of the line; it still divides the sides.
  if (const std::size_t at = line.find(" :: ");
      sides.size() == 1 && at != std::string_view::npos &&
      line.find(" :: ", at + 1) == std::string_view::npos) {
    sides = {line.substr(0, at), line.substr(at + 4)};
  }
  if (sides.size() != 2) {
    throw std::invalid_argument(sides.size() < 2 ? "no \" :: \" between German and English"
                                                 : "more than one \" :: \"");
  }
  DingLine out;
  out.sides[kGermanSide] = SplitSenses(sides[0]);
  out.sides[kEnglishSide] = SplitSenses(sides[1]);
  const std::size_t german = out.sides[kGermanSide].size();
  const std::size_t english = out.sides[kEnglishSide].size();
  if (german != english) {
    throw std::invalid_argument(std::to_string(german) + " German senses but " +
                                std::to_string(english) + " English senses");
  }
  return out;
}

}  // namespace zelvora::compiler
