#include "bindings/qt/dialog_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "bindings/qt/main_window.h"

namespace zelvora {

QWidget* DialogOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  return Form1;
}

namespace {

QMargins KnownFrame(const QWidget* window) {
  if (window == nullptr || window->windowHandle() == nullptr) return {};
  return window->windowHandle()->frameMargins();
}

}  // namespace

void CentreOnScreen(QWidget& dialog) {
  const QWidget* owner =
      dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  QMargins frame = KnownFrame(&dialog);
  if (frame.isNull()) frame = KnownFrame(owner);
  QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize outer = dialog.size().grownBy(frame);
  // A window's position is its frame's.
  dialog.move(area.left() + (area.width() - outer.width()) / 2,
              area.top() + (area.height() - outer.height()) / 2);
}

}  // namespace zelvora
