#include "compiler/ding_compiler.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "compiler/ding_line.h"
#include "compiler/function_words.h"
#include "compiler/group_rank.h"
#include "compiler/inflected_forms.h"
#include "compiler/source_error.h"
#include "compiler/term.h"
#include "compiler/usage_counts.h"
#include "compiler/verb_reach.h"
#include "compiler/word_counts.h"
#include "dictionary/search.h"

namespace zelvora::compiler {

namespace {

// Between a phrase or annotation and its translation.
constexpr std::string_view kTranslates = "  -  ";
constexpr std::string_view kAlso = "also: ";
constexpr std::string_view kSeeAlso = "see also ";

// The next element of a list that is refilled for every source line: elements are never
// dropped, so their strings keep their buffers from line to line.
template <typename T>
T& NextSlot(std::vector<T>& list, std::size_t& used) {
  if (used == list.size()) list.emplace_back();
  return list[used++];
}

// Replaces what translation text cannot hold, in place.
void MakeStorable(std::string& text) {
  if (CountTextUnstorable(text) != 0) text = MakeTextStorable(std::move(text));
}

// `left  -  right`, or the one that is not empty, appended to `out`.
void AppendPair(std::string& out, std::string_view left, std::string_view right) {
  if (right.empty()) {
    out += left;
  } else if (left.empty()) {
    out += right;
  } else {
    out += left;
    out += kTranslates;
    out += right;
  }
}

// Each term of one side: its headword, annotations and rendered text (storable text), the
// terms of all senses one after another. For the side whose terms become headwords, also the
// inflected forms that the terms name (inflected_forms.h).
struct SideTerms {
  std::vector<AnalysedTerm> terms;
  std::size_t term_count = 0;
  std::vector<std::size_t> sense_start;  // sense k's terms are [sense_start[k], sense_start[k+1])
  std::vector<std::string> senses;       // [sense], the synonyms joined by "; "
  std::size_t sense_count = 0;
  std::vector<std::size_t> person_form_at;  // [term], FormAfterPronouns of its headword
  // [term], the forms that its annotations list: an English verb's irregular forms, a German
  // pronoun's or article's cases: listed_forms[listed_forms_start[t] ... [t + 1])
  std::vector<std::size_t> listed_forms_start;
  std::vector<std::string_view> listed_forms;
  // [term], its word as typed (verb_reach.h), each a part of the term's headword kept as its
  // place, since the headwords move while the list of terms grows:
  // as_typed[as_typed_start[t] ... [t + 1])
  std::vector<std::size_t> as_typed_start;
  struct Part {
    std::size_t at;
    std::size_t size;
  };
  std::vector<Part> as_typed;
  std::vector<std::string_view> typed_scratch;  // one term's, as they are found

  // The word as typed `v` of term `t`.
  std::string_view AsTyped(std::size_t t, std::size_t v) const {
    return std::string_view(terms[t].headword).substr(as_typed[v].at, as_typed[v].size);
  }

  std::size_t Index(std::size_t sense, std::size_t synonym) const {
    return sense_start[sense] + synonym;
  }
  const AnalysedTerm& Term(std::size_t sense, std::size_t synonym) const {
    return terms[Index(sense, synonym)];
  }
  std::size_t Synonyms(std::size_t sense) const {
    return sense_start[sense + 1] - sense_start[sense];
  }
  // The form after the pronouns of a term's headword, empty when it names none.
  std::string_view PersonForm(std::size_t sense, std::size_t synonym) const {
    const std::size_t at = person_form_at[Index(sense, synonym)];
    return at == std::string_view::npos
               ? std::string_view()
               : std::string_view(Term(sense, synonym).headword).substr(at);
  }
};

// `source` is the side `side` whose terms become headwords; the other side needs only its
// text.
// Whether any term of `sense` is labelled a verb; the list labels a group of synonyms once,
// after the last ("etw. erledigen; etw. tun; etw. machen {vt}").
bool IsVerbSense(const Sense& sense) {
  return std::any_of(sense.begin(), sense.end(), IsLabelledVerb);
}

// The verbs as typed that a term of a verb sense gives: a German verb without its object
// ("machen" of "etw. machen"); an English verb without its object ("to enjoy" of "to enjoy
// sth.") and without its "to" ("enjoy", "stay" of "to stay").
void AddBareVerbs(std::string_view headword, int side, std::vector<std::string_view>& out) {
  if (side == kGermanSide) {
    if (const std::string_view verb = GermanBareVerb(headword); !verb.empty()) out.push_back(verb);
    return;
  }
  std::string_view verb = EnglishBareVerb(headword);
  if (!verb.empty()) {
    out.push_back(verb);
  } else {
    verb = headword;
  }
  if (const std::string_view word = WithoutTo(verb); !word.empty()) out.push_back(word);
}

void AnalyseSide(const std::vector<Sense>& senses, const std::vector<Sense>* partner, int side,
                 SideTerms& out) {
  const bool source = partner != nullptr;
  out.term_count = out.sense_count = 0;
  out.sense_start.clear();
  out.person_form_at.clear();
  out.listed_forms_start.clear();
  out.listed_forms.clear();
  out.as_typed_start.clear();
  out.as_typed.clear();
  for (std::size_t k = 0; k < senses.size(); ++k) {
    const Sense& sense = senses[k];
    out.sense_start.push_back(out.term_count);
    std::string& joined = NextSlot(out.senses, out.sense_count);
    joined.clear();
    // German labels a verb on its own side, English verbs are labelled on the German side.
    const bool verb_sense = source && IsVerbSense(side == kGermanSide ? sense : (*partner)[k]);
    for (std::string_view term : sense) {
      AnalysedTerm& t = NextSlot(out.terms, out.term_count);
      if (source) {
        AnalyseTerm(term, t);
        MakeStorable(t.annotations);
        out.person_form_at.push_back(FormAfterPronouns(t.headword, side));
        out.listed_forms_start.push_back(out.listed_forms.size());
        if (side == kEnglishSide) IrregularVerbForms(term, out.listed_forms);
        if (side == kGermanSide) DeclinedForms(term, out.listed_forms);
        out.as_typed_start.push_back(out.as_typed.size());
        std::vector<std::string_view>& typed = out.typed_scratch;
        typed.clear();
        if (verb_sense) AddBareVerbs(t.headword, side, typed);
        if (const std::string_view noun = WithoutArticle(t.headword, side); !noun.empty()) {
          typed.push_back(noun);
        }
        for (const std::string_view word : typed) {
          out.as_typed.push_back(
              {static_cast<std::size_t>(word.data() - t.headword.data()), word.size()});
        }
      } else {
        RenderTerm(term, t.rendered);
      }
      MakeStorable(t.rendered);
      if (out.term_count - 1 > out.sense_start.back()) joined += "; ";
      joined += t.rendered;
    }
  }
  out.sense_start.push_back(out.term_count);
  out.listed_forms_start.push_back(out.listed_forms.size());
  out.as_typed_start.push_back(out.as_typed.size());
}

// How a headword stands at one term of a line.
enum class Standing : std::uint8_t {
  kTerm,        // it is the term's headword
  kPersonForm,  // the form after the term's pronouns: "ging" of "ich/er/sie ging"
  kListedForm,  // a form that the term's annotations list and no sense of the line spells out
  kAsTyped,     // the term's word as typed: "machen" of "etw. machen", "stay" of "to stay",
                // "Polizei" of "die Polizei"
};

struct At {
  std::size_t sense;
  std::size_t synonym;
  Standing standing;
};

// Where a headword occurs in a line, sense ascending.
struct Occurrences {
  std::string_view headword;
  std::vector<At> at;
};

// What one line's groups are made with, kept from line to line.
struct LineWork {
  SideTerms src;
  SideTerms dst;
  std::vector<Occurrences> found;
  std::size_t found_count = 0;
  std::vector<bool> own_sense;
  std::string line;  // the translation line being made
};

// Adds the occurrence of `headword` at `at`. A term gives its headword one line; a form gives
// none in a sense where the headword has a line already.
void AddOccurrence(LineWork& work, std::string_view headword, At at) {
  Occurrences* o = nullptr;
  for (std::size_t f = 0; f < work.found_count; ++f) {
    if (work.found[f].headword == headword) o = &work.found[f];
  }
  if (o == nullptr) {
    o = &NextSlot(work.found, work.found_count);
    o->headword = headword;
    o->at.clear();
  }
  for (const At& had : o->at) {
    if (had.sense == at.sense && (at.standing != Standing::kTerm || had.synonym == at.synonym)) {
      return;
    }
  }
  o->at.push_back(at);
}

// The irregular forms of the verb at (sense, synonym): each under the line's sense that
// spells it out, as a headword or after pronouns ("I/he/she went"), else under the verb's.
void AddListedForms(LineWork& work, std::size_t sense, std::size_t synonym) {
  const SideTerms& from = work.src;
  const std::size_t t = from.Index(sense, synonym);
  for (std::size_t v = from.listed_forms_start[t]; v < from.listed_forms_start[t + 1]; ++v) {
    const std::string_view form = from.listed_forms[v];
    std::optional<At> spelled;
    for (std::size_t k = 0; k < from.sense_count && !spelled; ++k) {
      for (std::size_t j = 0; j < from.Synonyms(k) && !spelled; ++j) {
        if (k == sense && j == synonym) continue;
        if (from.Term(k, j).headword == form) spelled = At{k, j, Standing::kTerm};
        if (from.PersonForm(k, j) == form) spelled = At{k, j, Standing::kPersonForm};
      }
    }
    AddOccurrence(work, form, spelled.value_or(At{sense, synonym, Standing::kListedForm}));
  }
}

void FindOccurrences(LineWork& work, std::int64_t* skipped_terms) {
  const SideTerms& from = work.src;
  work.found_count = 0;
  for (std::size_t k = 0; k < from.sense_count; ++k) {
    for (std::size_t j = 0; j < from.Synonyms(k); ++j) {
      const std::string& h = from.Term(k, j).headword;
      if (h.empty()) {
        if (skipped_terms != nullptr) ++*skipped_terms;
        continue;
      }
      AddOccurrence(work, h, At{k, j, Standing::kTerm});
      const std::size_t t = from.Index(k, j);
      for (std::size_t v = from.as_typed_start[t]; v < from.as_typed_start[t + 1]; ++v) {
        AddOccurrence(work, from.AsTyped(t, v), At{k, j, Standing::kAsTyped});
      }
      if (const std::string_view form = from.PersonForm(k, j); !form.empty()) {
        AddOccurrence(work, form, At{k, j, Standing::kPersonForm});
      }
    }
  }
  bool listed_forms = false;
  for (std::size_t k = 0; k < from.sense_count; ++k) {
    for (std::size_t j = 0; j < from.Synonyms(k); ++j) {
      const std::size_t t = from.Index(k, j);
      if (from.listed_forms_start[t] == from.listed_forms_start[t + 1]) continue;
      AddListedForms(work, k, j);
      listed_forms = true;
    }
  }
  // A verb's forms were found wherever the line spells them out.
  if (!listed_forms) return;
  for (std::size_t f = 0; f < work.found_count; ++f) {
    std::stable_sort(work.found[f].at.begin(), work.found[f].at.end(),
                     [](const At& a, const At& b) { return a.sense < b.sense; });
  }
}

// Which word of a line a form belongs to, worked out when a form first asks.
class FormBase {
 public:
  FormBase(const DingLine& line, int from, const SideTerms& src)
      : line_(line), from_(from), src_(src) {}

  // The synonym of the first sense whose form the headword at `at` is. The forms of a word
  // follow its sense, on both sides with no more words than the word: "Hunde {pl} :: dogs",
  // "ich/er/sie ging :: I/he/she went", not "knurriger Hund :: growler" in the line of "Hund
  // :: dog". They end where a sense names a word of its own ("Haushund {m}"). A sense's
  // synonyms are the forms of the first sense's synonyms of the same place.
  std::optional<std::size_t> FirstSenseTerm(const At& at) {
    if (at.standing == Standing::kAsTyped) return std::nullopt;  // the term's own verb
    const std::size_t first_synonyms = src_.Synonyms(0);
    if (first_synonyms == 0) return std::nullopt;
    if (at.sense == 0) {
      if (at.standing == Standing::kTerm) return std::nullopt;  // ranked as itself
      return at.synonym;
    }
    if (at.standing == Standing::kListedForm || at.sense >= FirstSenseOfAnotherWord()) {
      return std::nullopt;
    }
    const std::size_t base = std::min(at.synonym, first_synonyms - 1);
    const std::string& word = src_.Term(0, base).headword;
    if (at.standing == Standing::kTerm) {
      // Without pronouns, a plural label or the word's first letter tells a form ("Tage {pl}",
      // "gegangen", "going") from another word the line lists ("Schule" in the line of
      // "Anstalt").
      const std::string& form = src_.Term(at.sense, at.synonym).headword;
      if (WordCount(form) > WordCount(word)) return std::nullopt;
      if (!SenseIsPlural(at.sense) && !SharesFirstLetter(form, word, from_)) return std::nullopt;
    }
    const int other = 1 - from_;
    const std::vector<Sense>& partner = line_.sides[other];
    if (partner[at.sense].empty() || partner[0].empty()) return std::nullopt;
    if (WordsOfForm(partner[at.sense].front(), other) > WordsOfForm(partner[0].front(), other)) {
      return std::nullopt;
    }
    return base;
  }

 private:
  bool SenseIsPlural(std::size_t sense) const {
    for (const auto& side : line_.sides) {
      for (std::string_view term : side[sense]) {
        if (term.find("{pl}") != std::string_view::npos) return true;
      }
    }
    return false;
  }

  // Whether `form` begins with the letter that `word` does, umlauts folded, after the "to" of
  // an English verb, the object of a German one ("etw. sehen") or the "ge" of a German
  // participle ("gesehen" of "sehen").
  static bool SharesFirstLetter(std::string_view form, std::string_view word, int side) {
    if (side == kEnglishSide && word.starts_with("to ")) word.remove_prefix(3);
    if (side == kGermanSide) {
      if (const std::string_view verb = GermanBareVerb(word); !verb.empty()) word = verb;
    }
    const std::string f = NormalizeKey(form);
    const std::string w = NormalizeKey(word);
    if (f.empty() || w.empty()) return false;
    if (f[0] == w[0]) return true;
    return side == kGermanSide && f.size() > 2 && f.starts_with("ge") && f[2] == w[0];
  }

  static std::size_t WordCount(std::string_view words) {
    return words.empty() ? 0 : std::count(words.begin(), words.end(), ' ') + 1;
  }

  // The words of a term's headword, or 1 for the form after its pronouns.
  static std::size_t WordsOfForm(std::string_view term, int side) {
    const std::string headword = BareHeadword(term);
    return FormAfterPronouns(headword, side) != std::string_view::npos ? 1 : WordCount(headword);
  }

  std::size_t FirstSenseOfAnotherWord() {
    if (first_other_word_) return *first_other_word_;
    const std::size_t senses = line_.sides[from_].size();
    first_other_word_ = senses;
    for (std::size_t k = 1; k < senses && *first_other_word_ == senses; ++k) {
      for (const auto& side : line_.sides) {
        for (std::string_view term : side[k]) {
          if (NamesAWordOfItsOwn(term)) first_other_word_ = k;
        }
      }
    }
    return *first_other_word_;
  }

  const DingLine& line_;
  const int from_;
  const SideTerms& src_;
  std::optional<std::size_t> first_other_word_;
};

// Whether the first word (English) or the last word (German) of a term ends as a present
// participle does: "doing", "abhängig machend".
bool IsParticiple(std::string_view term, int side) {
  term = TrimSpaces(term.substr(0, term.find_first_of("{[(")));
  const std::string_view word =
      side == kEnglishSide ? term.substr(0, term.find(' ')) : term.substr(term.rfind(' ') + 1);
  return word.ends_with(side == kEnglishSide ? "ing" : "end");
}

// Whether a line lists its first word's forms: pronouns with a form ("er/sie macht"), a
// plural in its second sense, or a second sense of present participles ("erledigend; tuend |
// doing"), which begins the conjugation that the word list gives on a verb's main line.
bool ListsForms(const DingLine& line, const SideTerms& src) {
  for (const std::size_t at : src.person_form_at) {
    if (at != std::string_view::npos) return true;
  }
  if (line.sides[0].size() < 2) return false;
  for (int side = 0; side < 2; ++side) {
    const Sense& second = line.sides[side][1];
    if (second.empty()) continue;
    if (std::any_of(second.begin(), second.end(), [](std::string_view term) {
          return term.find("{pl}") != std::string_view::npos;
        })) {
      return true;
    }
    if (std::all_of(second.begin(), second.end(),
                    [side](std::string_view term) { return IsParticiple(term, side); })) {
      return true;
    }
  }
  return false;
}

// Hands the groups of `line` for the headwords of side `from` to `sink`: BeginGroup(headword)
// for each, then AddLine(text) for each of its lines.
// The word class that a sense of a line gives an English headword: what the German side's
// labels say ("{f}" a noun, "{adj}" an adjective), a verb for the "W" of "to W".
WordClass ClassOfSense(const DingLine& line, const At& at, std::string_view headword) {
  if (at.standing == Standing::kAsTyped && !headword.starts_with("to ") &&
      line.sides[kEnglishSide][at.sense][at.synonym].starts_with("to ")) {
    return WordClass::kVerb;
  }
  WordClass found = WordClass::kUnknown;
  for (std::string_view term : line.sides[kGermanSide][at.sense]) {
    const bool labelled = AnyBracedLabel(term, [&](std::string_view label) {
      if (label == "m" || label == "f" || label == "n" || label == "pl" || label == "m,f" ||
          label == "m,n" || label == "f,n") {
        found = WordClass::kNoun;
      } else if (label == "adj") {
        found = WordClass::kAdjective;
      } else if (label == "adv") {
        found = WordClass::kAdverb;
      } else if (IsVerbLabel(label)) {
        found = WordClass::kVerb;
      }
      return found != WordClass::kUnknown;
    });
    if (labelled) return found;
  }
  return WordClass::kUnknown;
}

template <typename Sink>
void EmitGroups(const DingLine& line, int from, const WordCounts* counts, const LanguageData& data,
                std::int64_t* skipped_terms, LineWork& work, Sink& sink) {
  const std::vector<Sense>& source = line.sides[from];
  AnalyseSide(source, &line.sides[1 - from], from, work.src);
  AnalyseSide(line.sides[1 - from], nullptr, 1 - from, work.dst);
  const SideTerms& src = work.src;
  const SideTerms& dst = work.dst;
  const std::string_view main_word = src.sense_count > 0 && src.Synonyms(0) > 0
                                         ? std::string_view(src.Term(0, 0).headword)
                                         : std::string_view();
  std::string& text = work.line;
  FormBase form_base(line, from, src);
  const bool lists_forms = ListsForms(line, src);

  FindOccurrences(work, skipped_terms);
  for (std::size_t f = 0; f < work.found_count; ++f) {
    const Occurrences& o = work.found[f];
    const std::string_view headword = o.headword;
    work.own_sense.assign(source.size(), false);
    for (const At& at : o.at) work.own_sense[at.sense] = true;
    bool more_senses = false;
    for (std::size_t k = 0; k < source.size(); ++k) more_senses |= !work.own_sense[k];
    // The headword's own standing in the line: a term or its verb as typed, not a form of
    // another word; a group of forms only is ranked at the term it is a form of.
    std::optional<At> own;
    std::optional<At> base;
    bool is_main = false;
    for (const At& at : o.at) {
      const bool term = at.standing == Standing::kTerm || at.standing == Standing::kAsTyped;
      is_main |= term && at.sense == 0 && at.synonym == 0;
      if (own || base) continue;
      const std::optional<std::size_t> form_of =
          term && at.sense == 0 ? std::nullopt : form_base.FirstSenseTerm(at);
      if (form_of) {
        base = At{0, *form_of, Standing::kTerm};
      } else if (term) {
        own = at;
      }
    }
    // A form's group is ranked by its own sense's labels and the word's: "Tage [ugs.] [med.]"
    // behind "Tage", the days; and by how common the word it belongs to is.
    const At ranked_at = own.value_or(base.value_or(o.at.front()));
    const At labelled_at = own.value_or(o.at.front());
    // A synonym of the main word finds it named in its "also" line already.
    const bool see_also = !is_main && more_senses && !main_word.empty() && !work.own_sense[0];
    SenseLabels labels = LabelsOfSense(line, labelled_at.sense, from, labelled_at.synonym);
    if (base) {
      const SenseLabels word = LabelsOfSense(line, base->sense, from, base->synonym);
      labels.labels += word.labels;
      labels.regions += word.regions;
      labels.dated |= word.dated;
      labels.comment |= word.comment;
    }
    GroupTraits traits;
    traits.main_word = own ? is_main : ranked_at.synonym == 0 && ranked_at.sense == 0;
    traits.more_senses = more_senses;
    traits.examples = ranked_at.sense == 0 && source.size() >= kSensesOfACentralEntry;
    traits.lists_forms = lists_forms && ranked_at.sense == 0;
    traits.see_also = see_also && own.has_value();  // a form shows whose form it is
    traits.form_only = !own;
    traits.grammatical = IsGrammaticalSense(from, headword, dst.senses[ranked_at.sense]);
    traits.labels = labels.labels;
    traits.regions = labels.regions;
    traits.dated = labels.dated;
    traits.comment = labels.comment;
    if (own && own->standing == Standing::kAsTyped) {
      traits.comment |= NarrowedBefore(src.Term(own->sense, own->synonym).headword, headword);
    }
    traits.place = ranked_at.synonym;
    if (counts != nullptr && dst.Synonyms(ranked_at.sense) > 0) {
      const WordCounts::Commonness c = counts->Assess(dst.Term(ranked_at.sense, 0).rendered);
      traits.commonness = c.rarest;
      traits.translation_words = c.words;
    }
    if (from == kEnglishSide && data.english_usage != nullptr) {
      traits.rarer_use = data.english_usage->Shortfall(
          headword, ClassOfSense(line, ranked_at, headword), traits.form_only);
    }
    const std::uint8_t rank = GroupRank(traits);
    sink.BeginGroup(headword, rank);
    for (const auto& [k, j, standing] : o.at) {
      const AnalysedTerm& term = src.Term(k, j);
      text.clear();
      if (standing != Standing::kTerm) {
        // A form shows the term it stands in, which says whose form it is.
        AppendPair(text, term.rendered, dst.senses[k]);
      } else if (dst.senses[k].empty()) {
        // Without a translation on the other side, the term itself is the line.
        text += term.rendered;
      } else {
        AppendPair(text, term.annotations, dst.senses[k]);
      }
      sink.AddLine(text);
      if (standing == Standing::kListedForm) continue;  // the verb's synonyms have other forms
      text.assign(kAlso);
      bool others = false;
      for (std::size_t m = 0; m < src.Synonyms(k); ++m) {
        const AnalysedTerm& other = src.Term(k, m);
        if (m == j || other.headword == headword) continue;
        if (others) text += "; ";
        text += other.rendered;
        others = true;
      }
      if (others) sink.AddLine(text);
    }
    if (is_main) {
      for (std::size_t k = 0; k < source.size(); ++k) {
        if (!work.own_sense[k] && !src.senses[k].empty()) {
          text.clear();
          AppendPair(text, src.senses[k], dst.senses[k]);
          sink.AddLine(text);
        }
      }
    } else if (see_also) {
      text.assign(kSeeAlso);
      text += MakeTextStorable(std::string(main_word));
      sink.AddLine(text);
    }
  }
}

// Collects the groups of GroupsOfLine.
struct GroupList {
  std::vector<DingGroup> groups;
  void BeginGroup(std::string_view headword, std::uint8_t rank) {
    groups.push_back(DingGroup{std::string(headword), {}, rank});
  }
  void AddLine(std::string_view text) { groups.back().lines.push_back({std::string(text)}); }
};

}  // namespace

std::vector<DingGroup> GroupsOfLine(const DingLine& line, int from, std::int64_t* skipped_terms,
                                    const WordCounts* counts, const LanguageData& data) {
  LineWork work;
  GroupList list;
  EmitGroups(line, from, counts, data, skipped_terms, work, list);
  return std::move(list.groups);
}

namespace {

// Gathers every line's groups of direction `from` in `collector`, counting in `out`.
template <typename Sink>
void CollectDing(std::string_view utf8_source, const std::string& source_name, int from,
                 const ProgressFn& progress, const LanguageData& data, Sink& collector,
                 DingDirection& out) {
  DingLine line;
  LineWork work;
  // How common the translations are, over the side they are in.
  WordCounts counts = WordCounts::OfSide(utf8_source, 1 - from);
  if (1 - from == kEnglishSide) counts.PreferUsage(data.english_usage);
  ForEachSourceLine(
      utf8_source, source_name, out.replaced,
      [&](std::int64_t number, std::string_view text) {
        ++out.source_lines;
        out.replaced.unstorable_in_text += CountTextUnstorable(text);
        try {
          ParseDingLine(text, line);
        } catch (const std::invalid_argument& e) {
          throw SourceError(source_name, number, e.what());
        }
        EmitGroups(line, from, &counts, data, &out.skipped_terms, work, collector);
      },
      progress);
}

// The whole Ding list gives about 450,000 headwords a side, about two per data line.
std::size_t ExpectedHeadwords(std::string_view utf8_source) {
  return utf8_source.size() / 50;
}

}  // namespace

DingDirection CompileDing(std::string_view utf8_source, const std::string& source_name, int from,
                          const ProgressFn& progress, const LanguageData& data) {
  DingDirection out;
  EntryCollector collector(ExpectedHeadwords(utf8_source));
  CollectDing(utf8_source, source_name, from, progress, data, collector, out);
  out.entries = collector.Finish(out.stats);
  out.entry_count = out.entries.size();
  return out;
}

std::string CompileDingFile(std::string_view utf8_source, const std::string& source_name, int from,
                            DingDirection& summary, const ProgressFn& progress,
                            const LanguageData& data) {
  summary = {};
  EntryCollector collector(ExpectedHeadwords(utf8_source));
  CollectDing(utf8_source, source_name, from, progress, data, collector, summary);
  EncodedEntries encoded;
  if (collector.FinishEncoded(summary.stats, encoded)) {
    summary.entry_count = encoded.entries.size();
    return DictionaryWriter::SerializeInKeyOrder(encoded.entries);
  }
  // An entry the format cannot hold: the writer reports it as for any list of entries.
  const std::vector<DictionaryEntry> entries = collector.Finish(summary.stats);
  summary.entry_count = entries.size();
  return DictionaryWriter::SerializeInKeyOrder(entries);
}

}  // namespace zelvora::compiler
