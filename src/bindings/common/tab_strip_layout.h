// Where a binding that paints the tab strip itself draws the tabs: they hang from the strip's
// top edge, the line where the area above ends, side by side from the left. The selected tab
// is raised: it reaches up through the edge line, so that it joins the area above, and it is
// a little wider and deeper than the others, lying over its neighbours. All values are the
// strip's own pixels.
#pragma once

#include <vector>

#include "browser/controls/control.h"

namespace zelvora {

// The first tab's left side on the strip, in declared pixels: where a binding puts the tabs,
// painted or the toolkit's own.
inline constexpr int kFirstTabLeft = 4;

struct TabPlace {
  Bounds tab;      // the tab's outline, its frame lines included
  Bounds caption;  // the caption, centred in the tab
};

struct TabStripPlaces {
  int edge_height = 0;  // the line across the strip's top, broken by the selected tab
  std::vector<TabPlace> tabs;
};

// The tabs with captions `caption_widths` wide and `caption_height` high, on a strip
// `strip_height` high; `selected` is the raised tab, -1 for none. `declared_scale` is how many
// of the strip's pixels one declared pixel is (the display's pixels per inch over 96 where the
// binding scales itself).
TabStripPlaces PlaceTabs(const std::vector<int>& caption_widths, int caption_height,
                         int strip_height, int selected, double declared_scale);

// The tab under the point (x, y), -1 where there is none. The selected tab is looked at
// first, as it lies over its neighbours' sides.
int TabAt(const TabStripPlaces& places, int selected, int x, int y);

}  // namespace zelvora
