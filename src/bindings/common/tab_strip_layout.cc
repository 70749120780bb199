#include "bindings/common/tab_strip_layout.h"

#include <cmath>

#include "browser/form/layout.h"

namespace zelvora {

namespace {

// The declared pixels of the strip's drawing.
constexpr int kEdgeHeight = 2;      // the edge line: a shadow and a dark shadow
constexpr int kCaptionPadding = 6;  // between a caption and its tab's sides
constexpr int kRaise = 2;           // how much wider on each side and deeper the selected tab is
constexpr int kBottomMargin = 1;    // below the selected tab

bool Contains(const Bounds& b, int x, int y) {
  return x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height;
}

}  // namespace

TabStripPlaces PlaceTabs(const std::vector<int>& caption_widths, int caption_height,
                         int strip_height, int selected, double declared_scale) {
  TabStripPlaces places;
  places.edge_height = ScaleDeclaredPixels(kEdgeHeight, declared_scale);
  const int raise = ScaleDeclaredPixels(kRaise, declared_scale);
  const int padding = ScaleDeclaredPixels(kCaptionPadding, declared_scale);
  const int raised_bottom = strip_height - ScaleDeclaredPixels(kBottomMargin, declared_scale);
  int left = ScaleDeclaredPixels(kFirstTabLeft, declared_scale);
  for (std::size_t i = 0; i < caption_widths.size(); ++i) {
    const int width = caption_widths[i] + 2 * padding;
    Bounds tab{left, places.edge_height, width, raised_bottom - raise - places.edge_height};
    if (static_cast<int>(i) == selected) {
      tab = {left - raise, 0, width + 2 * raise, raised_bottom};
    }
    const Bounds caption{tab.left + (tab.width - caption_widths[i]) / 2,
                         tab.top + (tab.height - caption_height) / 2, caption_widths[i],
                         caption_height};
    places.tabs.push_back({tab, caption});
    left += width;
  }
  return places;
}

int TabAt(const TabStripPlaces& places, int selected, int x, int y) {
  const int count = static_cast<int>(places.tabs.size());
  if (selected >= 0 && selected < count && Contains(places.tabs[selected].tab, x, y)) {
    return selected;
  }
  for (int i = 0; i < count; ++i) {
    if (Contains(places.tabs[i].tab, x, y)) return i;
  }
  return -1;
}

}  // namespace zelvora
