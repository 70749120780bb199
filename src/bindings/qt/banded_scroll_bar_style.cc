#include "bindings/qt/banded_scroll_bar_style.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace zelvora {

namespace {

// Under the 96 rows from which the raster engine splits a fill across threads.
constexpr int kBandRows = 64;

// The image that `painter` draws into, when it is one and the painter only moves the
// drawing by whole pixels; else null.
QImage* TargetImage(QPainter* painter) {
  QPaintDevice* device = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  const QTransform& t = painter->deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != static_cast<int>(t.dx()) ||
      t.dy() != static_cast<int>(t.dy())) {
    return nullptr;
  }
  auto* image = static_cast<QImage*>(device);
  return image->devicePixelRatio() == 1.0 ? image : nullptr;
}

}  // namespace

void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
  const QRect area = option->rect;
  QImage* target =
      control == CC_ScrollBar && area.height() > kBandRows ? TargetImage(painter) : nullptr;
  if (target == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QPoint to_device(static_cast<int>(painter->deviceTransform().dx()),
                         static_cast<int>(painter->deviceTransform().dy()));
  for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
    const QRect band_area(area.left(), top, area.width(),
                          std::min(kBandRows, area.bottom() + 1 - top));
    // What the window holds there now, as the style would draw over it in place.
    QImage band = target->copy(band_area.translated(to_device));
    {
      QPainter band_painter(&band);
      band_painter.setRenderHints(painter->renderHints());
      band_painter.setFont(painter->font());
      band_painter.translate(-band_area.topLeft());
      QProxyStyle::drawComplexControl(control, option, &band_painter, widget);
    }
    painter->drawImage(band_area.topLeft(), band);
  }
}

}  // namespace zelvora
