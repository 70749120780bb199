#include "browser/form/translation_menu.h"

#include "browser/form/look_up_term.h"

namespace zelvora {

std::string CopyLineText(const ListBox& list, int row) {
  const auto& items = list.Items();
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

std::vector<TranslationMenuCommand> TranslationMenu(const ListBox& list, int row) {
  using Kind = TranslationMenuCommand::Kind;
  const bool on_row = row >= 0 && row < static_cast<int>(list.Items().size());
  std::vector<TranslationMenuCommand> menu{
      {Kind::kCopyLine, std::string(kCopyLineCaption), on_row, CopyLineText(list, row)},
      {Kind::kCopyEntry, std::string(kCopyEntryCaption), !list.Items().empty(),
       CopyEntryText(list)},
  };
  const std::string line = CopyLineText(list, on_row ? row : list.ItemIndex());
  for (std::string& term : LookUpTerms(line)) {
    menu.push_back({Kind::kLookUp, LookUpCaption(term), true, std::move(term), menu.size() == 2});
  }
  return menu;
}

}  // namespace zelvora
