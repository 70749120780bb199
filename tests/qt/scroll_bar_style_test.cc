// The scroll bar drawn in bands paints exactly what its style paints in one piece, over any
// background and at any offset in the target.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <string>

#include "bindings/qt/banded_scroll_bar_style.h"
#include "first_difference.h"

namespace zelvora {
namespace {

// A background that differs from pixel to pixel, so that a band copied to or from the wrong
// place shows.
QImage PatternedTarget(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      image.setPixel(x, y, qRgb((x * 37) % 256, (y * 11) % 256, ((x + y) * 5) % 256));
    }
  }
  return image;
}

struct BarCase {
  const char* name;
  int height;
  int value;  // of 0..100
  QPoint offset;
  bool pressed_down_arrow;
};

QImage Rendered(QScrollBar& bar, const BarCase& c) {
  bar.resize(17, c.height);
  bar.setRange(0, 100);
  bar.setPageStep(12);
  bar.setValue(c.value);
  bar.setSliderDown(c.pressed_down_arrow);
  QImage target = PatternedTarget(QSize(40, c.height + 20));
  bar.render(&target, c.offset, QRegion(), {});
  return target;
}

TEST(BandedScrollBarStyleTest, PaintsWhatTheStylePaintsInOnePiece) {
  const BarCase cases[] = {
      {"shorter than a band", 50, 30, {0, 0}, false},
      {"exactly one band", 64, 30, {0, 0}, false},
      {"one row over a band", 65, 100, {0, 0}, false},
      {"the headword list's height, at the top", 172, 0, {0, 0}, false},
      {"the headword list's height, in the middle", 172, 50, {3, 7}, false},
      {"the headword list's height, at the end", 172, 100, {5, 1}, false},
      {"tall, slider held down", 301, 70, {2, 9}, true},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    QScrollBar plain(Qt::Vertical);
    QScrollBar banded(Qt::Vertical);
    BandedScrollBarStyle style;
    banded.setStyle(&style);
    const QImage expected = Rendered(plain, c);
    const QImage painted = Rendered(banded, c);
    EXPECT_TRUE(painted == expected) << FirstDifference(painted, expected);
    banded.setStyle(nullptr);
  }
}

}  // namespace
}  // namespace zelvora
