/*
 * Keeps the focused control and each control's bounds, storing a new value before the observer
 * hears of it.
 */
#include "browser/controls/control.h"

namespace zelvora {

void FocusTracker::Give(Control* control, FocusReason reason) {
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

void Control::SetField(int Bounds::*field, int v) {
  // SetBounds compares and reports whole bounds, so one field is changed in a copy: {0, 0, 10, 10}
  // with width 20 reports {0, 0, 20, 10}.
  Bounds b = bounds_;
  b.*field = v;
  SetBounds(b);
}

void Control::SetLeft(int v) {
  SetField(&Bounds::left, v);
}
void Control::SetTop(int v) {
  SetField(&Bounds::top, v);
}
void Control::SetWidth(int v) {
  SetField(&Bounds::width, v);
}
void Control::SetHeight(int v) {
  SetField(&Bounds::height, v);
}

}  // namespace zelvora
