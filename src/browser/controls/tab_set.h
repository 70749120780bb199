// A tab strip: the index of the highlighted tab, changed only after OnChange let it go through.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "browser/controls/control.h"

namespace zelvora {

class TabSet : public Control {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void TabIndexChanged(int index) = 0;
  };

  // `tabs` are the captions, "&" marking each one's access letter.
  TabSet(std::string name, FocusTracker& focus, std::vector<std::string> tabs, int index)
      : Control(std::move(name), focus), tabs_(std::move(tabs)), tab_index_(index) {}

  const std::vector<std::string>& Tabs() const { return tabs_; }
  int TabIndex() const { return tab_index_; }
  // The index it already has changes nothing. Another index from -1 up to the last tab first
  // runs OnChange with it and a permission that starts true, and is stored only when the
  // permission stayed true; an error inside OnChange leaves the old index. Any other index is
  // refused with "Tab index out of bounds".
  void SetTabIndex(int index);

  std::function<void(int new_index, bool& allow_change)> OnChange;

  // The user's actions: a mouse press on tab `index`, and Alt with a tab's access letter
  // (case ignored). Returns false when no tab has that letter.
  void UserClickTab(int index) { SetTabIndex(index); }
  bool UserAccessLetter(char letter);
  // The first tab whose caption has `letter` as its access letter (case ignored), -1 if none.
  int TabWithAccessLetter(char letter) const;

  void set_observer(Observer* observer) { observer_ = observer; }

 private:
  std::vector<std::string> tabs_;
  int tab_index_;
  Observer* observer_ = nullptr;
};

}  // namespace zelvora
