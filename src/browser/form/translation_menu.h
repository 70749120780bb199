// The translation list's context menu: its commands and the text each puts on the clipboard,
// so that a user can read and keep lines that the list cuts off. A binding builds it from
// `items` as it builds the menu bar, and opens it over a row.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/controls/list_box.h"
#include "browser/controls/menu_item.h"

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
  // row, "Copy entry" while the list has lines. The list's selection does not change.
  void Popup(int row);

  // Ctrl+C in the list: the selected line onto the clipboard, nothing without one.
  void CopyKey();

  // Where the commands put their text (the system's clipboard, as plain text).
  std::function<void(const std::string& text)> OnCopy;

  MenuItem CopyLine;
  MenuItem CopyEntry;
  // The menu's items, in order.
  std::vector<MenuItem*> items;

 private:
  void Copy(const std::string& text);

  const ListBox& list_;
  int row_ = -1;
};

}  // namespace zelvora
