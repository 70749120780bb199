// The translation list's context menu: its two Copy commands and the text each puts on the
// clipboard, so that a user can read and keep lines that the list cuts off, and a "Look up
// TERM" for each term of the line, from the translation back to a headword.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "browser/controls/list_box.h"

namespace zelvora {

inline constexpr std::string_view kCopyLineCaption = "Copy";
inline constexpr std::string_view kCopyEntryCaption = "Copy entry";

// "Copy": the line in row `row` (the one under the pointer), empty when the list has no such
// row.
std::string CopyLineText(const ListBox& list, int row);

// "Copy entry": every line of the list in order, as plain text, one line break after each
// line but the last.
std::string CopyEntryText(const ListBox& list);

// One command of the menu, in the order shown.
struct TranslationMenuCommand {
  enum class Kind { kCopyLine, kCopyEntry, kLookUp };
  Kind kind;
  std::string caption;
  bool enabled;
  // Copy: the text for the clipboard. Look up: the term (LookUpInOtherDirection).
  std::string text;
  // A line between this command and the ones before it.
  bool separated = false;

  bool operator==(const TranslationMenuCommand&) const = default;
};

// The menu that a right click on row `row` opens (-1 on no row): "Copy", "Copy entry", then
// "Look up TERM" for each term of that row's line (LookUpTerms), or of the selected line when
// the click was on no row.
std::vector<TranslationMenuCommand> TranslationMenu(const ListBox& list, int row);

}  // namespace zelvora
