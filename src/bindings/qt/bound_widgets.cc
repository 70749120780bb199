#include "bindings/qt/bound_widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "bindings/common/edit_input.h"
#include "bindings/qt/banded_scroll_bar_style.h"
#include "bindings/qt/cached_text_delegate.h"
#include "bindings/qt/qt_text.h"
#include "bindings/qt/virtual_key.h"
#include "browser/controls/virtual_keys.h"

namespace zelvora {

void ReportUserFocus(Binding& binding, Control& control, Qt::FocusReason reason) {
  if (binding.mirroring > 0) return;
  const FocusReason how =
      reason == Qt::MouseFocusReason ? FocusReason::kMouse : FocusReason::kProgram;
  binding.Run([&] { binding.form.focus.Give(&control, how); });
}

// ---- Search box ----

BoundLineEdit::BoundLineEdit(Binding& binding, EditBox& control, QWidget* parent)
    : QLineEdit(parent), binding_(binding), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  control.set_observer(this);
  // Every way the widget edits (keys, mouse, the context menu, input methods) ends in one of
  // these; the program's own changes are mirrored with the signals blocked.
  connect(this, &QLineEdit::textEdited, this, [this] { LearnUserEdit(); });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { LearnUserEdit(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { LearnUserEdit(); });
}

void BoundLineEdit::TextChanged(const std::string& text) {
  MirrorScope mirror(binding_);
  QSignalBlocker blocker(this);
  setText(ToQString(text));
}

void BoundLineEdit::SelectionChanged(int, int) {
  ShowSelection();
}

void BoundLineEdit::ShowSelection() {
  MirrorScope mirror(binding_);
  QSignalBlocker blocker(this);
  const int anchor = control_.Anchor();
  const int caret = control_.CaretPosition();
  if (anchor != caret) {
    setSelection(anchor, caret - anchor);  // a negative length leaves the caret at the start
  } else {
    setCursorPosition(caret);
  }
}

void BoundLineEdit::LearnUserEdit() {
  const QString shown = text();
  const int caret = cursorPosition();
  int anchor = caret;
  if (hasSelectedText()) {
    anchor = caret == selectionStart() ? selectionEnd() : selectionStart();
  }
  const std::u16string_view units(reinterpret_cast<const char16_t*>(shown.utf16()),
                                  static_cast<std::size_t>(shown.size()));
  if (zelvora::LearnUserEdit(binding_, control_, units, anchor, caret)) {
    TextChanged(control_.Text());
    ShowSelection();
  }
}

void BoundLineEdit::keyPressEvent(QKeyEvent* event) {
  const int key = VirtualKeyOf(*event);
  // OnKeyDown first, with the text as it was; then the box handles the key as usual.
  if (key != 0) binding_.Run([&] { control_.UserKeyDownEvent(key); });
  if (LeftToTheKeyHandlers(key)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void BoundLineEdit::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat()) return;  // a held key repeats its press only
  const int key = VirtualKeyOf(*event);
  if (key != 0) binding_.Run([&] { control_.UserKeyUp(key); });
}

void BoundLineEdit::focusInEvent(QFocusEvent* event) {
  {
    // Qt's own focus handling may select or move the caret; the box's selection is the
    // logic's, which the focus report below may change (auto-select).
    MirrorScope mirror(binding_);
    QLineEdit::focusInEvent(event);
  }
  ShowSelection();
  ReportUserFocus(binding_, control_, event->reason());
}

void BoundLineEdit::focusOutEvent(QFocusEvent* event) {
  // Qt drops the selection of a box that loses the focus; the box keeps it, to show again
  // when the focus comes back.
  MirrorScope mirror(binding_);
  QLineEdit::focusOutEvent(event);
}

// ---- Lists ----

BoundListWidget::BoundListWidget(Binding& binding, ListBox& control, QWidget* parent)
    : QListWidget(parent), binding_(binding), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setItemDelegate(new CachedTextDelegate(this));
  // A sunken frame of two pixels, so that twelve rows of u fill a list 12u + 4 pixels high.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  control.set_observer(this);
}

void BoundListWidget::ItemsCleared() {
  if (control_.Updating()) {
    rewriting_ = true;
    rows_written_ = 0;
    return;
  }
  MirrorScope mirror(binding_);
  QSignalBlocker blocker(this);
  clear();  // also leaves no current row
}

void BoundListWidget::ItemAdded(std::string_view text) {
  MirrorScope mirror(binding_);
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
  MirrorScope mirror(binding_);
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
  MirrorScope mirror(binding_);
  QSignalBlocker blocker(this);
  const int row = control_.ItemIndex();
  if (row < 0) {
    clearSelection();
    setCurrentItem(nullptr);
  } else {
    setCurrentRow(row);
  }
}

int BoundListWidget::RowsPerPage() const {
  return row_height_ > 0 ? std::max(1, viewport()->height() / row_height_) : 1;
}

void BoundListWidget::keyPressEvent(QKeyEvent* event) {
  const int key = VirtualKeyOf(*event);
  if (!ListBox::IsNavigationKey(key)) {
    event->ignore();
    return;
  }
  event->accept();
  binding_.Run([&] { control_.UserNavigationKey(key, RowsPerPage()); });
}

void BoundListWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) {
    binding_.Run([&] { control_.UserClick(index.row()); });
  } else {
    ReportUserFocus(binding_, control_, Qt::MouseFocusReason);
  }
}

void BoundListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void BoundListWidget::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  if (wheel_.Turn(binding_, control_, angle.y() != 0 ? angle.y() : angle.x(),
                  QApplication::wheelScrollLines())) {
    event->accept();
    return;
  }
  QListWidget::wheelEvent(event);
}

void BoundListWidget::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  ShowSelection();  // a view that gains the focus makes row 0 current by itself
  ReportUserFocus(binding_, control_, event->reason());
}

// ---- Scroll bar ----

BoundScrollBar::BoundScrollBar(Binding& binding, ScrollBar& control, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), binding_(binding), control_(control) {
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
  MirrorScope mirror(binding_);
  QSignalBlocker blocker(this);
  setSingleStep(control_.SmallChange());
  setPageStep(control_.LargeChange());
  setRange(min, max);
  setValue(position);
}

void BoundScrollBar::UserAction(int action) {
  binding_.Run([&] {
    switch (action) {
      case SliderSingleStepAdd:
        control_.UserLineDown();
        break;
      case SliderSingleStepSub:
        control_.UserLineUp();
        break;
      case SliderPageStepAdd:
        control_.UserPageDown();
        break;
      case SliderPageStepSub:
        control_.UserPageUp();
        break;
      case SliderToMinimum:
        control_.UserToTop();
        break;
      case SliderToMaximum:
        control_.UserToBottom();
        break;
      case SliderMove:
        control_.UserThumbTo(sliderPosition());
        break;
      default:
        break;
    }
  });
  // Qt applies the slider position as the new value when this returns: make it the
  // position that the logic settled on.
  MirrorScope mirror(binding_);
  QSignalBlocker blocker(this);
  setSliderPosition(control_.Position());
}

void BoundScrollBar::wheelEvent(QWheelEvent* event) {
  event->accept();
  const QPoint angle = event->angleDelta();
  wheel_.Turn(binding_, control_, angle.y() != 0 ? angle.y() : angle.x(),
              QApplication::wheelScrollLines());
}

void BoundScrollBar::focusInEvent(QFocusEvent* event) {
  QScrollBar::focusInEvent(event);
  ReportUserFocus(binding_, control_, event->reason());
}

// ---- Tab strip ----

BoundTabBar::BoundTabBar(Binding& binding, TabSet& control, QWidget* parent)
    : QTabBar(parent), binding_(binding), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  setShape(QTabBar::TriangularSouth);
  setFocusPolicy(Qt::NoFocus);
  setDrawBase(true);
  setExpanding(false);
  setUsesScrollButtons(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
  {
    QSignalBlocker blocker(this);
    for (const std::string& caption : control.Tabs()) addTab(ToQString(caption));
    setCurrentIndex(control.TabIndex());
  }
  control.set_observer(this);
}

void BoundTabBar::TabIndexChanged(int index) {
  MirrorScope mirror(binding_);
  QSignalBlocker blocker(this);
  setCurrentIndex(index);
}

bool BoundTabBar::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    // Alt with a tab's access letter: the logic's change runs before the strip changes.
    const QKeySequence sequence = static_cast<QShortcutEvent*>(event)->key();
    const int key = sequence.isEmpty() ? 0 : sequence[0].key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
      const char letter = static_cast<char>('A' + (key - Qt::Key_A));
      binding_.Run([&] { control_.UserAccessLetter(letter); });
    }
    return true;
  }
  return QTabBar::event(event);
}

void BoundTabBar::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const int tab = tabAt(event->position().toPoint());
  if (tab >= 0) binding_.Run([&] { control_.UserClickTab(tab); });
}

}  // namespace zelvora
