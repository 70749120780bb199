// A menu item: its caption, the items of its submenu, its check mark, whether it can be chosen
// and whether it shows, and the OnClick of the user's choosing it. An item captioned "-" is a
// separator line. A binding builds its menu bar by walking the items
// from the top.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zelvora {

class MenuItem {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void CheckedChanged(bool checked) = 0;
  };

  // `checkable`: the item shows a check mark that the program sets.
  MenuItem(std::string name, std::string caption, bool checkable = false)
      : name_(std::move(name)), caption_(std::move(caption)), checkable_(checkable) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  // The caption; "&" marks the access letter.
  const std::string& Caption() const { return caption_; }
  // A context menu sets the captions that depend on where it opens each time it opens.
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool IsSeparator() const { return caption_ == "-"; }
  bool checkable() const { return checkable_; }

  // The items of the submenu, in order; an item without any is a command.
  const std::vector<MenuItem*>& items() const { return items_; }
  void Add(MenuItem& item) { items_.push_back(&item); }

  bool Checked() const { return checked_; }
  // Sets or clears the check mark; raises no event.
  void SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (observer_ != nullptr) observer_->CheckedChanged(checked);
  }

  // Whether the user can choose the item; a context menu sets it each time it opens.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Whether the item shows in its menu; a context menu sets it each time it opens.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  std::function<void()> OnClick;
  // The user chooses the item.
  void UserChoose() {
    if (OnClick) OnClick();
  }

  void set_observer(Observer* observer) { observer_ = observer; }

 private:
  std::string name_;
  std::string caption_;
  bool checkable_ = false;
  std::vector<MenuItem*> items_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  Observer* observer_ = nullptr;
};

}  // namespace zelvora
