// The main window's geometry as a function of one number: u, the full line height of the
// window's font in pixels.
#pragma once

#include "browser/controls/control.h"

namespace zelvora {

struct MainLayout {
  int window_width = 0;  // outer size: frame, caption and menu bar included
  int window_height = 0;
  // The search box's height is its own (its font's line height plus its frame).
  int edit_left = 0, edit_top = 0, edit_width = 0;
  Bounds headword_list;
  // The scroll bar keeps its declared width.
  int scroll_left = 0, scroll_top = 0, scroll_height = 0;
  Bounds translation_list;
};

// Positions are relative to the top-left corner of the client area.
MainLayout ComputeLayout(int u);

// The same layout for a binding that scales the window for the display itself: the pixels
// that the formulas add to multiples of u are declared 96-DPI pixels, and each becomes
// `declared_scale` pixels (the display's pixels per inch over 96), as the fonts grow with the
// display and u with them. At a scale of 1 it is ComputeLayout(u).
MainLayout ComputeLayout(int u, double declared_scale);

// A declared 96-DPI pixel value at `declared_scale`, rounded to the nearest pixel.
int ScaleDeclaredPixels(int declared, double declared_scale);

inline constexpr int kScrollBarWidth = 16;
inline constexpr int kBevelHeight = 2;
inline constexpr int kTabSetHeight = 24;
// The lists' sunken frame on each side, so that twelve rows of u fill a list 12u + 4 high.
inline constexpr int kListFrameWidth = 2;

}  // namespace zelvora
