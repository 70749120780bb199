#include "bindings/qt/dialog_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "bindings/qt/desktop_frame.h"

namespace zelvora {

namespace {

QMargins KnownFrame(const QWidget* window) {
  if (window == nullptr || window->windowHandle() == nullptr) return {};
  return window->windowHandle()->frameMargins();
}

}  // namespace

void CentreOnScreen(QWidget& dialog) {
  const QWidget* owner =
      dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const auto place = [&](const QMargins& frame) {
    const QSize outer = dialog.size().grownBy(frame);
    return QPoint(area.left() + (area.width() - outer.width()) / 2,
                  area.top() + (area.height() - outer.height()) / 2);
  };
  // Once Qt knows the dialog's frame, a window's position is its frame's.
  const QMargins known = KnownFrame(&dialog);
  if (!known.isNull()) {
    dialog.move(place(known));
    return;
  }
  // Before the first showing Qt places the client area where it is asked to: ask the
  // desktop which frame will come, and put the client area inside the centred frame.
  if (const auto coming = ComingFrame(dialog)) {
    dialog.move(place(*coming) + QPoint(coming->left(), coming->top()));
    return;
  }
  // No answer: the owner's frame, which the same desktop draws, stands in for it.
  dialog.move(place(KnownFrame(owner)));
}

}  // namespace zelvora
