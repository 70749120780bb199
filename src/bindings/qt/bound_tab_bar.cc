/*
 * Shows the logic's tab set as a Qt tab strip. A click or an access letter does not switch the
 * strip itself but goes to the view; the strip follows when the logic calls TabIndexChanged.
 */
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QSignalBlocker>

#include "bindings/qt/bound_widgets.h"
#include "bindings/qt/qt_text.h"

namespace zelvora {

BoundTabBar::BoundTabBar(FormView& view, TabSet& control, QWidget* parent)
    : QTabBar(parent), view_(view), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  setShape(QTabBar::TriangularSouth);
  setFocusPolicy(Qt::NoFocus);
  setDrawBase(true);
  setExpanding(false);
  setUsesScrollButtons(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
  {
    // Qt makes the first added tab current by itself, so the logic's index is applied after the
    // last addTab.
    QSignalBlocker blocker(this);
    for (const std::string& caption : control.Tabs()) addTab(ToQString(caption));
    setCurrentIndex(control.TabIndex());
  }
  control.set_observer(this);
}

void BoundTabBar::TabIndexChanged(int index) {
  MirrorScope mirror(view_.binding());
  QSignalBlocker blocker(this);
  setCurrentIndex(index);
}

bool BoundTabBar::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    // Alt with a tab's access letter: the logic's change runs before the strip changes.
    const QKeySequence sequence = static_cast<QShortcutEvent*>(event)->key();
    const int key = sequence.isEmpty() ? 0 : sequence[0].key();
    // Qt::Key_C, for example, becomes 'A' + 2, that is 'C'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
      view_.AccessLetter(static_cast<char>('A' + (key - Qt::Key_A)));
    }
    // Also taken when no letter matched, so QTabBar never switches tabs on a shortcut.
    return true;
  }
  return QTabBar::event(event);
}

void BoundTabBar::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const int tab = tabAt(event->position().toPoint());
  // tabAt gives -1 beside the tabs.
  if (tab >= 0) view_.TabClick(tab);
}

}  // namespace zelvora
