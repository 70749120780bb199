#include <QApplication>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "bindings/qt/banded_scroll_bar_style.h"
#include "bindings/qt/bound_widgets.h"

namespace zelvora {

namespace {

// Qt's slider actions as the scroll bar's requests; none for the others.
bool RequestOf(int action, ScrollRequest& request) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      request = ScrollRequest::kLineDown;
      return true;
    case QAbstractSlider::SliderSingleStepSub:
      request = ScrollRequest::kLineUp;
      return true;
    case QAbstractSlider::SliderPageStepAdd:
      request = ScrollRequest::kPageDown;
      return true;
    case QAbstractSlider::SliderPageStepSub:
      request = ScrollRequest::kPageUp;
      return true;
    case QAbstractSlider::SliderToMinimum:
      request = ScrollRequest::kToTop;
      return true;
    case QAbstractSlider::SliderToMaximum:
      request = ScrollRequest::kToBottom;
      return true;
    case QAbstractSlider::SliderMove:
      request = ScrollRequest::kThumbTo;
      return true;
    default:
      return false;
  }
}

}  // namespace

BoundScrollBar::BoundScrollBar(FormView& view, ScrollBar& control, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), view_(view), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  setContextMenuPolicy(Qt::PreventContextMenu);
  setFocusPolicy(Qt::StrongFocus);
  // The application's style, drawn in bands; the bar owns it, as Qt leaves a widget's style to
  // its caller.
  auto* style = new BandedScrollBarStyle();
  style->setParent(this);
  setStyle(style);
  ScrollBarChanged(control.Position(), control.Min(), control.Max());
  control.set_observer(this);
  // Only the user's actions trigger actions; the value is still the old one inside.
  connect(this, &QAbstractSlider::actionTriggered, this,
          [this](int action) { UserAction(action); });
}

void BoundScrollBar::ScrollBarChanged(std::int32_t position, std::int32_t min, std::int32_t max) {
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
  setSingleStep(control_.SmallChange());
  setPageStep(control_.LargeChange());
  setRange(min, max);
  setValue(position);
}

void BoundScrollBar::UserAction(int action) {
  ScrollRequest request{};
  if (RequestOf(action, request)) view_.Scroll(request, sliderPosition());
  // Qt applies the slider position as the new value when this returns: make it the
  // position that the logic settled on.
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
  setSliderPosition(control_.Position());
}

void BoundScrollBar::wheelEvent(QWheelEvent* event) {
  event->accept();
  const QPoint angle = event->angleDelta();
  view_.Wheel(control_, angle.y() != 0 ? angle.y() : angle.x(), QApplication::wheelScrollLines());
}

void BoundScrollBar::focusInEvent(QFocusEvent* event) {
  QScrollBar::focusInEvent(event);
  ReportUserFocus(view_, control_, event->reason());
}

}  // namespace zelvora
