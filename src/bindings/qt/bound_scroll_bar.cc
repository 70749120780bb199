#include <QApplication>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <utility>

#include "bindings/qt/banded_scroll_bar_style.h"
#include "bindings/qt/bound_widgets.h"

namespace zelvora {

namespace {

// Qt's slider actions and the scroll bar's requests they are.
constexpr std::pair<int, ScrollRequest> kRequests[] = {
    {QAbstractSlider::SliderSingleStepAdd, ScrollRequest::kLineDown},
    {QAbstractSlider::SliderSingleStepSub, ScrollRequest::kLineUp},
    {QAbstractSlider::SliderPageStepAdd, ScrollRequest::kPageDown},
    {QAbstractSlider::SliderPageStepSub, ScrollRequest::kPageUp},
    {QAbstractSlider::SliderToMinimum, ScrollRequest::kToTop},
    {QAbstractSlider::SliderToMaximum, ScrollRequest::kToBottom},
    {QAbstractSlider::SliderMove, ScrollRequest::kThumbTo},
};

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
  for (const auto& [slider_action, request] : kRequests) {
    if (slider_action == action) view_.Scroll(request, sliderPosition());
  }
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
