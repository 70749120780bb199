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
  // The application's title: the caption of every error box and the program's name on the
  // desktop. Set before any window exists.
  virtual void SetTitle(const std::string& title) = 0;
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
  // Destroys the windows, the About box first, then the main window.
  virtual void DestroyWindows() = 0;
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
