#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "bindings/qt/bound_widgets.h"
#include "bindings/qt/cached_text_delegate.h"
#include "bindings/qt/qt_text.h"
#include "bindings/qt/virtual_key.h"
#include "browser/form/layout.h"

namespace zelvora {

BoundListWidget::BoundListWidget(FormView& view, ListBox& control, QWidget* parent)
    : QListWidget(parent), view_(view), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setItemDelegate(new CachedTextDelegate(this));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kListFrameWidth);
  control.set_observer(this);
}

void BoundListWidget::ItemsCleared() {
  if (control_.Updating()) {
    rewriting_ = true;
    rows_written_ = 0;
    return;
  }
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
  clear();  // also leaves no current row
}

void BoundListWidget::ItemAdded(std::string_view text) {
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
  const QString row_text = ToQString(text);
  if (rewriting_ && rows_written_ < count()) {
    QListWidgetItem* row = item(rows_written_++);
    if (row->text() != row_text) row->setText(row_text);
    return;
  }
  if (rewriting_) ++rows_written_;
  auto* row = new QListWidgetItem(row_text);
  row->setSizeHint(QSize(0, row_height_));
  addItem(row);
}

void BoundListWidget::UpdateEnded() {
  if (!rewriting_) return;
  rewriting_ = false;
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
  while (count() > rows_written_) delete takeItem(count() - 1);
  ShowSelection();
  scrollToTop();  // as a cleared list starts again at its first row
  // Rows added, dropped or written over all make the view schedule a layout of its own, which
  // Qt would run after the first paint and so paint the list a second time: lay it out now,
  // which costs nothing when none is pending.
  executeDelayedItemsLayout();
}

void BoundListWidget::ItemIndexChanged(int) {
  ShowSelection();
}

void BoundListWidget::ShowSelection() {
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
  const int row = control_.ItemIndex();
  if (row < 0) {
    clearSelection();
    setCurrentItem(nullptr);
  } else {
    setCurrentRow(row);
  }
}

void BoundListWidget::keyPressEvent(QKeyEvent* event) {
  const bool control_held = (event->modifiers() & Qt::ControlModifier) != 0;
  if (view_.ListKeyDown(control_, VirtualKeyOf(*event), control_held, viewport()->height())) {
    event->accept();
  } else {
    event->ignore();
  }
}

void BoundListWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  view_.ListClick(control_, index.isValid() ? index.row() : -1);
}

void BoundListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void BoundListWidget::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  if (view_.Wheel(control_, angle.y() != 0 ? angle.y() : angle.x(),
                  QApplication::wheelScrollLines())) {
    event->accept();
    return;
  }
  QListWidget::wheelEvent(event);
}

void BoundListWidget::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  ShowSelection();  // a view that gains the focus makes row 0 current by itself
  ReportUserFocus(view_, control_, event->reason());
}

}  // namespace zelvora
