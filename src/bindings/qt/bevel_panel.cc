/*
 * Paints two nested one-pixel frames, the second inset by one pixel, and leaves the inside
 * unfilled.
 */
#include "bindings/qt/bevel_panel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace zelvora {

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  qDrawShadePanel(&painter, outer, palette(), /*sunken=*/true, 1);
  qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
}

}  // namespace zelvora
