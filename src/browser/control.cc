/*
 * Stores the focus and each control's geometry, and reports changes to the observers; the four
 * setters go through SetBounds.
 */
#include "browser/control.h"

namespace zelvora {

void FocusTracker::Give(Control* control, FocusReason reason) {
  // Also ends a nested call for the same control, since focused_ is set before the observer and
  // FocusEntered run.
  if (focused_ == control) return;
  focused_ = control;
  if (observer_ != nullptr) observer_->FocusChanged(control);
  if (control != nullptr) control->FocusEntered(reason);
}

void Control::SetBounds(const Bounds& b) {
  if (b == bounds_) return;
  bounds_ = b;
  if (geometry_observer_ != nullptr) geometry_observer_->BoundsChanged(bounds_);
}

void Control::SetLeft(int v) {
  Bounds b = bounds_;
  b.left = v;
  SetBounds(b);
}
void Control::SetTop(int v) {
  Bounds b = bounds_;
  b.top = v;
  SetBounds(b);
}
void Control::SetWidth(int v) {
  Bounds b = bounds_;
  b.width = v;
  SetBounds(b);
}
void Control::SetHeight(int v) {
  Bounds b = bounds_;
  b.height = v;
  SetBounds(b);
}

}  // namespace zelvora
