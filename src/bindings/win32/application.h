// The program's start-up, event loop and shutdown on Windows: the application host that the
// shell's sequence runs against.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shell/application.h"

namespace zelvora {

class ApplicationWindow;
class HandOverReceiver;
class TAboutBox;
class TForm1;

// The About box, created hidden after the main window; valid until the program ends.
extern TAboutBox* AboutBox;

class Win32Application : public ApplicationHost {
 public:
  Win32Application();
  ~Win32Application() override;

  // The text of the application window, the program's task-bar button.
  void SetTitle(const std::string& title) override;
  // The main window, owned by the application window.
  MainForm& CreateMainWindow(const platform::NativePath& settings_path) override;
  AboutForm& CreateAboutBox(std::function<std::int32_t(int direction)> word_count) override;
  // The message loop, until the main window is gone or Quit was called. The dialog keys walk
  // the tab order (Tab); Esc and Enter reach the search box.
  int RunEventLoop() override;
  void Quit(int code) override;
  // The words of later starts arrive as WM_COPYDATA at the main window, found by its class.
  void ListenForHandOvers(MainForm& form, platform::InstanceChannel& channel) override;
  void StopHandOvers() override;
  void DestroyAboutBox() override;
  void DestroyMainWindow() override;

 private:
  // Declared first, so that it goes last: it owns the main window.
  std::unique_ptr<ApplicationWindow> application_window_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TAboutBox> about_;
  std::unique_ptr<HandOverReceiver> hand_overs_;
  bool quit_ = false;
  int exit_code_ = 0;
  bool com_ready_ = false;
};

// The shell's start-up and shutdown on Windows; returns the exit code, 0. `settings_path` is
// the settings file; empty means the one named after the running program.
int RunWin32Application(std::string settings_path = {});
// The same with what the start brings: a word to look up and the viewer's claim.
int RunWin32Application(const StartRequest& start);

// The folder of the running program's file becomes the current folder, so that the program
// finds its dictionaries by bare name beside it wherever it was unpacked.
void EnterProgramFolder();

// The "Application Error" box for an error that escaped the start-up sequence.
void ShowLastResortBox(const std::string& text);

}  // namespace zelvora
