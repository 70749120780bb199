// The translation list's context menu: its two commands and the text each puts on the
// clipboard, so that a user can read and keep lines that the list cuts off.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace zelvora
