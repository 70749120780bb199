// Which window an error box belongs to, the same in every binding.
#pragma once

namespace zelvora {

// The box belongs to the window whose event failed (the main window, or the About box for its
// own errors) while that window is on the screen: it stands over that window and is modal for
// it. Without a shown window (an error of the start-up, before the main window shows) it
// belongs to none: it is modal for all of the program's windows, has a task-bar entry of its
// own and comes to the front, since a box owned by a hidden window has no task-bar entry and
// can stay behind other programs' windows with nothing to find it by.
enum class ErrorBoxOwner { kFailingWindow, kNone };

constexpr ErrorBoxOwner ErrorBoxOwnerOf(bool failing_window_shown) {
  return failing_window_shown ? ErrorBoxOwner::kFailingWindow : ErrorBoxOwner::kNone;
}

}  // namespace zelvora
