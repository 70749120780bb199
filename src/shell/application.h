// The program's start-up and shutdown without a toolkit. The sequence, the windows' order and
// the session-end rule are here; a binding implements ApplicationHost with its toolkit's
// application object, windows and event loop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/instance_channel.h"
#include "platform/native_path.h"
#include "shell/look_up.h"

namespace zelvora {

class AboutForm;
class MainForm;

class ApplicationHost {
 public:
  virtual ~ApplicationHost() = default;
  // The application's title, the program's name on the desktop (the Win32 task-bar button's
  // window); set before any window exists, when the error boxes have taken it as their caption.
  virtual void SetTitle(const std::string& title) { (void)title; }
  // Creates the main window, Form1, with its widgets around a MainForm, and makes it the main
  // window; the start-up has not run yet. An error here goes on to the caller and leaves no
  // window behind.
  virtual MainForm& CreateMainWindow(const platform::NativePath& settings_path) = 0;
  // Creates the About box, AboutBox, hidden, around an AboutForm that reads the counts through
  // `word_count`.
  virtual AboutForm& CreateAboutBox(std::function<std::int32_t(int direction)> word_count) = 0;
  // Runs the event loop until the main window has closed or Quit was called; returns the exit
  // code. An error that escapes an event is shown and the loop goes on.
  virtual int RunEventLoop() = 0;
  // Ends the event loop with `code` after the current event.
  virtual void Quit(int code) = 0;
  // True once the system asked the program to end (TerminationRequest), also before the event
  // loop ran; the loop then does not run.
  virtual bool TerminationRequested() const { return false; }
  // The steps of DestroyWindows: the words of later starts stop reaching the form; the About
  // box goes (AboutBox empty first, so that nothing reaches a box that is going); the main
  // window goes.
  virtual void StopHandOvers() {}
  virtual void DestroyAboutBox() = 0;
  virtual void DestroyMainWindow() = 0;
  // From now until the windows go, a message that another start hands over through `channel`
  // goes to ReceiveHandOver, and when it was a request the main window comes to the front and
  // is activated. A host whose messages arrive at its window (Win32) needs only the form.
  virtual void ListenForHandOvers(MainForm& form, platform::InstanceChannel& channel) {
    (void)form;
    (void)channel;
  }
};

inline constexpr const char* kProgramName = "zelvora";

// The settings file when no other is given: named after the running program, in the
// settings folder.
platform::NativePath DefaultSettingsPath();

// The whole program: the title, Form1 (whose creation runs the start-up and shows it), the
// hidden About box, the event loop until the main window has closed or the session ends, then
// both windows go. Returns the exit code, 0. `settings_path` empty means the default one.
int RunApplication(ApplicationHost& host, platform::NativePath settings_path = {});

// What a start brings besides the settings file: the word to look up once the window is open,
// and the claim of the one viewer of this user and display, through which later starts hand
// over their words.
struct StartRequest {
  std::optional<LookupRequest> look_up;
  platform::InstanceChannel* channel = nullptr;
};
int RunApplication(ApplicationHost& host, platform::NativePath settings_path,
                   const StartRequest& start);

// The windows go, in their order: the hand-overs stop, then the About box goes, then the main
// window, which owns it. RunApplication ends with it; a host's destructor may run it again,
// which does nothing once they are gone.
void DestroyWindows(ApplicationHost& host);

// The system asks the program to end (SIGTERM on POSIX, which a binding watches for from its
// creation on; Windows ends a program through the session's messages): the event loop ends
// with 0 after the current event, or does not run when the request came before it (while the
// start-up showed an error), and the windows go without the close, so that the settings file
// is not written, as at the session's end.
void TerminationRequest(ApplicationHost& host);

// The desktop's session end, in its two steps. The query whether the program may end is
// answered yes (nothing is cancelled), and from then on a close of the main window is the
// session's; the end itself stops the program at once with exit code 0, without the close and
// so without writing the settings. A save without the query before it is only a checkpoint:
// SessionSave does nothing then.
void SessionQuery(MainForm& form);
// Another program refused the end after the query: the session goes on, and a close of the
// main window is the user's again, with its settings.
void SessionCancelled(MainForm& form);
void SessionEnd(MainForm& form, ApplicationHost& host);
void SessionSave(MainForm& form, ApplicationHost& host);

}  // namespace zelvora
