/*
 * Each mirror registers itself as its subject's observer and clears that observer in its
 * destructor, so the subject must outlive the mirror. The control, check and label mirrors also
 * apply the current value while being constructed. The window mirror only registers, and applies
 * nothing until the bounds change or Apply is called.
 */
#include "bindings/common/mirrors.h"

#include <algorithm>

#include "bindings/common/binding.h"
#include "bindings/common/window_layout.h"

namespace zelvora {

GeometryMirror::GeometryMirror(Control& control, std::function<void(const Bounds&)> apply)
    : control_(control), apply_(std::move(apply)) {
  control_.set_geometry_observer(this);
  // Runs `apply_` before the constructor returns, so what it captures must be ready by then.
  BoundsChanged(control_.bounds());
}

GeometryMirror::~GeometryMirror() {
  control_.set_geometry_observer(nullptr);
}

void GeometryMirror::BoundsChanged(const Bounds& b) {
  // A control's size may be set below 0 by a layout of a tiny unit; a widget has none.
  apply_({b.left, b.top, std::max(b.width, 0), std::max(b.height, 0)});
}

WindowBoundsMirror::WindowBoundsMirror(Binding& binding, Control& window,
                                       std::function<ShowState()> state,
                                       std::function<void(const Bounds&)> apply)
    : binding_(binding), window_(window), state_(std::move(state)), apply_(std::move(apply)) {
  window_.set_geometry_observer(this);
}

WindowBoundsMirror::~WindowBoundsMirror() {
  window_.set_geometry_observer(nullptr);
}

void WindowBoundsMirror::BoundsChanged(const Bounds&) {
  if (binding_.mirroring > 0) return;  // the logic learns of a move the user made
  Apply();
}

void WindowBoundsMirror::Apply() {
  const Bounds& bounds = window_.bounds();
  // Refused bounds are not queued; a later Apply reads them afresh from `window_`.
  if (!WindowTakesBounds(bounds, state_())) return;
  // Keeps `mirroring` above 0 during `apply_`, so a bounds change it sets off returns early in
  // BoundsChanged.
  MirrorScope mirror(binding_);
  apply_(bounds);
}

CheckMirror::CheckMirror(MenuItem& item, std::function<void(bool)> apply)
    : item_(item), apply_(std::move(apply)) {
  item_.set_observer(this);
  CheckedChanged(item_.Checked());
}

CheckMirror::~CheckMirror() {
  item_.set_observer(nullptr);
}

LabelMirror::LabelMirror(Label& label, std::function<void(const std::string&)> apply)
    : label_(label), apply_(std::move(apply)) {
  label_.set_observer(this);
  CaptionChanged(label_.Caption());
}

LabelMirror::~LabelMirror() {
  label_.set_observer(nullptr);
}

}  // namespace zelvora
