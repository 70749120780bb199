// The running viewer's side of the hand-over on Windows: another start's WM_COPYDATA to the
// main window. The message is confirmed at once and looked up from the window's own queue, so
// that the sender never waits on the search or on an error box.
#pragma once

#include <deque>
#include <string>

#include "bindings/win32/win32_api.h"

namespace zelvora {

class MainForm;

class HandOverReceiver {
 public:
  HandOverReceiver(MainForm& form, HWND window) : form_(form), window_(window) {}

  // The message that the window posts to itself to take what has been handed over.
  static constexpr UINT kTakeMessage = WM_APP + 1;

  // WM_COPYDATA: TRUE when it was a request, which is then queued.
  LRESULT Copied(LPARAM copy_data);
  // kTakeMessage: each queued request looked up; then the window comes to the front.
  void TakeQueued();

 private:
  MainForm& form_;
  HWND window_;
  std::deque<std::string> queued_;
};

}  // namespace zelvora
