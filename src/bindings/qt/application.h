// The program's start-up, event loop and shutdown on Qt: the application host that the
// shell's sequence runs against.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QObject>

#include "shell/application.h"

class QApplication;

namespace zelvora {

class HandOverListener;
class TAboutBox;
class TForm1;

class QtApplication;

// The About box, created hidden after the main window; valid until the program ends.
extern TAboutBox* AboutBox;
// The application object while the program runs.
extern QtApplication* Application;

// The shell's start-up and shutdown (RunApplication in shell/application.h) on `app`: returns
// the exit code, 0. `settings_path` is the settings file; empty means the one named after the
// running program.
int RunApplication(QApplication& app, std::string settings_path = {});
// The same with what the start brings: a word to look up and the viewer's channel.
int RunApplication(QApplication& app, const StartRequest& start);

// Watches for SIGTERM from its creation on and runs `received` when it comes (the shell's
// TerminationRequest). One instance per process.
class TerminationSignal {
 public:
  explicit TerminationSignal(std::function<void()> received);
  ~TerminationSignal();
  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

  // True once the signal came, also when it came before the event loop ran.
  bool received() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Qt's application object, windows and event loop for the shell's sequence. The desktop's
// session requests go to the shell's session rule, and SIGTERM to its TerminationRequest.
class QtApplication : public ApplicationHost {
 public:
  explicit QtApplication(QApplication& app);
  ~QtApplication() override;

  MainForm& CreateMainWindow(const platform::NativePath& settings_path) override;
  AboutForm& CreateAboutBox(std::function<std::int32_t(int direction)> word_count) override;
  int RunEventLoop() override;
  void Quit(int code) override;
  bool TerminationRequested() const override { return termination_.received(); }
  void ListenForHandOvers(MainForm& form, platform::InstanceChannel& channel) override;
  void StopHandOvers() override;
  void DestroyAboutBox() override;
  void DestroyMainWindow() override;

 private:
  QApplication& app_;
  TerminationSignal termination_{[this] { TerminationRequest(*this); }};
  // The session requests reach this host only while it exists.
  QObject session_receiver_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TAboutBox> about_;
  std::unique_ptr<HandOverListener> hand_overs_;
};

}  // namespace zelvora
