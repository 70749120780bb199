// A panel framed by a lowered outer bevel and a raised inner bevel, one pixel each.
#pragma once

#include <QWidget>

namespace zelvora {

class BevelPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zelvora
