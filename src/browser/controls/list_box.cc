/*
 * Holds the rows and the selected index and applies the program's and the user's changes to them.
 * Mouse and keyboard selection meet in UserSelect, which sets the index and then raises OnClick;
 * SetItemIndex alone raises no event. The observer hears of each change as it happens, even while
 * an update is open.
 */
#include "browser/controls/list_box.h"

#include <algorithm>

#include "browser/controls/virtual_keys.h"

namespace zelvora {

void ListBox::Clear() {
  items_.clear();
  item_index_ = -1;
  // No ItemIndexChanged follows, so ItemsCleared stands for the lost selection too.
  if (observer_ != nullptr) observer_->ItemsCleared();
}

void ListBox::Add(std::string_view text) {
  items_.emplace_back(text);
  if (observer_ != nullptr) observer_->ItemAdded(text);
}

void ListBox::EndUpdate() {
  // Only the outermost end reports: at depth 2 the first call just counts down. A call without an
  // open update does nothing.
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

bool ListBox::IsNavigationKey(int key) {
  switch (key) {
    case kVkUp:
    case kVkDown:
    case kVkPrior:
    case kVkNext:
    case kVkHome:
    case kVkEnd:
      return true;
    default:
      return false;
  }
}

bool ListBox::UserNavigationKey(int key, int visible_rows) {
  if (!IsNavigationKey(key)) return false;
  const int rows = static_cast<int>(items_.size());
  const int current = item_index_;
  // With 10 visible rows a page is 9 rows; with 0 or 1 it is still 1.
  const int page = std::max(visible_rows, 2) - 1;
  int target = current;
  switch (key) {
    case kVkUp:
      target = current < 0 ? 0 : current - 1;
      break;
    case kVkDown:
      target = current + 1;
      break;
    case kVkPrior:
      target = current - page;
      break;
    case kVkNext:
      target = std::max(current, 0) + page;
      break;
    case kVkHome:
      target = 0;
      break;
    default:  // End
      target = rows - 1;
      break;
  }
  // An empty list would give std::clamp an upper bound of -1, below its lower bound 0, which it
  // does not allow.
  if (rows == 0) return true;
  target = std::clamp(target, 0, rows - 1);
  if (target != current) UserSelect(target);
  return true;
}

}  // namespace zelvora
