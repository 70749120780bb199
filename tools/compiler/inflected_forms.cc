/*
 * Finds the inflected forms written out in a dictionary term by scanning its bytes in place.
 * FormAfterPronouns takes a bare headword and returns an offset, while IrregularVerbForms and
 * DeclinedForms search the brackets of a whole term and append views, leaving out what `forms`
 * already holds. Those views point into the caller's text, which must outlive them. Comparisons
 * are case-sensitive, and no state is kept between calls.
 */
#include "compiler/inflected_forms.h"

#include <algorithm>
#include <array>

#include "compiler/ding_line.h"
#include "compiler/term.h"

namespace zelvora::compiler {

namespace {

constexpr std::array<std::string_view, 7> kGermanPronouns = {"ich", "du",  "er", "sie",
                                                             "es",  "wir", "ihr"};
constexpr std::array<std::string_view, 7> kEnglishPronouns = {"I",  "you", "he",  "she",
                                                              "it", "we",  "they"};
constexpr std::array<std::string_view, 19> kGermanAuxiliaries = {
    "bin",  "bist", "ist",   "sind", "seid",  "war",     "warst",  "waren",  "wart", "habe",
    "hast", "hat",  "haben", "habt", "hatte", "hattest", "hatten", "hattet", "wurde"};
constexpr std::array<std::string_view, 3> kEnglishAuxiliaries = {"has", "had", "have"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Whether `word` is made of words of `words` joined by slashes; `slashes` when it must hold
// at least one slash.
template <std::size_t N>
bool IsSlashGroupOf(std::string_view word, const std::array<std::string_view, N>& words,
                    bool slashes) {
  if (slashes && word.find('/') == std::string_view::npos) return false;
  while (true) {
    const std::size_t slash = word.find('/');
    // Without a further slash `slash` is npos and substr takes the whole remainder, so the last
    // word is tested before the loop ends. An empty part, as in "er/" or "er//sie", matches no
    // listed word and fails the group.
    if (!IsOneOf(word.substr(0, slash), words)) return false;
    if (slash == std::string_view::npos) return true;
    word.remove_prefix(slash + 1);
  }
}

// A word that a form can be: it ends no sentence and holds no bracket ("ging", "went",
// "I’m"; not "gehen!" or "(sich)").
bool IsFormWord(std::string_view word) {
  return IsOneWord(word) && word.find_first_of(".!?,;:()\"") == std::string_view::npos;
}

bool IsFormCharacter(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would fail the 0xC0 test that admits
  // accented letters, hence the cast. 0x92 is the curly apostrophe.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0 || c == '\'' ||
         c == '\x92' || c == '-';
}

// Appends the words of one position of a verb's braces ("smelled / smelt [Br.]", "was,
// were", "got/gotten [Am.]"): labels in square brackets are dropped, words are parted by
// commas, slashes and spaces, and a stray full stop after a word is dropped.
void AppendFormsOf(std::string_view position, std::vector<std::string_view>& forms) {
  std::size_t i = 0;
  while (i < position.size()) {
    if (position[i] == '[') {
      const std::size_t close = position.find(']', i);
      // An unclosed label ends the scan; forms found before it stay.
      if (close == std::string_view::npos) return;
      i = close + 1;
      continue;
    }
    if (!IsFormCharacter(position[i])) {
      ++i;
      continue;
    }
    // The character at `i` has passed the test above, so the run is never empty and the outer loop
    // advances. "got/gotten [Am.]" gives "got", then "gotten", and skips the label.
    std::size_t end = i;
    while (end < position.size() && IsFormCharacter(position[end])) ++end;
    const std::string_view form = position.substr(i, end - i);
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    i = end;
  }
}

}  // namespace

// In "ich/er/sie ging" the first space is at 10, so the result is 11. In "er/sie ist/war gegangen"
// the form would start at 7, but skipping "ist/war" and its space moves it to 15.
std::size_t FormAfterPronouns(std::string_view headword, int side) {
  const std::size_t first_space = headword.find(' ');
  if (first_space == std::string_view::npos) return std::string_view::npos;
  const std::string_view pronouns = headword.substr(0, first_space);
  const bool german = side == kGermanSide;
  if (german ? !IsSlashGroupOf(pronouns, kGermanPronouns, false)
             : !IsSlashGroupOf(pronouns, kEnglishPronouns, false)) {
    return std::string_view::npos;
  }
  std::size_t form_start = first_space + 1;
  const std::string_view rest = headword.substr(form_start);
  if (const std::size_t space = rest.find(' '); space != std::string_view::npos) {
    const std::string_view auxiliary = rest.substr(0, space);
    // The auxiliary must hold a slash: "ich bin müde" is a sentence and is refused although "bin"
    // is listed. In "du bist" no second space follows, so "bist" is itself the form.
    if (german ? !IsSlashGroupOf(auxiliary, kGermanAuxiliaries, true)
               : !IsSlashGroupOf(auxiliary, kEnglishAuxiliaries, true)) {
      return std::string_view::npos;
    }
    form_start += space + 1;
  }
  // Refuses an empty remainder as well as several words, such as "nach Hause gegangen" after
  // "er/sie ist/war".
  return IsFormWord(headword.substr(form_start)) ? form_start : std::string_view::npos;
}

void IrregularVerbForms(std::string_view term, std::vector<std::string_view>& forms) {
  if (!TrimSpaces(term).starts_with("to ")) return;
  for (std::size_t open = term.find('{'); open != std::string_view::npos;
       open = term.find('{', open + 1)) {
    const std::size_t close = ClosingBracket(term, open);
    if (close == std::string_view::npos) return;
    const std::string_view content = term.substr(open + 1, close - open - 1);
    // The past tense and the participle: two positions.
    const std::size_t semicolon = content.find(';');
    // A semicolon alone does not mark verb forms, since a grammar label like "{prp; +Dat.}" has
    // one too. Such braces are passed over and the search goes on to the next pair.
    if (semicolon == std::string_view::npos || GrammarLabelText(content)) continue;
    AppendFormsOf(content.substr(0, semicolon), forms);
    AppendFormsOf(content.substr(semicolon + 1), forms);
  }
}

void DeclinedForms(std::string_view term, std::vector<std::string_view>& forms) {
  std::size_t label_end = std::string_view::npos;
  // The first label in this order that occurs in the term wins, wherever it stands.
  for (std::string_view label : {"{art}", "{ppron}", "{pron}"}) {
    if (const std::size_t at = term.find(label); at != std::string_view::npos) {
      label_end = at + label.size();
      break;
    }
  }
  if (label_end == std::string_view::npos) return;
  std::string_view rest = TrimSpaces(term.substr(label_end));
  if (!rest.starts_with('(')) return;
  const std::size_t close = ClosingBracket(rest, 0);
  if (close == std::string_view::npos) return;
  const std::string_view list = rest.substr(1, close - 1);
  // Words parted by "; " or ", ", two at least, each one word.
  std::vector<std::string_view> words;
  std::size_t start = 0;
  // With `<=`, an empty list or one ending in a separator still yields an empty last word, which
  // is refused below.
  while (start <= list.size()) {
    std::size_t end = list.find_first_of(";,", start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view word = TrimSpaces(list.substr(start, end - start));
    // Words are gathered apart from `forms`, so a refusal midway, as for "(zwei Sachen)", leaves
    // the caller's list untouched.
    if (!IsFormWord(word)) return;
    words.push_back(word);
    start = end + 1;
  }
  if (words.size() < 2) return;
  // A label was found above, so the term has a '{' and the text before it is the word itself:
  // "der" for "der {art} (des; dem; den)".
  const std::string_view own = TrimSpaces(term.substr(0, term.find('{')));
  for (const std::string_view word : words) {
    if (word == own || std::find(forms.begin(), forms.end(), word) != forms.end()) continue;
    forms.push_back(word);
  }
}

bool NamesAWordOfItsOwn(std::string_view term) {
  return AnyBracedLabel(term,
                        [](std::string_view label) { return label != "pl" && label != "sg"; });
}

}  // namespace zelvora::compiler
