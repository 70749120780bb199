/*
 * Plain arithmetic on window pixels: measured fonts and a display scale become control sizes,
 * strips and corners. SizeControls feeds both ApplyControlSizes and StretchAlongEdges.
 */
#include "bindings/common/window_layout.h"

#include <algorithm>

#include "browser/form/layout.h"
#include "browser/form/main_form.h"

namespace zelvora {

int ScaledLayoutUnit(int measured, double declared_scale) {
  // The unit that the declared geometry belongs to: the "System" font's 16 at 96 DPI.
  constexpr int kDeclaredUnit = 16;
  if (declared_scale <= 1.0) return measured;
  // With 16 measured at scale 1.5, the scaled unit 24 wins; a measured 30 would stay.
  return std::max(measured, ScaleDeclaredPixels(kDeclaredUnit, declared_scale));
}

ControlSizes SizeControls(const LayoutMetrics& m) {
  ControlSizes sizes;
  sizes.edit_height = m.list_line + 8;
  // A list line of 18 with u at 16 gives rows of 16.
  sizes.row_height = std::min(m.list_line, m.u);
  sizes.scroll_width = ScaleDeclaredPixels(kScrollBarWidth, m.declared_scale);
  sizes.bevel_height = ScaleDeclaredPixels(kBevelHeight, m.declared_scale);
  sizes.tab_height = ScaleDeclaredPixels(kTabSetHeight, m.declared_scale);
  return sizes;
}

void ApplyControlSizes(MainForm& form, const ControlSizes& sizes) {
  form.Edit1.SetHeight(sizes.edit_height);
  form.ScrollBar1.SetWidth(sizes.scroll_width);
}

EdgeStrips StretchAlongEdges(int client_width, int client_height, const ControlSizes& sizes) {
  // On a client height of 300 with tabs 24 high, the tab strip starts at 276.
  return {{0, 0, client_width, sizes.bevel_height},
          {0, client_height - sizes.tab_height, client_width, sizes.tab_height}};
}

bool WindowTakesBounds(const Bounds& bounds, ShowState state) {
  return bounds.width > 0 && bounds.height > 0 && state == ShowState::kNormal;
}

WindowCorner CentredIn(const Bounds& area, int width, int height) {
  // A box larger than the area overhangs both sides: width 400 on 300 starts 50 left of it.
  return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2};
}

}  // namespace zelvora
