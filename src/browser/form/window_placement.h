// Where the window is, as the settings file keeps it: the position saved at close for each
// way the window can be shown, and the conversion between the toolkit's window units and the
// screen pixels that the file holds.
#pragma once

#include "browser/controls/control.h"

namespace zelvora {

enum class ShowState { kNormal, kMinimized, kMaximized };

struct WindowCorner {
  int left = 0;
  int top = 0;
  friend bool operator==(const WindowCorner&, const WindowCorner&) = default;
};

// The position written at close: a normal window's own; the restored placement's while the
// window is minimised; the corner of the maximised frame while it is maximised.
WindowCorner PositionToSave(ShowState state, const Bounds& normal, WindowCorner maximized_frame);

// `units` of the toolkit, of which each is `pixels_per_unit` screen pixels, and back; both
// round to the nearest whole value.
int ToScreenPixels(int units, double pixels_per_unit);
int ToWindowUnits(int pixels, double pixels_per_unit);

}  // namespace zelvora
