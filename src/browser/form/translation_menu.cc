/*
 * Builds clipboard text from a list's rows, yielding an empty string when there is none to copy.
 */
#include "browser/form/translation_menu.h"

namespace zelvora {

std::string CopyLineText(const ListBox& list, int row) {
  const auto& items = list.Items();
  // Rejecting negatives here keeps the later cast to size_t from wrapping.
  if (row < 0 || row >= static_cast<int>(items.size())) return {};
  return items[static_cast<std::size_t>(row)];
}

std::string CopyEntryText(const ListBox& list) {
  std::string text;
  const auto& items = list.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += '\n';
    text += items[i];
  }
  return text;
}

}  // namespace zelvora
