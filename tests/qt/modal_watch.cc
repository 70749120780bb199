/*
 * A repeating timer does the work because `action` blocks in the box's own event loop, where ticks
 * still arrive. Each tick takes the active modal widget, records it and closes it, which lets
 * `action` continue.
 */
#include "modal_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace zelvora::testing {

std::vector<SeenBox> RunClosingModals(const std::function<void()>& action) {
  std::vector<SeenBox> seen;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&seen] {
    QWidget* modal = QApplication::activeModalWidget();
    // A tick may come before the box is on screen; a later one picks it up.
    if (modal == nullptr || !modal->isVisible()) return;
    SeenBox box;
    box.class_name = QString::fromLatin1(modal->metaObject()->className());
    box.title = modal->windowTitle();
    if (modal->parentWidget() != nullptr)
      box.owner_name = modal->parentWidget()->window()->objectName();
    box.frame = modal->frameGeometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "Form1" && window->isVisible()) box.main_window_visible = true;
    }
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      box.text = message->text();
      box.icon = message->icon();
      for (QAbstractButton* button : message->buttons()) box.buttons.push_back(button->text());
      // Recorded before the click, which ends the box's loop.
      seen.push_back(box);
      message->buttons().front()->click();
      return;
    }
    seen.push_back(box);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  // Ticks need a running event loop, so an action that never enters one yields an empty result.
  timer.start();
  action();
  return seen;
}

}  // namespace zelvora::testing
