// A plain single-selection list: unsorted rows, one selected row or none.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/controls/control.h"

namespace zelvora {

class ListBox : public Control {
 public:
  // Mirrors the program's changes of the rows and the selection.
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void ItemsCleared() = 0;
    virtual void ItemAdded(std::string_view text) = 0;
    // `row` is -1 when no row is selected.
    virtual void ItemIndexChanged(int row) = 0;
    // The outermost update has ended (see BeginUpdate): the rows and the selection as they now
    // are may be shown together.
    virtual void UpdateEnded() {}
  };

  // Begins an update on construction and ends it on destruction, also when an error ends the
  // changes early.
  class UpdateScope {
   public:
    explicit UpdateScope(ListBox& list) : list_(list) { list_.BeginUpdate(); }
    ~UpdateScope() { list_.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

   private:
    ListBox& list_;
  };

  using Control::Control;

  const std::vector<std::string>& Items() const { return items_; }
  // Empties the rows, which also clears the selection.
  void Clear();
  // Appends a row at the end.
  void Add(std::string_view text);

  // The selected row, -1 if none.
  int ItemIndex() const { return item_index_; }
  // The selected row's text, empty if none is selected. Valid until the rows change.
  std::string_view SelectedText() const;
  // Selects row `row`; a row the list does not hold leaves it without a selection. Raises no
  // event: only the user's selecting does.
  void SetItemIndex(int row);

  // The row changes between BeginUpdate and the matching EndUpdate (they nest) are one change
  // for the display, which may show the rows once, at the end, instead of after each change;
  // as a list control's BeginUpdate and EndUpdate of its items. The rows themselves, the
  // selection and the events are the same as without it.
  void BeginUpdate() { ++update_depth_; }
  void EndUpdate();
  bool Updating() const { return update_depth_ > 0; }

  // Raised when the user selects a row.
  std::function<void()> OnClick;

  // The user's actions. A mouse press on row `row`: the list takes the focus, selects the row
  // and, on release, raises OnClick (also for the row already selected, as list controls do).
  // A press on a row the list does not hold, below its rows, only gives it the focus.
  void UserClick(int row);
  // The user selects `row` with the keyboard while the list has the focus.
  void UserSelect(int row);
  // A key goes down while the list has the focus: Up, Down, PgUp, PgDn, Home and End move the
  // selection as a list control does (a page is one row less than the `visible_rows` shown,
  // and at least one row); the row reached is selected as by UserSelect, unless it is the
  // one already selected. Returns false for any other key, which the list leaves alone.
  bool UserNavigationKey(int key, int visible_rows);
  static bool IsNavigationKey(int key);

  void set_observer(Observer* observer) { observer_ = observer; }

 private:
  std::vector<std::string> items_;
  int item_index_ = -1;
  int update_depth_ = 0;
  Observer* observer_ = nullptr;
};

}  // namespace zelvora
