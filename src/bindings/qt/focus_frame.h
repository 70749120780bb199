// A focus frame, drawn by the style as on any other focused control, over a widget whose
// style draws none itself (the scroll bar, a list without a current row).
#pragma once

#include <QPointer>
#include <QWidget>

namespace zelvora {

class FocusFrame : public QWidget {
 public:
  // Covers `area` of `target` (the whole widget, or a list's viewport) while it has the focus.
  FocusFrame(QWidget* target, QWidget* area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow();

  QWidget* target_;
  QPointer<QWidget> area_;  // a list's viewport goes before the list itself
};

}  // namespace zelvora
