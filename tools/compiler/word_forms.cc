#include "compiler/word_forms.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "compiler/ding_line.h"
#include "compiler/inflected_forms.h"
#include "compiler/source_error.h"
#include "compiler/source_lines.h"
#include "compiler/spaces.h"
#include "compiler/term.h"
#include "compiler/term_pieces.h"
#include "dictionary/text_encoding.h"

namespace zelvora::compiler {

namespace {

// The words that stand for a verb's object or reflexive pronoun in a Ding headword.
constexpr std::array<std::string_view, 14> kGermanPlaceholders = {
    "sich",      "(sich)",    "etw.",      "jdn.",      "jdm.",      "jds.", "jdn./etw.",
    "jdm./etw.", "etw./jdn.", "etw./jdm.", "sich/etw.", "sich/jdn.", "mich", "dich"};
constexpr std::array<std::string_view, 10> kEnglishPlaceholders = {
    "sth.",      "sb.",   "sb./sth.", "sth./sb.", "oneself",
    "(oneself)", "one's", "sb.'s",    "(sth.)",   "(sb.)"};
// The particles and prepositions of English phrasal and prepositional verbs.
constexpr std::array<std::string_view, 19> kEnglishParticles = {
    "to", "for", "from", "with", "on",   "in",    "at", "of",   "about", "into",
    "up", "out", "off",  "down", "over", "after", "by", "away", "back"};
// Prefixes that are always separable: a compound verb of one takes "zu" after it
// ("loszusagen"). Not "durch", "um", "über", "unter": "umfahren" has both kinds.
constexpr std::array<std::string_view, 34> kSeparablePrefixes = {
    "ab",     "an",     "auf",    "aus",    "bei",    "dar",    "ein",     "empor", "fest",
    "fort",   "her",    "herab",  "heran",  "herauf", "heraus", "herein",  "herum", "herunter",
    "hin",    "hinaus", "hinein", "los",    "mit",    "nach",   "nieder",  "vor",   "voran",
    "voraus", "vorbei", "weg",    "weiter", "zu",     "zurück", "zusammen"};

// The shortest last part of a compound whose forms stand for the compound's.
constexpr std::size_t kShortestPart = 3;

// Letter case in Windows-1252: a-z and à-þ (but ÷) are the small letters of A-Z and À-Þ.
bool IsUpper(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
}
char ToUpper(char c) {
  const auto u = static_cast<unsigned char>(c);
  const bool small = (u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7);
  return small ? static_cast<char>(u - 0x20) : c;
}
char ToLower(char c) {
  return IsUpper(c) ? static_cast<char>(static_cast<unsigned char>(c) + 0x20) : c;
}

// A word of letters only: no punctuation, no digits.
bool IsLetters(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return IsUpper(c) || IsUpper(ToUpper(c)) || c == '\xDF' || c == '\xFF';
  });
}

// A pair of texts as one number, for the sets of pairs seen: a 64-bit hash, whose collisions
// are too rare among a few million pairs to matter.
std::uint64_t PairKey(std::string_view a, std::string_view b) {
  const std::uint64_t h = std::hash<std::string_view>{}(a);
  return h ^ (std::hash<std::string_view>{}(b) + 0x9E3779B97F4A7C15u + (h << 6) + (h >> 2));
}

// The part of speech that a de_DE suffix rule inflects.
FormPart GermanFormPart(char flag) {
  constexpr std::string_view kVerbFlags = "DIOWXYZ";
  constexpr std::string_view kOtherFlags = "ACNPQRSTpq";
  if (kVerbFlags.find(flag) != std::string_view::npos) return FormPart::kVerb;
  if (kOtherFlags.find(flag) != std::string_view::npos) return FormPart::kNotVerb;
  return FormPart::kAny;
}

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    if (space != 0) words.push_back(text.substr(0, space));
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
  return words;
}

// The contents of a term's grammar labels: "m", "vt", "prp; +Dat.".
std::vector<std::string_view> LabelsOf(std::string_view term) {
  std::vector<std::string_view> labels;
  for (std::size_t open = term.find('{'); open != std::string_view::npos;
       open = term.find('{', open + 1)) {
    const std::size_t close = ClosingBracket(term, open);
    if (close == std::string_view::npos) break;
    labels.push_back(TrimSpaces(term.substr(open + 1, close - open - 1)));
  }
  return labels;
}

// Whether one of a term's labels holds `token` among its parts (parted by ";", "," and
// spaces).
bool HasLabelToken(std::string_view term, std::initializer_list<std::string_view> tokens) {
  for (std::string_view label : LabelsOf(term)) {
    std::size_t i = 0;
    while (i < label.size()) {
      const std::size_t end = label.find_first_of(";, /", i);
      const std::string_view part = label.substr(i, end - i);
      for (std::string_view token : tokens) {
        if (part == token) return true;
      }
      if (end == std::string_view::npos) break;
      i = end + 1;
    }
  }
  return false;
}

bool IsNounTerm(std::string_view term) {
  return HasLabelToken(term, {"m", "f", "n"}) && !HasLabelToken(term, {"pl"});
}
bool IsVerbTerm(std::string_view term) {
  return HasLabelToken(term, {"vt", "vi", "vr", "v"});
}
bool IsPluralTerm(std::string_view term) {
  return HasLabelToken(term, {"pl"});
}

bool IsVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}
bool IsConsonant(char c) {
  return c >= 'a' && c <= 'z' && !IsVowel(c);
}

// A word that ends in one vowel between consonants, whose last letter may double before a
// suffix: "flip" → "flipped".
bool MayDouble(std::string_view w) {
  if (w.size() < 3) return false;
  const char last = w[w.size() - 1];
  return IsConsonant(last) && last != 'w' && last != 'x' && last != 'y' &&
         IsVowel(w[w.size() - 2]) && IsConsonant(w[w.size() - 3]);
}

bool EndsInConsonantY(std::string_view w) {
  return w.size() >= 2 && w.back() == 'y' && IsConsonant(w[w.size() - 2]);
}

// -s or -es, as plurals and third persons take it.
void AppendSForms(std::string_view w, std::vector<std::string>& out) {
  const std::string s(w);
  if (w.ends_with("s") || w.ends_with("x") || w.ends_with("z") || w.ends_with("ch") ||
      w.ends_with("sh")) {
    out.push_back(s + "es");
  } else if (EndsInConsonantY(w)) {
    out.push_back(s.substr(0, s.size() - 1) + "ies");
  } else if (w.ends_with("o")) {
    out.push_back(s + "s");
    out.push_back(s + "es");
  } else {
    out.push_back(s + "s");
  }
}

// A suffix that begins with a vowel ("ed", "ing", "er", "est"): a final "e" drops, a final
// consonant after one vowel may double, a "y" after a consonant turns "i" (not before "ing").
void AppendVowelSuffix(std::string_view w, std::string_view suffix, std::vector<std::string>& out) {
  const std::string s(w);
  const bool ing = suffix == "ing";
  if (w.ends_with("ie") && ing) {
    out.push_back(s.substr(0, s.size() - 2) + "ying");
  } else if (w.ends_with("e")) {
    const bool keep_e = ing && (w.ends_with("ee") || w.ends_with("oe") || w.ends_with("ye"));
    out.push_back((keep_e ? s : s.substr(0, s.size() - 1)) + std::string(suffix));
  } else if (EndsInConsonantY(w) && !ing) {
    out.push_back(s.substr(0, s.size() - 1) + "i" + std::string(suffix));
  } else {
    out.push_back(s + std::string(suffix));
    if (MayDouble(w)) out.push_back(s + w.back() + std::string(suffix));
  }
}

// A word whose forms are to be made: the headword they lead to and the word they are made of
// ("sich erholen" and "erholen"; "Haus" and "Häuser", whose forms are Haus's too).
struct Request {
  std::string word;  // the headword the forms lead to
  std::string stem;  // what the forms are made from
  enum Kind : std::uint8_t { kGermanStem, kGermanVerb, kEnglishNoun, kEnglishVerb, kEnglishAdj };
  Kind kind;
};

// Reads the Ding lines one by one, noting the side's headwords, the forms that the lines spell
// out and the words to inflect; Result then makes the forms.
class FormFinder {
 public:
  // Room for about `headwords` headwords, sparing the sets' rehashes on the whole list.
  FormFinder(int side, const FormResources& resources, std::size_t headwords)
      : side_(side), r_(resources) {
    headwords_.reserve(headwords);
    asked_.reserve(headwords);
    requests_.reserve(headwords);
    listed_.reserve(4 * headwords);
  }

  void Line(const DingLine& line) {
    const std::vector<Sense>& senses = line.sides[side_];
    const std::vector<Sense>& partner = line.sides[1 - side_];
    std::vector<std::string> main_words;
    bool main_is_verb = false;
    std::vector<std::string> in_line;  // the one-word headwords and person forms of the line
    bool own_word_seen = false;
    for (std::size_t k = 0; k < senses.size(); ++k) {
      if (k > 0) {
        for (const auto& side : line.sides) {
          for (std::string_view term : side[k]) own_word_seen |= NamesAWordOfItsOwn(term);
        }
      }
      // A label after the last synonym is the sense's: "sicherstellen; gewährleisten {vt}".
      bool verb_sense = false;
      for (std::string_view term : senses[k]) verb_sense |= IsVerbTerm(term);
      for (std::size_t j = 0; j < senses[k].size(); ++j) {
        const std::string_view term = senses[k][j];
        AnalyseTerm(term, t_);
        const std::string& h = t_.headword;
        if (h.empty()) continue;
        headwords_.insert(h);
        const std::size_t person = FormAfterPronouns(h, side_);
        const std::string_view person_form = person == std::string_view::npos
                                                 ? std::string_view()
                                                 : std::string_view(h).substr(person);
        if (IsOneWord(h)) in_line.push_back(h);
        if (!person_form.empty()) in_line.emplace_back(person_form);
        if (side_ == kGermanSide) {
          GermanTerm(term, verb_sense, h, k, j, main_words, main_is_verb, person_form,
                     own_word_seen);
        } else {
          EnglishTerm(term, h, k < partner.size() ? partner[k] : Sense());
        }
        if (k == 0) {
          main_words.push_back(h);
          main_is_verb |= verb_sense || h.starts_with("to ");
        }
      }
    }
    for (const std::string& w : main_words) {
      for (const std::string& f : in_line) listed_.insert(PairKey(f, w));
    }
  }

  std::vector<WordForm> Result() {
    std::vector<WordForm> out;
    std::unordered_set<std::uint64_t> given;
    given.reserve(2 * requests_.size());
    out.reserve(2 * requests_.size());
    for (WordForm& f : joined_) {
      f.word = Lead(f.word);
      if (headwords_.contains(f.form) || !given.insert(PairKey(f.form, f.word)).second) continue;
      out.push_back(std::move(f));
    }
    std::vector<std::string> forms;
    std::vector<FormPart> parts;
    for (Request& q : requests_) {
      q.word = Lead(q.word);
      forms.clear();
      parts.clear();
      MakeForms(q, forms, parts);
      // A verb is typed without its "to" or its object: "provide" leads to "to provide",
      // "erinnern" to "sich erinnern".
      if (q.kind == Request::kEnglishVerb || (q.kind == Request::kGermanVerb && q.word != q.stem)) {
        forms.push_back(q.stem);
        parts.resize(forms.size(), FormPart::kVerb);
      }
      for (std::size_t i = 0; i < forms.size(); ++i) {
        std::string& f = forms[i];
        if (f == q.word || listed_.contains(PairKey(f, q.word))) continue;
        if (!given.insert(PairKey(f, q.word)).second) continue;
        out.push_back(WordForm{std::move(f), q.word, i < parts.size() ? parts[i] : FormPart::kAny});
      }
    }
    return out;
  }

 private:
  // The headword that the forms of `word` lead to: a verb with its object leads to the bare
  // verb where Ding has an entry of it ("zu etw. anregen" to "anregen").
  std::string Lead(const std::string& word) const {
    if (IsOneWord(word)) return word;
    const std::string_view verb = InflectedVerb(word, side_);
    if (verb.empty()) return word;
    std::string bare = side_ == kEnglishSide ? "to " + std::string(verb) : std::string(verb);
    return headwords_.contains(bare) ? bare : word;
  }

  void Ask(std::string_view word, std::string_view stem, Request::Kind kind) {
    if (!asked_.insert(PairKey(word, stem)).second) return;
    requests_.push_back(Request{std::string(word), std::string(stem), kind});
  }

  void GermanTerm(std::string_view term, bool verb, const std::string& h, std::size_t k,
                  std::size_t j, const std::vector<std::string>& main_words, bool main_is_verb,
                  std::string_view person_form, bool own_word_seen) {
    // A word is a term of the first sense or one labelled as a word; the other terms of a line
    // are its forms ("Häuser {pl}", "gesehen") or its examples.
    const bool word = (k == 0 && !IsPluralTerm(term)) || NamesAWordOfItsOwn(term);
    if (word && IsOneWord(h)) {
      Ask(h, h, verb ? Request::kGermanVerb : Request::kGermanStem);
    } else if (word && verb) {
      if (const std::string_view verb = InflectedVerb(h, side_); !verb.empty()) {
        Ask(h, verb, Request::kGermanVerb);
      }
    }
    // The forms that the line spells out inflect further: "Häuser {pl}" gives "Häusern",
    // the participle "angeregt" gives "angeregte", "ging" gives "gingen".
    if (k == 0 || main_words.empty() || own_word_seen) return;
    const std::string& base = main_words[std::min(j, main_words.size() - 1)];
    if (main_is_verb) {
      // A separable verb's split form, joined as a subordinate clause has it: "gibt an" →
      // "angibt".
      const std::string_view infinitive = IsOneWord(base) ? base : InflectedVerb(base, side_);
      const std::vector<std::string_view> words = Words(h);
      if (words.size() >= 2 && words.size() <= 3 && words.back().size() >= 2 &&
          infinitive.starts_with(words.back()) && IsLetters(words[words.size() - 2])) {
        joined_.push_back(WordForm{std::string(words.back()) + std::string(words[words.size() - 2]),
                                   base, FormPart::kVerb});
      }
    }
    if (!person_form.empty()) {
      if (main_is_verb) Ask(base, person_form, Request::kGermanStem);
    } else if (IsOneWord(h) &&
               (IsPluralTerm(term) || (main_is_verb && k <= 2 && LabelsOf(term).empty()))) {
      Ask(base, h, Request::kGermanStem);
    }
  }

  void EnglishTerm(std::string_view term, const std::string& h, const Sense& partner) {
    if (h.starts_with("to ")) {
      const std::string_view verb = InflectedVerb(h, side_);
      if (verb.empty()) return;
      std::vector<std::string_view> irregular;
      IrregularVerbForms(term, irregular);
      if (!irregular.empty()) irregular_past_.insert(std::string(verb));
      Ask(h, verb, Request::kEnglishVerb);
      return;
    }
    bool noun = false;
    bool adjective = false;
    for (std::string_view other : partner) {
      noun |= IsNounTerm(other);
      adjective |= HasLabelToken(other, {"adj"});
    }
    if (noun && Words(h).size() <= 3) Ask(h, h, Request::kEnglishNoun);
    if (adjective && IsOneWord(h)) Ask(h, h, Request::kEnglishAdj);
  }

  void MakeForms(const Request& q, std::vector<std::string>& forms,
                 std::vector<FormPart>& parts) const {
    switch (q.kind) {
      case Request::kGermanStem:
      case Request::kGermanVerb:
        GermanForms(q.stem, q.kind == Request::kGermanVerb, forms, parts);
        return;
      case Request::kEnglishNoun:
        English(q.stem, EnglishPart::kNoun, forms);
        return;
      case Request::kEnglishVerb:
        English(q.stem, EnglishPart::kVerb, forms);
        return;
      case Request::kEnglishAdj:
        English(q.stem, EnglishPart::kAdjective, forms);
        return;
    }
  }

  void English(const std::string& stem, EnglishPart part, std::vector<std::string>& forms) const {
    if (r_.english_from == EnglishForms::kHunspell) {
      if (r_.english && IsOneWord(stem)) forms = r_.english->FormsOf(stem);
      return;
    }
    forms = EnglishRegularForms(stem, part, irregular_past_.contains(stem), r_.english_words);
    // The irregular forms that WordNet lists and a word list knows: "mice", "went".
    const auto& irregular = r_.english_irregular[static_cast<int>(part)];
    if (const auto it = irregular.find(stem); it != irregular.end()) {
      for (const std::string& form : it->second) {
        if (r_.english_words.contains(form) &&
            std::find(forms.begin(), forms.end(), form) == forms.end()) {
          forms.push_back(form);
        }
      }
    }
  }

  // The forms of a German word from hunspell-de-de; for a compound that it does not list,
  // those of its last part: "Augenblick" inflects as "Blick", "lossagen" as "sagen".
  void GermanForms(const std::string& word, bool verb, std::vector<std::string>& forms,
                   std::vector<FormPart>& parts) const {
    if (!r_.german) return;
    bool compound = false;
    std::string flags;
    if (r_.german->Lists(word)) {
      forms = r_.german->FormsOf(word, &flags);
    } else {
      compound = CompoundForms(word, forms, flags);
    }
    for (const char flag : flags) parts.push_back(GermanFormPart(flag));
    parts.resize(forms.size(), FormPart::kAny);
    if (verb) ZuInfinitive(word, compound, forms);
    parts.resize(forms.size(), FormPart::kVerb);
  }

  bool CompoundForms(const std::string& word, std::vector<std::string>& forms,
                     std::string& flags) const {
    const bool noun = IsUpper(word.front());
    for (std::size_t head = 2; head + kShortestPart <= word.size(); ++head) {
      std::string part = word.substr(head);
      if (noun) part.front() = ToUpper(part.front());
      if (!r_.german->Lists(part)) continue;
      const std::string_view front = std::string_view(word).substr(0, head);
      std::string part_flags;
      std::vector<std::string> part_forms = r_.german->FormsOf(part, &part_flags);
      for (std::size_t i = 0; i < part_forms.size(); ++i) {
        std::string& f = part_forms[i];
        // A noun's part gives its noun forms only ("Blicke", not "blicke").
        if (noun != IsUpper(f.front())) continue;
        if (noun) f.front() = ToLower(f.front());  // "Äpfel" in "Holzäpfel"
        forms.push_back(std::string(front) + f);
        flags.push_back(part_flags[i]);
      }
      return true;
    }
    return false;
  }

  // "einbüßen" → "einzubüßen": "zu" after a separable prefix, where the German word list has
  // the word so made; for a compound verb that hunspell does not list, after a prefix that is
  // always separable.
  void ZuInfinitive(std::string_view verb, bool compound, std::vector<std::string>& forms) const {
    for (std::size_t at = 2; at + 4 <= verb.size(); ++at) {
      std::string zu = std::string(verb.substr(0, at)) + "zu" + std::string(verb.substr(at));
      const std::string_view prefix = verb.substr(0, at);
      if (r_.german_words.contains(zu) || (compound && IsOneOf(prefix, kSeparablePrefixes))) {
        forms.push_back(std::move(zu));
      }
    }
  }

  const int side_;
  const FormResources& r_;
  AnalysedTerm t_;
  std::vector<Request> requests_;
  std::unordered_set<std::uint64_t> asked_;
  std::unordered_set<std::string> headwords_;
  std::unordered_set<std::uint64_t> listed_;  // the pairs of form and word that Ding spells out
  std::unordered_set<std::string> irregular_past_;  // English verbs with irregular forms
  std::vector<WordForm> joined_;                    // separable verbs' forms, joined
};

bool IsUtf8WordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80 || c == '\'';
}

// Sets each form's uses: its occurrences as a word in side `from` of the source.
void CountUses(std::string_view utf8_source, int from, std::vector<WordForm>& forms) {
  std::unordered_map<std::string, std::uint32_t> uses;
  uses.reserve(forms.size());
  for (const WordForm& f : forms) uses.emplace(Cp1252ToUtf8(f.form), 0);
  std::string word;
  while (!utf8_source.empty()) {
    const std::size_t end = utf8_source.find('\n');
    std::string_view line = utf8_source.substr(0, end);
    utf8_source.remove_prefix(end == std::string_view::npos ? utf8_source.size() : end + 1);
    const std::size_t middle = line.find(" :: ");
    if (middle == std::string_view::npos) continue;
    line = from == kGermanSide ? line.substr(0, middle) : line.substr(middle + 4);
    for (std::size_t i = 0; i < line.size();) {
      if (!IsUtf8WordByte(line[i])) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < line.size() && IsUtf8WordByte(line[j])) ++j;
      word.assign(line.substr(i, j - i));
      if (const auto it = uses.find(word); it != uses.end()) ++it->second;
      i = j;
    }
  }
  for (WordForm& f : forms) f.uses = uses[Cp1252ToUtf8(f.form)];
}

}  // namespace

std::string_view InflectedVerb(std::string_view headword, int side) {
  const std::vector<std::string_view> words = Words(headword);
  if (side == kGermanSide) {
    if (words.size() < 2) return {};
    // Everything before the verb is a placeholder, or a preposition before one.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      if (IsOneOf(words[i], kGermanPlaceholders)) continue;
      const bool preposition = i + 2 < words.size() && IsOneOf(words[i + 1], kGermanPlaceholders) &&
                               words[i].size() <= 6 && words[i].front() >= 'a' &&
                               words[i].front() <= 'z';
      if (!preposition) return {};
    }
    return words.back();
  }
  if (words.size() < 2 || words[0] != "to") return {};
  for (std::size_t i = 2; i < words.size(); ++i) {
    if (!IsOneOf(words[i], kEnglishPlaceholders) && !IsOneOf(words[i], kEnglishParticles)) {
      return {};
    }
  }
  return words[1];
}

std::vector<std::string> EnglishRegularForms(std::string_view word, EnglishPart part,
                                             bool irregular_past,
                                             const std::unordered_set<std::string>& words) {
  const std::size_t space = word.rfind(' ');
  const std::string_view front = space == std::string_view::npos ? "" : word.substr(0, space + 1);
  const std::string_view last = word.substr(space == std::string_view::npos ? 0 : space + 1);
  std::vector<std::string> candidates;
  const auto small_letter = [](char c) { return c >= 'a' && c <= 'z'; };
  if (last.empty() || !std::all_of(last.begin(), last.end(), small_letter)) {
    return candidates;
  }
  switch (part) {
    case EnglishPart::kNoun:
      AppendSForms(last, candidates);
      candidates.push_back(std::string(last) + "'s");
      break;
    case EnglishPart::kVerb:
      AppendSForms(last, candidates);
      AppendVowelSuffix(last, "ing", candidates);
      if (!irregular_past) AppendVowelSuffix(last, "ed", candidates);
      break;
    case EnglishPart::kAdjective:
      AppendVowelSuffix(last, "er", candidates);
      AppendVowelSuffix(last, "est", candidates);
      break;
  }
  std::vector<std::string> forms;
  for (const std::string& c : candidates) {
    if (words.contains(c)) forms.push_back(std::string(front) + c);
  }
  return forms;
}

std::vector<WordForm> FormsOfDing(std::string_view utf8_source, const std::string& source_name,
                                  int from, const FormResources& resources, bool count_uses) {
  // The Ding list has about one headword a side for every 50 bytes.
  FormFinder finder(from, resources, utf8_source.size() / 50);
  DingLine line;
  ReplacementCounts replaced;
  ForEachSourceLine(utf8_source, source_name, replaced,
                    [&](std::int64_t number, std::string_view text) {
                      try {
                        ParseDingLine(text, line);
                      } catch (const std::invalid_argument& e) {
                        throw SourceError(source_name, number, e.what());
                      }
                      finder.Line(line);
                    });
  std::vector<WordForm> forms = finder.Result();
  if (count_uses) CountUses(utf8_source, from, forms);
  return forms;
}

}  // namespace zelvora::compiler
