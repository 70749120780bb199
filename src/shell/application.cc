#include "shell/application.h"

#include "browser/form/main_form.h"
#include "browser/settings/settings.h"
#include "shell/about_form.h"
#include "shell/about_texts.h"
#include "shell/error_box_title.h"

namespace zelvora {

platform::NativePath DefaultSettingsPath() {
  return SettingsPath(kProgramName);
}

int RunApplication(ApplicationHost& host, platform::NativePath settings_path) {
  return RunApplication(host, std::move(settings_path), StartRequest{});
}

int RunApplication(ApplicationHost& host, platform::NativePath settings_path,
                   const StartRequest& start) {
  // 1. The title, the caption of every error box, before any window exists.
  SetErrorBoxTitle(std::string(kApplicationTitle));
  host.SetTitle(kApplicationTitle);
  if (settings_path.empty()) settings_path = DefaultSettingsPath();

  // 2. The main window, first; its creation runs the start-up, then it is shown.
  MainForm& form = host.CreateMainWindow(settings_path);
  form.Open();

  // 3. The About box, hidden until the About command shows it.
  AboutForm& about =
      host.CreateAboutBox([&form](int direction) { return form.state().WordCount.at(direction); });
  form.set_about_box([&about] { about.ShowModal(); });

  // The start's own word, as if typed into the open window; from then on the words of later
  // starts.
  if (start.look_up) LookUp(form, *start.look_up);
  if (start.channel != nullptr) host.ListenForHandOvers(form, *start.channel);

  // 4. The event loop, until the main window has closed (or the session ended, or the system
  // asked the program to end).
  const int code = host.TerminationRequested() ? 0 : host.RunEventLoop();

  // 5. The windows go, the About box first.
  form.set_about_box(nullptr);
  DestroyWindows(host);
  return code;
}

void DestroyWindows(ApplicationHost& host) {
  host.StopHandOvers();
  host.DestroyAboutBox();
  host.DestroyMainWindow();
}

void TerminationRequest(ApplicationHost& host) {
  host.Quit(0);
}

void SessionQuery(MainForm& form) {
  form.set_session_ending(true);
}

void SessionCancelled(MainForm& form) {
  form.set_session_ending(false);
}

void SessionEnd(MainForm& form, ApplicationHost& host) {
  form.set_session_ending(true);
  host.Quit(0);
}

void SessionSave(MainForm& form, ApplicationHost& host) {
  if (form.session_ending()) SessionEnd(form, host);
}

}  // namespace zelvora
