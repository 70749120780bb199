#include "browser/form/layout.h"

#include <cmath>

namespace zelvora {

int ScaleDeclaredPixels(int declared, double declared_scale) {
  return static_cast<int>(std::lround(declared * declared_scale));
}

MainLayout ComputeLayout(int u) {
  return ComputeLayout(u, 1.0);
}

MainLayout ComputeLayout(int u, double declared_scale) {
  const auto px = [declared_scale](int declared) {
    return ScaleDeclaredPixels(declared, declared_scale);
  };
  MainLayout l;
  l.window_width = 30 * u + px(116);
  l.window_height = 13 * u + px(132);
  l.edit_left = px(24);
  l.edit_top = u + px(8);
  l.edit_width = 8 * u + px(48);
  // Twelve rows of u plus the list's frame.
  l.headword_list = {px(24), u + px(44), 8 * u + px(33), 12 * u + px(2 * kListFrameWidth)};
  // One pixel inside the list at top, bottom and right edge, so it overlaps the list's border.
  l.scroll_left = 8 * u + px(56);
  l.scroll_top = u + px(45);
  l.scroll_height = 12 * u + px(2);
  l.translation_list = {8 * u + px(92), u + px(8), 22 * u, 13 * u + px(20)};
  return l;
}

}  // namespace zelvora
