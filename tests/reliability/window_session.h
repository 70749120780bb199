// The main window's whole logic in a folder of its own, driven by the same user actions the
// real window turns its input into, with every error box recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "browser/form/main_form.h"
#include "headless/headless_view.h"
#include "headless/recording_host.h"
#include "support/temp_dir.h"

namespace zelvora::testing {

class WindowSession {
 public:
  // Starts the window in `folder` (which holds e_g.lib and g_e.lib) with the settings file
  // "zelvora.ini" there.
  explicit WindowSession(const std::string& folder);

  // Runs one action of the replay script language ("scroll bottom", "type haus", "key Down",
  // "tab 1", ...) and returns the error boxes it showed.
  std::vector<std::string> Act(std::string_view action);
  // The error boxes of the start-up.
  std::vector<std::string> TakeErrors() { return host_.TakeErrors(); }

  MainForm& form() { return form_; }

 private:
  CurrentFolder folder_;
  RecordingHost host_;
  MainForm form_;
  HeadlessView view_{form_};
};

}  // namespace zelvora::testing
