#include "bindings/qt/hand_over_listener.h"

#include <QSocketNotifier>

#include "shell/look_up.h"

namespace zelvora {

namespace {

// A start that has connected sends its few bytes at once; one that stalls is given up soon.

void BringToFront(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

HandOverListener::HandOverListener(MainForm& form, QWidget& window,
                                   platform::InstanceChannel& channel)
    : form_(form), window_(window), channel_(channel) {
  notifier_ = std::make_unique<QSocketNotifier>(channel_.descriptor(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { TakeMessages(); });
}

HandOverListener::~HandOverListener() = default;

void HandOverListener::TakeMessages() {
  if (ReceiveHandOvers(form_, channel_.TakeMessages())) BringToFront(window_);
}

}  // namespace zelvora
