#include "compiler/verb_reach.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "compiler/ding_line.h"
#include "compiler/term_pieces.h"

namespace zelvora::compiler {

namespace {

// The objects and reflexive pronouns of the word list. They also come in parentheses, when
// the verb may go without ("(jdm.) etw. geben"), and joined by slashes ("jdn./etw.").
constexpr std::array<std::string_view, 6> kGermanObjects = {"etw.", "jdn.", "jdm.",
                                                            "jds.", "jd.",  "sich"};

// Prepositions that come with an object before a German verb: "auf etw. verzichten".
constexpr std::array<std::string_view, 30> kGermanPrepositions = {"an",
                                                                  "auf",
                                                                  "aus",
                                                                  "bei",
                                                                  "durch",
                                                                  "f\xFCr",
                                                                  "gegen",
                                                                  "hinter",
                                                                  "in",
                                                                  "mit",
                                                                  "nach",
                                                                  "neben",
                                                                  "\xFC"
                                                                  "ber",
                                                                  "um",
                                                                  "unter",
                                                                  "von",
                                                                  "vor",
                                                                  "wegen",
                                                                  "zu",
                                                                  "zwischen",
                                                                  "am",
                                                                  "ans",
                                                                  "aufs",
                                                                  "beim",
                                                                  "im",
                                                                  "ins",
                                                                  "vom",
                                                                  "zum",
                                                                  "zur",
                                                                  "gegen\xFC"
                                                                  "ber"};

constexpr std::array<std::string_view, 16> kEnglishObjects = {
    "sth.",   "sb.",   "sb./sth.", "sth./sb.", "oneself", "one\x92s", "sb.\x92s",
    "(sth.)", "(sb.)", "yourself", "himself",  "herself", "itself",   "sb./sth./oneself",
    "one's",  "sb's"};

// The particles and prepositions of English phrasal verbs: "to give up", "to look at sb.".
constexpr std::array<std::string_view, 24> kEnglishParticles = {
    "up",    "down",  "out",    "off",  "on",  "in",   "away", "back",
    "over",  "about", "around", "at",   "for", "with", "into", "through",
    "after", "along", "by",     "from", "of",  "to",   "upon", "forward"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsGermanObject(std::string_view word) {
  if (word.size() > 2 && word.front() == '(' && word.back() == ')') {
    word = word.substr(1, word.size() - 2);
  }
  while (true) {
    const std::size_t slash = word.find('/');
    if (!IsOneOf(word.substr(0, slash), kGermanObjects)) return false;
    if (slash == std::string_view::npos) return true;
    word.remove_prefix(slash + 1);
  }
}

// The first word of `text` and what follows it, split at the first space.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), text.substr(space + 1)};
}

bool IsLowerCaseWord(std::string_view word) {
  if (word.empty() || word.find(' ') != std::string_view::npos) return false;
  const auto first = static_cast<unsigned char>(word.front());
  if (!((first >= 'a' && first <= 'z') || (first >= 0xDF && first != 0xF7))) return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0 || c == '-';
  });
}

}  // namespace

// Whether `words` are a preposition and its object ("mit jdm.", "auf etw.").
bool IsPrepositionalObject(std::string_view words) {
  const auto [preposition, object] = FirstWord(words);
  return IsOneOf(preposition, kGermanPrepositions) && IsGermanObject(object);
}

std::string_view GermanBareVerb(std::string_view headword) {
  std::string_view rest = headword;
  bool dropped = false;
  while (true) {
    const auto [word, after] = FirstWord(rest);
    if (after.empty()) break;
    if (IsGermanObject(word)) {
      rest = after;
      dropped = true;
      continue;
    }
    // A comment before the verb says what it takes ("(mit jdm.) sprechen", "etw. (an einen
    // Ort) werfen"); it goes with the objects.
    if (word.starts_with('(')) {
      const std::size_t close = rest.find(") ");
      if (close == std::string_view::npos) break;
      rest = rest.substr(close + 2);
      dropped = true;
      continue;
    }
    // An object with its preposition: "auf etw. verzichten". A preposition without its object
    // is part of the verb ("an Bord holen").
    const std::size_t end = rest.find(' ', word.size() + 1);
    if (end == std::string_view::npos || !IsPrepositionalObject(rest.substr(0, end))) break;
    rest = rest.substr(end + 1);
    dropped = true;
  }
  return dropped && IsLowerCaseWord(rest) ? rest : std::string_view();
}

std::string_view EnglishBareVerb(std::string_view headword) {
  if (!headword.starts_with("to ")) return {};
  // The verb and at most one particle or preposition, then objects only.
  std::string_view rest = headword.substr(3);
  const auto [verb, after_verb] = FirstWord(rest);
  if (after_verb.empty() || !IsLowerCaseWord(verb)) return {};
  std::size_t kept = 3 + verb.size();
  std::string_view tail = after_verb;
  if (const auto [word, after] = FirstWord(tail); !IsOneOf(word, kEnglishObjects)) {
    if (!IsOneOf(word, kEnglishParticles) || after.empty()) return {};
    kept += 1 + word.size();
    tail = after;
  }
  // Objects, each alone or after a preposition: "sth.", "sth. to sb.", "sb. for sth.".
  while (!tail.empty()) {
    auto [word, after] = FirstWord(tail);
    if (IsOneOf(word, kEnglishParticles) && !after.empty())
      std::tie(word, after) = FirstWord(after);
    if (!IsOneOf(word, kEnglishObjects)) return {};
    tail = after;
  }
  return headword.substr(0, kept);
}

std::string_view WithoutTo(std::string_view verb) {
  if (!verb.starts_with("to ")) return {};
  const std::string_view word = verb.substr(3);
  const auto [first, rest] = FirstWord(word);
  if (!IsLowerCaseWord(first)) return {};
  if (!rest.empty() && !IsOneOf(rest, kEnglishParticles)) return {};
  return word;
}

std::string_view WithoutArticle(std::string_view headword, int side) {
  const auto [article, noun] = FirstWord(headword);
  if (noun.empty() || noun.find(' ') != std::string_view::npos) return {};
  if (side == kEnglishSide)
    return article == "the" && IsLowerCaseWord(noun) ? noun : std::string_view();
  if (article != "der" && article != "die" && article != "das") return {};
  const auto first = static_cast<unsigned char>(noun.front());
  const bool capital = (first >= 'A' && first <= 'Z') || (first >= 0xC0 && first <= 0xDE);
  return capital ? noun : std::string_view();
}

bool IsVerbLabel(std::string_view label) {
  return label == "vt" || label == "vi" || label == "vr" || label == "v";
}

bool IsLabelledVerb(std::string_view term) {
  return AnyBracedLabel(term, IsVerbLabel);
}

}  // namespace zelvora::compiler
