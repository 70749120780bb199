#include "bindings/qt/application.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <stdexcept>

#include "bindings/qt/about_box.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/main_window.h"
#include "browser/settings/settings.h"
#include "platform/termination_signal.h"
#include "shell/about_texts.h"

namespace zelvora {

TAboutBox* AboutBox = nullptr;

struct TerminationSignal::Impl {
  platform::TerminationPipe pipe;
  std::unique_ptr<QSocketNotifier> notifier;
  bool received = false;
};

TerminationSignal::TerminationSignal() : impl_(std::make_unique<Impl>()) {
  impl_->notifier =
      std::make_unique<QSocketNotifier>(impl_->pipe.read_descriptor(), QSocketNotifier::Read);
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, [this] {
    impl_->pipe.Drain();
    impl_->received = true;
    QCoreApplication::exit(0);
  });
}

bool TerminationSignal::received() const {
  return impl_->received;
}

TerminationSignal::~TerminationSignal() {
  impl_->notifier.reset();
}

void SessionQuery(TForm1& form) {
  // Yes: nothing is cancelled. From now on a close of the window is the session's.
  form.set_session_ending(true);
}

void SessionEnd(TForm1& form) {
  form.set_session_ending(true);
  QCoreApplication::exit(0);
}

int RunApplication(QApplication& app, std::string settings_path) {
  // 1. The title: the caption of every error box.
  SetErrorBoxTitle(kApplicationTitle);
  app.setApplicationName(QStringLiteral("zelvora"));
  app.setQuitOnLastWindowClosed(true);
  // SIGTERM ends the program with 0 from here on, also while the start-up shows an error.
  TerminationSignal termination;
  if (settings_path.empty()) {
    settings_path = SettingsPath("zelvora");
  }

  // 2. The main window, first; its creation runs the start-up, then it is shown.
  auto form = std::make_unique<TForm1>(std::move(settings_path));
  form->show();

  // 3. The About box, hidden until the About command shows it.
  auto about = std::make_unique<TAboutBox>(
      [&form](int direction) { return form->form().state().WordCount.at(direction); });
  AboutBox = about.get();
  form->set_about_handler([] { AboutBox->exec(); });

  // The end of the session: the query first, then the end itself.
  TForm1& main_window = *form;
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [&main_window](QSessionManager&) { SessionQuery(main_window); });
  QObject::connect(&app, &QGuiApplication::saveStateRequest, &app,
                   [&main_window](QSessionManager&) {
                     // A save without the query first is a checkpoint: the program goes on.
                     if (main_window.session_ending()) SessionEnd(main_window);
                   });

  // 4. The event loop, until the main window has closed (or the session ended).
  const int code = termination.received() ? 0 : app.exec();

  // 5. The windows go, the About box first.
  AboutBox = nullptr;
  about.reset();
  form.reset();
  return code;
}

}  // namespace zelvora
