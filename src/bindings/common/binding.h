// What the bindings of one main window share, on any toolkit: the browsing logic they mirror,
// and a flag that tells the widgets' own event code apart from the program's mirroring.
#pragma once

#include <functional>

#include "browser/form/main_form.h"

namespace zelvora {

struct Binding {
  explicit Binding(MainForm& f) : form(f) {}

  // Runs a user action through the window's one error display.
  bool Run(const std::function<void()>& action) { return form.RunEvent(action); }

  MainForm& form;
  // Above 0 while the program's change is being put onto a widget; the widget's own events
  // (focus-in, moves) are then not reported back as the user's.
  int mirroring = 0;
};

class MirrorScope {
 public:
  explicit MirrorScope(Binding& binding) : binding_(binding) { ++binding_.mirroring; }
  ~MirrorScope() { --binding_.mirroring; }
  MirrorScope(const MirrorScope&) = delete;
  MirrorScope& operator=(const MirrorScope&) = delete;

 private:
  Binding& binding_;
};

}  // namespace zelvora
