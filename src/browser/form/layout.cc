#include "browser/form/layout.h"

namespace zelvora {

MainLayout ComputeLayout(int u) {
  MainLayout l;
  l.window_width = 30 * u + 116;
  l.window_height = 13 * u + 132;
  l.edit_left = 24;
  l.edit_top = u + 8;
  l.edit_width = 8 * u + 48;
  // Twelve rows of u plus the list's frame.
  l.headword_list = {24, u + 44, 8 * u + 33, 12 * u + 4};
  // One pixel inside the list at top, bottom and right edge, so it overlaps the list's border.
  l.scroll_left = 8 * u + 56;
  l.scroll_top = u + 45;
  l.scroll_height = 12 * u + 2;
  l.translation_list = {8 * u + 92, u + 8, 22 * u, 13 * u + 20};
  return l;
}

}  // namespace zelvora
