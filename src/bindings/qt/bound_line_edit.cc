#include <QKeyEvent>
#include <QSignalBlocker>

#include "bindings/qt/bound_widgets.h"
#include "bindings/qt/qt_text.h"
#include "bindings/qt/virtual_key.h"

namespace zelvora {

void ReportUserFocus(FormView& view, Control& control, Qt::FocusReason reason) {
  view.UserFocus(control,
                 reason == Qt::MouseFocusReason ? FocusReason::kMouse : FocusReason::kProgram);
}

BoundLineEdit::BoundLineEdit(FormView& view, EditBox& control, QWidget* parent)
    : QLineEdit(parent), view_(view), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  control.set_observer(this);
  // Every way the widget edits (keys, mouse, the context menu, input methods) ends in one of
  // these; the program's own changes are mirrored with the signals blocked.
  connect(this, &QLineEdit::textEdited, this, [this] { LearnUserEdit(); });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { LearnUserEdit(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { LearnUserEdit(); });
}

void BoundLineEdit::TextChanged(const std::string& text) {
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
  setText(ToQString(text));
}

void BoundLineEdit::SelectionChanged(int anchor, int caret) {
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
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
  view_.EditChanged(std::u16string_view(reinterpret_cast<const char16_t*>(shown.utf16()),
                                        static_cast<std::size_t>(shown.size())),
                    anchor, caret);
}

void BoundLineEdit::keyPressEvent(QKeyEvent* event) {
  // The key handlers first, with the text as it was; then the box handles the key as usual.
  if (view_.EditKeyDown(VirtualKeyOf(*event))) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void BoundLineEdit::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat()) return;  // a held key repeats its press only
  view_.EditKeyUp(VirtualKeyOf(*event));
}

void BoundLineEdit::focusInEvent(QFocusEvent* event) {
  {
    // Qt's own focus handling may select or move the caret; the box's selection is the
    // logic's, which the focus report below may change (auto-select).
    MirrorScope mirror(view_.binding());
    QLineEdit::focusInEvent(event);
  }
  SelectionChanged(control_.Anchor(), control_.CaretPosition());
  ReportUserFocus(view_, control_, event->reason());
}

void BoundLineEdit::focusOutEvent(QFocusEvent* event) {
  // Qt drops the selection of a box that loses the focus; the box keeps it, to show again
  // when the focus comes back.
  MirrorScope mirror(view_.binding());
  QLineEdit::focusOutEvent(event);
}

}  // namespace zelvora
