// Drawings read back pixel by pixel: what a window or a drawing function puts on a bitmap.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bindings/win32/win32_api.h"

namespace zelvora::testing {

// A drawing made in a 32-bit bitmap: what `draw` draws on a surface `width` × `height`, or a
// window's client area as it paints it for WM_PRINTCLIENT, as the screen would show it.
struct Picture {
  Picture(int width, int height, const std::function<void(HDC)>& draw);
  explicit Picture(HWND window);
  COLORREF At(int x, int y) const;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // top-down rows of 0x00RRGGBB
};

}  // namespace zelvora::testing
