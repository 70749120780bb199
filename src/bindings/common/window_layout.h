// The main window's layout beyond ComputeLayout, the same for every binding: the sizes that
// the controls take from their fonts, the strips that stretch along the client area's edges,
// when the logic's window bounds may be put onto the window, and where a box is centred.
// All values are the binding's window pixels.
#pragma once

#include "browser/controls/control.h"
#include "browser/form/window_placement.h"

namespace zelvora {

class MainForm;

// What the layout measures: u (the window font's full line height), the line height of the
// font that the lists and the search box share, and how many window pixels one declared
// pixel is: 1 where the toolkit scales the window for the display, the display's pixels per
// inch over 96 where the binding scales it itself.
struct LayoutMetrics {
  int u = 0;
  int list_line = 0;
  double declared_scale = 1.0;
};

// u on a display that the binding scales itself: the measured line height of the window's
// font, but no less than the 96-DPI unit of 16 scaled to the display. A raster font (the
// "System" font is one) comes only in a few sizes and may not grow with the display, while
// the lists' outline fonts and the system's frame do; the layout then keeps up with them.
int ScaledLayoutUnit(int measured, double declared_scale);

struct ControlSizes {
  // The search box's automatic height: its font's cell height and 8 pixels of 3-D frame.
  int edit_height = 0;
  // The lists' rows, no taller than u, so that the headword list shows all twelve in 12u + 4.
  int row_height = 0;
  // The declared sizes, scaled: the scroll bar's width, the bevel's and the tab strip's height.
  int scroll_width = 0;
  int bevel_height = 0;
  int tab_height = 0;
};

ControlSizes SizeControls(const LayoutMetrics& metrics);

// Gives the search box its automatic height and the scroll bar its width; a binding calls it
// once it has made the widgets, before the start-up lays out the rest.
void ApplyControlSizes(MainForm& form, const ControlSizes& sizes);

struct EdgeStrips {
  Bounds bevel;      // across the top of the client area
  Bounds tab_strip;  // across the bottom; the tabs sit at its left
};

// The bevel and the tab strip stretch across the client area, whatever its size (maximised
// too); the other controls keep their places.
EdgeStrips StretchAlongEdges(int client_width, int client_height, const ControlSizes& sizes);

// The logic's outer bounds are the window's only while it is shown normally, and once the
// start-up has given it a size.
bool WindowTakesBounds(const Bounds& bounds, ShowState state);

// The top-left corner that centres a box of `width` × `height` on `area`.
WindowCorner CentredIn(const Bounds& area, int width, int height);

}  // namespace zelvora
