// The program's start-up, event loop and shutdown.
#pragma once

#include <memory>
#include <string>

class QApplication;

namespace zelvora {

class TAboutBox;
class TForm1;

// The About box, created hidden after the main window; valid until the program ends.
extern TAboutBox* AboutBox;

// Sets the title, creates Form1 (its creation runs the start-up and shows it) and then the
// hidden About box, runs the event loop until the main window has closed or the session
// ends, destroys both windows and returns the exit code, 0. `settings_path` is the settings
// file; empty means the one named after the running program.
int RunApplication(QApplication& app, std::string settings_path = {});

// Ends the event loop with exit code 0 when the process receives SIGTERM, without closing the
// main window. One instance per process.
class TerminationSignal {
 public:
  TerminationSignal();
  ~TerminationSignal();
  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

  // True once the signal came, also when it came before the event loop ran.
  bool received() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// What the desktop's session end does to the main window: the query whether the program may
// end is answered yes (nothing is cancelled), and the end itself stops the program at once,
// with exit code 0, without the close and so without writing the settings.
void SessionQuery(TForm1& form);
void SessionEnd(TForm1& form);

}  // namespace zelvora
