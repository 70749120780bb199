#include "compiler/group_rank.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "compiler/term.h"

namespace zelvora::compiler {

namespace {

// Labels that say where a word is used, not what it means; they narrow no sense. All
// Windows-1252, as the lines are.
constexpr std::array<std::string_view, 22> kRegionLabels = {
    "[Br.]",
    "[Am.]",
    "[eAm.]",
    "[Austr.]",
    "[NZ]",
    "[Can.]",
    "[Sc.]",
    "[Ir.]",
    "[Ind.]",
    "[\xD6s.]",
    "[Schw.]",
    "[Dt.]",
    "[Bayr.]",
    "[BW]",
    "[Lux.]",
    "[S\xFC"
    "ddt.]",
    "[Norddt.]",
    "[Mitteldt.]",
    "[Westdt.]",
    "[Ostdt.]",
    "[Mittelwestdt.]",
    "[Mittelostdt.]",
};

bool IsRegion(std::string_view label) {
  return std::find(kRegionLabels.begin(), kRegionLabels.end(), label) != kRegionLabels.end();
}

// Whether the term carries a subject-field label, or, when `comments` is set, a comment after
// its words.
bool TermIsNarrowed(std::string_view term, bool comments) {
  // Most terms have no brackets at all; they are told apart without taking them apart.
  if (term.find_first_of("[(") == std::string_view::npos) return false;
  const std::vector<TermPiece> pieces = SplitTerm(term);
  bool words_seen = false;
  bool comment_after_words = false;
  for (const TermPiece& piece : pieces) {
    switch (piece.kind) {
      case PieceKind::kDomain:
        if (!IsRegion(piece.text)) return true;
        break;
      case PieceKind::kText:
        if (!TrimSpaces(piece.text).empty()) {
          words_seen = true;
          comment_after_words = false;  // a comment between words is part of the word
        }
        break;
      case PieceKind::kComment:
        if (words_seen) comment_after_words = true;
        break;
      default:
        break;
    }
  }
  return comments && comment_after_words;
}

}  // namespace

std::uint8_t GroupRank(const GroupTraits& traits) {
  // Each class below spans kSpread ranks, so that a class can order its own groups.
  constexpr std::size_t kSpread = 32;
  auto rank = [](std::size_t class_rank, std::size_t within = 0) {
    return static_cast<std::uint8_t>(class_rank * kSpread + within);
  };
  if (traits.see_also) return rank(6);
  // A line that holds only a word with its plural or its forms says little; one with
  // inflected forms and many phrases is the word's central entry, whatever its label.
  if (traits.main_word && traits.examples) {
    if (!traits.narrowed) return rank(0);
    // Central entries whose senses are all narrowed ("fast (act of fasting)", "fast (speed)")
    // have no label to tell the everyday one by; the line that holds more comes first. Plain
    // central entries keep the source order: there a bigger line is as often a rarer sense
    // (the line "Haus {n}; Zuhause {n}", home, holds more than "Haus {n}", house).
    const std::size_t senses = std::min(traits.senses, kSpread - 1);
    return rank(1, kSpread - 1 - senses);
  }
  if (traits.main_word) return rank(traits.narrowed ? 3 : 2);
  return rank(traits.narrowed ? 5 : 4);
}

bool SenseIsNarrowed(const DingLine& line, std::size_t k, int from) {
  for (int side = 0; side < 2; ++side) {
    if (k >= line.sides[side].size()) continue;
    for (std::string_view term : line.sides[side][k]) {
      if (TermIsNarrowed(term, side == from)) return true;
    }
  }
  return false;
}

}  // namespace zelvora::compiler
