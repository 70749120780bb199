#include "browser/controls/list_box.h"

namespace zelvora {

void ListBox::Clear() {
  items_.clear();
  item_index_ = -1;
  if (observer_ != nullptr) observer_->ItemsCleared();
}

void ListBox::Add(std::string_view text) {
  items_.emplace_back(text);
  if (observer_ != nullptr) observer_->ItemAdded(text);
}

void ListBox::EndUpdate() {
  if (update_depth_ > 0 && --update_depth_ == 0 && observer_ != nullptr) observer_->UpdateEnded();
}

std::string_view ListBox::SelectedText() const {
  if (item_index_ < 0) return {};
  return items_[static_cast<std::size_t>(item_index_)];
}

void ListBox::SetItemIndex(int row) {
  if (row < 0 || row >= static_cast<int>(items_.size())) row = -1;
  if (row == item_index_) return;
  item_index_ = row;
  if (observer_ != nullptr) observer_->ItemIndexChanged(row);
}

void ListBox::UserClick(int row) {
  focus().Give(this, FocusReason::kMouse);
  if (row < 0 || row >= static_cast<int>(items_.size())) return;  // below the rows
  UserSelect(row);
}

void ListBox::UserSelect(int row) {
  SetItemIndex(row);
  if (OnClick) OnClick();
}

}  // namespace zelvora
