// The translation list's context menu: its two Copy commands and the text each puts on the
// clipboard, so that a user can read and keep lines that the list cuts off, and a "Look up
// TERM" for each term of the line, from the translation back to a headword. A binding builds
// it from `items` as it builds the menu bar, and opens it over a row.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/controls/list_box.h"
#include "browser/controls/menu_item.h"
#include "browser/form/look_up_term.h"

namespace zelvora {

inline constexpr std::string_view kCopyLineCaption = "Copy";
inline constexpr std::string_view kCopyEntryCaption = "Copy entry";

// "Copy": the line in row `row` (the one under the pointer), empty when the list has no such
// row.
std::string CopyLineText(const ListBox& list, int row);

// "Copy entry": every line of the list in order, as plain text, one line break after each
// line but the last.
std::string CopyEntryText(const ListBox& list);

class TranslationMenu {
 public:
  explicit TranslationMenu(const ListBox& list);
  TranslationMenu(const TranslationMenu&) = delete;
  TranslationMenu& operator=(const TranslationMenu&) = delete;

  // The menu opens over row `row` of the list, -1 below its rows: "Copy" can be chosen over a
  // row, "Copy entry" while the list has lines; below them, after a separator, one "Look up
  // TERM" shows for each term of that row's line (LookUpTerms), or of the selected line when
  // the menu opens over no row, and the rest of the look-up items and the separator hide when
  // it has fewer. The list's selection does not change.
  void Popup(int row);

  // Ctrl+C in the list: the selected line onto the clipboard, nothing without one.
  void CopyKey();

  // The terms that the look-up items offer since the menu last opened, in their order.
  const std::vector<std::string>& terms() const { return terms_; }

  // Where the Copy commands put their text (the system's clipboard, as plain text).
  std::function<void(const std::string& text)> OnCopy;
  // What a look-up item does with its term (MainForm: LookUpInOtherDirection).
  std::function<void(const std::string& term)> OnLookUp;

  MenuItem CopyLine;
  MenuItem CopyEntry;
  MenuItem LookUpSeparator;
  std::array<MenuItem, kMaxLookUpTerms> LookUp;
  // The menu's items, in order.
  std::vector<MenuItem*> items;

 private:
  void Copy(const std::string& text);

  const ListBox& list_;
  int row_ = -1;
  std::vector<std::string> terms_;
};

}  // namespace zelvora
