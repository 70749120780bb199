// A label: a caption at a fixed place, set by the program and never by the user.
#pragma once

#include <string>

#include "browser/controls/control.h"

namespace zelvora {

// Only the caption can change after construction; the name and the bounds have no setter. The
// observer is a plain pointer that the label does not own, so it must stay alive until it is
// replaced or set to null.
class Label {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void CaptionChanged(const std::string& caption) = 0;
  };

  Label(std::string name, Bounds bounds, std::string caption = {})
      : name_(std::move(name)), bounds_(bounds), caption_(std::move(caption)) {}
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;

  const std::string& name() const { return name_; }
  const Bounds& bounds() const { return bounds_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) {
    // An equal caption ends here, so the observer hears only of real changes, after the new
    // caption is stored.
    if (caption == caption_) return;
    caption_ = std::move(caption);
    if (observer_ != nullptr) observer_->CaptionChanged(caption_);
  }
  void set_observer(Observer* observer) { observer_ = observer; }

 private:
  std::string name_;
  Bounds bounds_;
  std::string caption_;
  Observer* observer_ = nullptr;
};

}  // namespace zelvora
