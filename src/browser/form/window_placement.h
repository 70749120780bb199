// Where the window is, as the settings file keeps it: the position saved at close for each
// way the window can be shown, and the conversion between the toolkit's window units and the
// screen pixels that the file holds.
#pragma once

#include <vector>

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

// Where a window of `window`'s bounds opens, given the work areas of the desktop's monitors
// (the screens without their task bars and docks). Where it shows at least a title bar's
// height of itself, in both directions, on some work area, it opens exactly there. Otherwise
// (a monitor that was unplugged, a resolution that shrank) it moves into the work area nearest
// to it, as far as the window fits, so that the user can reach it. No work areas: no change.
WindowCorner KeepOnScreen(const Bounds& window, const std::vector<Bounds>& work_areas,
                          int title_height);

// A window's normal placement on Windows is in workspace coordinates: relative to the work
// area of its monitor, which a task bar at the top or the left moves away from the monitor's
// corner. These add and take away that offset; `monitor` and `work` are that monitor's
// bounds and work area in screen coordinates.
WindowCorner ScreenFromWorkspace(WindowCorner corner, const Bounds& monitor, const Bounds& work);
WindowCorner WorkspaceFromScreen(WindowCorner corner, const Bounds& monitor, const Bounds& work);

// `units` of the toolkit, of which each is `pixels_per_unit` screen pixels, and back; both
// round to the nearest whole value.
int ToScreenPixels(int units, double pixels_per_unit);
int ToWindowUnits(int pixels, double pixels_per_unit);

}  // namespace zelvora
