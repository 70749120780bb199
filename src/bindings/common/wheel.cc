/*
 * Gathers wheel deltas into whole notches and sends the lines they make to the control's scroll
 * bar.
 */
#include "bindings/common/wheel.h"

#include "bindings/common/binding.h"
#include "browser/form/main_form.h"

namespace zelvora {

int WheelTurns::Lines(int delta, int lines_per_notch, int page_lines) {
  // A turn the other way drops what was kept of the last one.
  if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0)) rest_ = 0;
  rest_ += delta;
  // Division truncates towards zero, so either direction keeps its remainder: 150 gives 1 notch
  // and leaves 30, -150 gives -1 and leaves -30.
  const int notches = rest_ / kWheelNotch;
  rest_ -= notches * kWheelNotch;
  const int per_notch = lines_per_notch < 0 ? page_lines : lines_per_notch;
  return -notches * per_notch;
}

bool WheelTurns::Turn(Binding& binding, Control& control, int delta, int lines_per_notch) {
  ScrollBar* bar = binding.form.WheelBarOf(control);
  if (bar == nullptr) return false;
  const int lines = Lines(delta, lines_per_notch, bar->LargeChange());
  // A part of a notch moves nothing but still counts as handled.
  if (lines != 0) binding.Run([&] { bar->UserWheel(lines); });
  return true;
}

}  // namespace zelvora
