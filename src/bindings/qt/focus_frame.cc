/*
 * Lays a mouse-transparent child over the target and lets the style draw a focus rectangle in it.
 * An event filter on the target and the area calls Follow, which sets place, visibility and
 * stacking anew.
 */
#include "bindings/qt/focus_frame.h"

#include <QEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zelvora {

FocusFrame::FocusFrame(QWidget* target, QWidget* area)
    : QWidget(target), target_(target), area_(area) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  target->installEventFilter(this);
  if (area != target) area->installEventFilter(this);
  Follow();
}

bool FocusFrame::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Resize:
    case QEvent::Move:
      Follow();
      break;
    default:
      break;
  }
  // False passes the event on, so the watched widgets still handle it themselves.
  return false;
}

void FocusFrame::Follow() {
  if (area_ == nullptr) return;
  // A viewport of 100 by 50 lying at (1, 1) in its list gives the rectangle (1, 1, 100, 50).
  const QRect area = area_ == target_ ? target_->rect()
                                      : QRect(area_->mapTo(target_, QPoint(0, 0)), area_->size());
  setGeometry(area);
  setVisible(target_->hasFocus());
  raise();
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  // State and palette come from the target, as this widget itself does not take the focus.
  option.initFrom(target_);
  option.rect = rect();
  option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace zelvora
