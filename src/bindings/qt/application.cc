/*
 * Connects the shell's start-up and shutdown sequence to Qt. Each RunApplication here puts a
 * QtApplication on the stack and passes it to the shell, which creates the windows, runs the loop
 * and tears down through it. Session requests and the termination signal arrive as Qt signals and
 * are forwarded to the shell's rules.
 */
#include "bindings/qt/application.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <stdexcept>

#include "bindings/qt/about_box.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/hand_over_listener.h"
#include "bindings/qt/main_window.h"
#include "bindings/qt/tab_bar_accessible.h"
#include "platform/termination_signal.h"

namespace zelvora {

TAboutBox* AboutBox = nullptr;
QtApplication* Application = nullptr;

struct TerminationSignal::Impl {
  platform::TerminationPipe pipe;
  std::unique_ptr<QSocketNotifier> notifier;
  bool received = false;
};

TerminationSignal::TerminationSignal(std::function<void()> received)
    : impl_(std::make_unique<Impl>()) {
  impl_->notifier =
      std::make_unique<QSocketNotifier>(impl_->pipe.read_descriptor(), QSocketNotifier::Read);
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated,
                   [this, received = std::move(received)] {
                     // Drained first, since the notifier fires again as long as the pipe has
                     // unread data. The flag is set before the callback, which therefore already
                     // sees received() as true.
                     impl_->pipe.Drain();
                     impl_->received = true;
                     received();
                   });
}

bool TerminationSignal::received() const {
  return impl_->received;
}

TerminationSignal::~TerminationSignal() {
  // The notifier must go before the pipe whose descriptor it watches.
  impl_->notifier.reset();
}

QtApplication::QtApplication(QApplication& app) : app_(app) {
  Application = this;
  app_.setApplicationName(QString::fromLatin1(kProgramName));
  app_.setQuitOnLastWindowClosed(true);
  // The end of the session: the query first, then the end itself.
  QObject::connect(&app_, &QGuiApplication::commitDataRequest, &session_receiver_,
                   [this](QSessionManager&) {
                     // form_ is null before CreateMainWindow and after DestroyMainWindow; a
                     // session request then does nothing.
                     if (form_) SessionQuery(form_->form());
                   });
  QObject::connect(&app_, &QGuiApplication::saveStateRequest, &session_receiver_,
                   [this](QSessionManager&) {
                     if (form_) SessionSave(form_->form(), *this);
                   });
}

QtApplication::~QtApplication() {
  // Called in the destructor's body, while calls through the host still reach this class's
  // overrides.
  zelvora::DestroyWindows(*this);
  Application = nullptr;
}

MainForm& QtApplication::CreateMainWindow(const platform::NativePath& settings_path) {
  PresentTabStripsAsPageTabLists();  // before the strip's accessible object is first asked for
  form_ = std::make_unique<TForm1>(settings_path);
  return form_->form();
}

AboutForm& QtApplication::CreateAboutBox(std::function<std::int32_t(int)> word_count) {
  // Owned by the main window: the desktop keeps it with the window, with dialog hints.
  about_ = std::make_unique<TAboutBox>(std::move(word_count), form_.get());
  AboutBox = about_.get();
  return about_->form();
}

int QtApplication::RunEventLoop() {
  return app_.exec();
}

void QtApplication::Quit(int code) {
  QCoreApplication::exit(code);
}

void QtApplication::ListenForHandOvers(MainForm& form, platform::InstanceChannel& channel) {
  // Dereferences form_, so the main window must exist by now.
  hand_overs_ = std::make_unique<HandOverListener>(form, *form_, channel);
}

void QtApplication::StopHandOvers() {
  hand_overs_.reset();
}

// Must run before DestroyMainWindow: the box is also a Qt child of the main window, which would
// delete it and leave about_ to delete it again.
void QtApplication::DestroyAboutBox() {
  AboutBox = nullptr;
  about_.reset();
}

void QtApplication::DestroyMainWindow() {
  form_.reset();
}

int RunApplication(QApplication& app, std::string settings_path) {
  QtApplication host(app);
  return RunApplication(host, std::move(settings_path));
}

int RunApplication(QApplication& app, const StartRequest& start) {
  QtApplication host(app);
  // The empty path selects the settings file named after the program.
  return RunApplication(host, {}, start);
}

}  // namespace zelvora
