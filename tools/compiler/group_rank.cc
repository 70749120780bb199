#include "compiler/group_rank.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// Labels of words that a reader meets in old or poetic texts only.
constexpr std::array<std::string_view, 14> kDatedLabels = {"[poet.]",
                                                           "[poet]",
                                                           "[dated]",
                                                           "[veraltet]",
                                                           "[obs.]",
                                                           "[obs]",
                                                           "[alt]",
                                                           "[archaic]",
                                                           "[veraltend]",
                                                           "[altert\xFCmlich]",
                                                           "[becoming dated]",
                                                           "[slightly dated]",
                                                           "[altert\xFCmelnd]",
                                                           "[formal and dated]"};

bool IsDated(std::string_view label) {
  return std::find(kDatedLabels.begin(), kDatedLabels.end(), label) != kDatedLabels.end();
}

// Adds the labels of one term to `out`; with `comments`, also whether a comment follows its
// words.
void AddLabelsOfTerm(std::string_view term, bool comments, SenseLabels& out) {
  // Most terms have no brackets at all; they are told apart without taking them apart.
  if (term.find_first_of("[(") == std::string_view::npos) return;
  const std::vector<TermPiece> pieces = SplitTerm(term);
  bool words_seen = false;
  bool comment_after_words = false;
  for (const TermPiece& piece : pieces) {
    switch (piece.kind) {
      case PieceKind::kDomain:
        if (IsRegion(piece.text)) {
          ++out.regions;
        } else if (IsDated(piece.text)) {
          out.dated = true;
        } else {
          ++out.labels;
        }
        break;
      case PieceKind::kText:
        if (!TrimSpaces(piece.text).empty()) {
          // A comment between words is part of the headword; a translation qualified before
          // its word ("etw. (akustisch) verstehen" for "hear") is a narrower one.
          if (comment_after_words && !comments) out.comment = true;
          words_seen = true;
          comment_after_words = false;
        }
        break;
      case PieceKind::kComment:
        if (!NamesWhatItTakes(piece.text)) comment_after_words = true;
        break;
      default:
        break;
    }
  }
  out.comment |= comments && comment_after_words;
}

}  // namespace

bool NamesWhatItTakes(std::string_view comment) {
  constexpr std::array<std::string_view, 14> kTakes = {
      "Person", "Sache", "Personen", "Sachen",      "etw.",       "jdn.", "jdm.",
      "jds.",   "sth.",  "sb.",      "of a person", "of a thing", "sich", "oneself"};
  return std::any_of(kTakes.begin(), kTakes.end(),
                     [&](std::string_view w) { return comment.find(w) != std::string_view::npos; });
}

bool NarrowedBefore(std::string_view headword, std::string_view verb) {
  const std::string_view before = headword.substr(0, headword.rfind(verb));
  for (std::size_t open = before.find('('); open != std::string_view::npos;
       open = before.find('(', open + 1)) {
    const std::size_t close = ClosingBracket(before, open);
    if (close == std::string_view::npos) return false;
    if (!NamesWhatItTakes(before.substr(open, close - open + 1))) return true;
  }
  return false;
}

std::uint8_t GroupRank(const GroupTraits& traits) {
  // How much each cue says, in the units of a translation's commonness (the natural logarithm
  // of how often its rarest word is used, word_counts.h): a label is worth about what a
  // translation word used twelve times as often is. The weights were set on tables of
  // everyday words, verbs and forms, and change those tables' figures little either way.
  // Measured inputs rounded to a 32nd first: the logarithms of two systems' libraries may
  // differ in their last bits, and a file compiled on either must rank alike.
  const auto coarse = [](double x) { return std::round(x * 32) / 32; };
  double score = 0.6 * coarse(traits.commonness);
  score -= 0.5 * std::clamp(traits.translation_words - 1, 0, 3);
  score -= 1.5 * std::min(coarse(traits.rarer_use), 5.0);
  if (traits.lists_forms) score += 3;
  if (traits.main_word) score += 1;
  if (traits.examples) score += 2;
  score -= 0.4 * static_cast<double>(std::min<std::size_t>(traits.place, 4));
  // A word's central line, with its forms and many phrases, is labelled for its phrases as
  // often as for its sense ("essen {vi} {vt} [cook.]"); there a label says less.
  const bool central = traits.lists_forms && traits.examples;
  score -= (central ? 0.45 : 1.5) * std::min(traits.labels, 3);
  score -= 0.5 * std::min(traits.regions, 2);
  if (traits.dated) score -= 2.5;
  if (traits.comment) score -= 1;
  // A function word's grammatical sense comes before whatever the cues say, a reference to
  // another headword after the word's own senses. A form of another word goes behind a
  // sense of the word's own that the cues rank alike ("give": "to give" before "you give"),
  // but the cues may still put it first: "ging" is the past of "gehen" before it is the
  // "walked" of a line of its own, and for English how often a word is used as a form counts
  // among its uses ("saw", "found").
  if (traits.grammatical) score += 20;
  if (traits.see_also) score -= 10;
  if (traits.form_only) score -= 2;
  // Three ranks a unit: the cues stay within about 15 units either way.
  const double rank = 128 - 3 * score;
  return static_cast<std::uint8_t>(std::lround(std::clamp(rank, 0.0, 255.0)));
}

SenseLabels LabelsOfSense(const DingLine& line, std::size_t k, int from, std::size_t synonym) {
  SenseLabels labels;
  for (int side = 0; side < 2; ++side) {
    if (k >= line.sides[side].size()) continue;
    const Sense& terms = line.sides[side][k];
    for (std::size_t j = 0; j < terms.size(); ++j) {
      const bool own = side == from ? j == synonym : j == 0;
      if (own) AddLabelsOfTerm(terms[j], side == from, labels);
    }
  }
  return labels;
}

bool SenseIsNarrowed(const DingLine& line, std::size_t k, int from) {
  const SenseLabels labels = LabelsOfSense(line, k, from, 0);
  return labels.labels > 0 || labels.dated || labels.comment;
}

}  // namespace zelvora::compiler
