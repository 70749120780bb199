/*
 * Answers the program's start from Qt. Reading outside text and running both go through App(),
 * which makes the application object on first demand; the instance name is worked out without
 * calling it.
 */
#include "bindings/qt/start_host.h"

#include <QClipboard>
#include <cstdio>

#include "bindings/qt/application.h"
#include "bindings/qt/display_check.h"
#include "shell/single_instance.h"

namespace zelvora {

QApplication& QtStartHost::App() {
  // Made once, then reused. QApplication keeps the reference to argc, so the caller's variable
  // must outlive this host.
  if (!app_) ConstructOrSayNoDisplay([&] { app_ = std::make_unique<QApplication>(argc_, argv_); });
  return *app_;
}

std::string QtStartHost::OutsideText(WordSource source) {
  App();
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // A desktop without a primary selection (some Wayland compositors) offers the clipboard.
  const QClipboard::Mode mode = source == WordSource::kSelection && clipboard->supportsSelection()
                                    ? QClipboard::Selection
                                    : QClipboard::Clipboard;
  return clipboard->text(mode).toStdString();
}

std::string QtStartHost::InstanceName() {
  return zelvora::InstanceName(CurrentDisplay());
}

int QtStartHost::Run(const StartRequest& start) {
  return RunApplication(App(), start);
}

}  // namespace zelvora
