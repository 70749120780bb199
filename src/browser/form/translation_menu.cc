/*
 * Fills the translation list's context menu and carries out its commands. The constructor wires
 * each item once, and the handlers read the row and terms that the latest Popup stored, so Popup
 * has to run before an item is clicked. Text and terms leave through OnCopy and OnLookUp; while
 * one is unset, its commands do nothing.
 */
#include "browser/form/translation_menu.h"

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

TranslationMenu::TranslationMenu(const ListBox& list)
    : CopyLine("CopyLine", std::string(kCopyLineCaption)),
      CopyEntry("CopyEntry", std::string(kCopyEntryCaption)),
      LookUpSeparator("LookUpSeparator", "-"),
      LookUp{{{"LookUp1", ""}, {"LookUp2", ""}, {"LookUp3", ""}, {"LookUp4", ""}, {"LookUp5", ""}}},
      items{&CopyLine, &CopyEntry, &LookUpSeparator},
      list_(list) {
  CopyLine.OnClick = [this] { Copy(CopyLineText(list_, row_)); };
  CopyEntry.OnClick = [this] { Copy(CopyEntryText(list_)); };
  for (std::size_t i = 0; i < LookUp.size(); ++i) {
    items.push_back(&LookUp[i]);
    LookUp[i].SetVisible(false);
    LookUp[i].OnClick = [this, i] {
      // The index is checked at click time because terms_ may hold fewer terms than there are
      // items.
      if (i < terms_.size() && OnLookUp) OnLookUp(terms_[i]);
    };
  }
  LookUpSeparator.SetVisible(false);
}

void TranslationMenu::Popup(int row) {
  row_ = row >= 0 && row < static_cast<int>(list_.Items().size()) ? row : -1;
  CopyLine.SetEnabled(row_ >= 0);
  CopyEntry.SetEnabled(!list_.Items().empty());
  // With no row and no selection the index is negative, so the line is empty and yields no terms.
  terms_ = LookUpTerms(CopyLineText(list_, row_ >= 0 ? row_ : list_.ItemIndex()));
  LookUpSeparator.SetVisible(!terms_.empty());
  for (std::size_t i = 0; i < LookUp.size(); ++i) {
    const bool offered = i < terms_.size();
    // With two terms, items 0 and 1 get captions and items 2 to 4 are blanked and hidden.
    LookUp[i].SetCaption(offered ? LookUpCaption(terms_[i]) : std::string());
    LookUp[i].SetVisible(offered);
  }
}

void TranslationMenu::CopyKey() {
  const int row = list_.ItemIndex();
  // Uses the selection, as row_ may be left from an earlier Popup.
  if (row >= 0) Copy(CopyLineText(list_, row));
}

void TranslationMenu::Copy(const std::string& text) {
  if (OnCopy) OnCopy(text);
}

}  // namespace zelvora
