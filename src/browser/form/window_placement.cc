#include "browser/form/window_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zelvora {

WindowCorner PositionToSave(ShowState state, const Bounds& normal, WindowCorner maximized_frame) {
  if (state == ShowState::kMaximized) return maximized_frame;
  return {normal.left, normal.top};  // normal, or the restored placement of a minimised one
}

namespace {

// The overlap of two ranges [a, a + a_length) and [b, b + b_length).
std::int64_t Overlap(std::int64_t a, std::int64_t a_length, std::int64_t b, std::int64_t b_length) {
  return std::max<std::int64_t>(0, std::min(a + a_length, b + b_length) - std::max(a, b));
}

// How far apart two ranges lie: 0 when they overlap.
std::int64_t Gap(std::int64_t a, std::int64_t a_length, std::int64_t b, std::int64_t b_length) {
  if (a + a_length <= b) return b - (a + a_length);
  if (b + b_length <= a) return a - (b + b_length);
  return 0;
}

// The start of a range of `length` moved into [area, area + area_length), as far as it fits;
// one longer than the area starts where the area does.
std::int64_t MoveInto(std::int64_t start, std::int64_t length, std::int64_t area,
                      std::int64_t area_length) {
  return std::max(area, std::min(start, area + area_length - length));
}

}  // namespace

WindowCorner KeepOnScreen(const Bounds& w, const std::vector<Bounds>& work_areas,
                          int title_height) {
  const std::int64_t enough = std::max(title_height, 1);
  const Bounds* nearest = nullptr;
  std::int64_t nearest_distance = std::numeric_limits<std::int64_t>::max();
  for (const Bounds& area : work_areas) {
    if (area.width <= 0 || area.height <= 0) continue;
    if (Overlap(w.left, w.width, area.left, area.width) >= enough &&
        Overlap(w.top, w.height, area.top, area.height) >= enough) {
      return {w.left, w.top};
    }
    const std::int64_t dx = Gap(w.left, w.width, area.left, area.width);
    const std::int64_t dy = Gap(w.top, w.height, area.top, area.height);
    const std::int64_t distance = dx * dx + dy * dy;
    if (distance < nearest_distance) {
      nearest_distance = distance;
      nearest = &area;
    }
  }
  if (nearest == nullptr) return {w.left, w.top};
  return {static_cast<int>(MoveInto(w.left, w.width, nearest->left, nearest->width)),
          static_cast<int>(MoveInto(w.top, w.height, nearest->top, nearest->height))};
}

WindowCorner ScreenFromWorkspace(WindowCorner c, const Bounds& monitor, const Bounds& work) {
  return {c.left + (work.left - monitor.left), c.top + (work.top - monitor.top)};
}

WindowCorner WorkspaceFromScreen(WindowCorner c, const Bounds& monitor, const Bounds& work) {
  return {c.left - (work.left - monitor.left), c.top - (work.top - monitor.top)};
}

int ToScreenPixels(int units, double pixels_per_unit) {
  return static_cast<int>(std::lround(units * pixels_per_unit));
}

int ToWindowUnits(int pixels, double pixels_per_unit) {
  if (pixels_per_unit <= 0) return pixels;
  return static_cast<int>(std::lround(pixels / pixels_per_unit));
}

}  // namespace zelvora
