/*
 * Compares the sizes before the pixels, so that each coordinate lies inside both images; two empty
 * images count as "same".
 */
#include "first_difference.h"

namespace zelvora {

std::string FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return "first difference at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "same";
}

}  // namespace zelvora
