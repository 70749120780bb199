#include "browser/form/window_placement.h"

#include <cmath>

namespace zelvora {

WindowCorner PositionToSave(ShowState state, const Bounds& normal, WindowCorner maximized_frame) {
  if (state == ShowState::kMaximized) return maximized_frame;
  return {normal.left, normal.top};  // normal, or the restored placement of a minimised one
}

int ToScreenPixels(int units, double pixels_per_unit) {
  return static_cast<int>(std::lround(units * pixels_per_unit));
}

int ToWindowUnits(int pixels, double pixels_per_unit) {
  if (pixels_per_unit <= 0) return pixels;
  return static_cast<int>(std::lround(pixels / pixels_per_unit));
}

}  // namespace zelvora
