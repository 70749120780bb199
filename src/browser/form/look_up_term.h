// Looking a word up as a user would: the direction through the tab strip, then the word typed
// into the search box; and the terms of a translation line that the translation list's
// context menu offers to look up in the other direction.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvora {

class MainForm;

// Selects tab `direction` (when given) as a click on it does, then sets `text` (when not
// empty) into the search box, whose change runs the search and lands the list. Each step runs
// through the form's RunEvent.
void TypeLookUp(MainForm& form, std::optional<int> direction, std::string_view text);

// The most terms that the context menu offers for one line.
inline constexpr std::size_t kMaxLookUpTerms = 5;

// The terms of a translation line in the other language, in their order, each once, at most
// kMaxLookUpTerms: the part after the line's "  -  " (the whole line when it has none), split
// at ";", each without its annotations in brackets, braces, parentheses and angle brackets
// (inside which ";" splits nothing) and without white space at its ends. A piece without a
// letter (a separator line "------") is no term, and a cross reference ("also: ...", "see also
// ..."), which names words of the entry's own language, has none.
std::vector<std::string> LookUpTerms(std::string_view line);

// The menu command's caption for `term`: "Look up TERM", an "&" of the term doubled so that it
// shows as itself and marks no access letter.
std::string LookUpCaption(std::string_view term);

// The menu command: `term` looked up in the direction other than the one shown.
void LookUpInOtherDirection(MainForm& form, std::string_view term);

}  // namespace zelvora
