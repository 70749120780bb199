// The scroll bar's style, drawn in horizontal bands of fewer rows than those from which Qt's
// raster engine hands a fill to its helper threads (96): the style fills the whole groove, and
// waking the threads costs more than the fill itself, on every key that moves the bar. Each
// band is drawn into an image of its own height that starts as a copy of the window's pixels
// there and is copied back, so the pixels are exactly those of the style drawing in place.
#pragma once

#include <QProxyStyle>

namespace zelvora {

class BandedScrollBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

}  // namespace zelvora
