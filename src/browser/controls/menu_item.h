// A menu item: its caption, its check mark and the OnClick of the user's choosing it.
#pragma once

#include <functional>
#include <string>

namespace zelvora {

class MenuItem {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void CheckedChanged(bool checked) = 0;
  };

  MenuItem(std::string name, std::string caption)
      : name_(std::move(name)), caption_(std::move(caption)) {}

  const std::string& name() const { return name_; }
  const std::string& Caption() const { return caption_; }

  bool Checked() const { return checked_; }
  // Sets or clears the check mark; raises no event.
  void SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (observer_ != nullptr) observer_->CheckedChanged(checked);
  }

  std::function<void()> OnClick;
  // The user chooses the item.
  void UserChoose() {
    if (OnClick) OnClick();
  }

  void set_observer(Observer* observer) { observer_ = observer; }

 private:
  std::string name_;
  std::string caption_;
  bool checked_ = false;
  Observer* observer_ = nullptr;
};

}  // namespace zelvora
