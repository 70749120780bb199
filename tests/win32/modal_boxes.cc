/*
 * Closes modal boxes from inside their own message loops. While an action runs, a thread timer
 * ticks in whatever loop dispatches messages, and each tick walks the thread's windows and handles
 * at most one box. The callbacks reach the current record through one file-level pointer, set
 * before the timer starts and put back when the run ends. An action that dispatches no messages
 * gets no ticks, so nothing is recorded.
 */
#include "modal_boxes.h"

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace zelvora::testing {

namespace {

struct Watch {
  std::vector<SeenBox> seen;
  std::vector<HWND> handled;
  std::function<void(HWND)> inspect;
};

Watch* active_watch = nullptr;

std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return platform::TextFromWide(name);
}

bool MainWindowVisible() {
  HWND main = FindWindowW(L"TForm1", nullptr);
  return main != nullptr && IsWindowVisible(main);
}

BOOL CALLBACK VisitWindow(HWND window, LPARAM) {
  Watch& watch = *active_watch;
  if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
  const std::string window_class = ClassOf(window);
  // The application window is the task bar's, not a box.
  if (window_class == "TForm1" || window_class == "TApplication" || window_class == "IME") {
    return TRUE;
  }
  if (std::find(watch.handled.begin(), watch.handled.end(), window) != watch.handled.end()) {
    return TRUE;
  }
  // Marked before `inspect` and the close, since either may run a nested message loop whose ticks
  // would otherwise record this same window again.
  watch.handled.push_back(window);
  SeenBox box;
  box.window_class = window_class;
  box.caption = WindowText(window);
  box.owner = GetWindow(window, GW_OWNER);
  box.main_window_visible = MainWindowVisible();
  if (window_class == "#32770") {
    box.text = WindowText(GetDlgItem(window, 0xFFFF));
    // The box's icon is a static control showing an icon; the stop icon is the system's hand.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      if (ClassOf(child) == "Static" && icon != nullptr &&
          icon == LoadIconW(nullptr, MAKEINTRESOURCEW(32513))) {  // IDI_HAND
        box.stop_icon = true;
      }
    }
  }
  watch.seen.push_back(box);
  if (watch.inspect) watch.inspect(window);
  // `inspect` may already have closed the box.
  if (IsWindow(window) && IsWindowVisible(window)) {
    SendMessageW(window, WM_COMMAND, IDOK, 0);
  }
  // A handle may be reused by the next box: forget closed ones.
  watch.handled.erase(std::remove_if(watch.handled.begin(), watch.handled.end(),
                                     [](HWND w) { return !IsWindow(w) || !IsWindowVisible(w); }),
                      watch.handled.end());
  return FALSE;  // one box per tick: the next may open from inside this one
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (active_watch != nullptr) EnumThreadWindows(GetCurrentThreadId(), VisitWindow, 0);
}

}  // namespace

std::string WindowText(HWND window) {
  return platform::TextFromWide(WideWindowText(window));
}

std::vector<SeenBox> RunClosingBoxes(const std::function<void()>& action,
                                     const std::function<void(HWND box)>& inspect) {
  Watch watch;
  watch.inspect = inspect;
  // Runs may nest: an inner one takes over the ticks, and the outer record returns when it ends.
  Watch* outer = active_watch;
  active_watch = &watch;
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, Tick);
  // Declared after `watch`, so destroyed before it, also when `action` throws: the timer stops and
  // the pointer leaves `watch` while it still exists. The returned vector is copied before that.
  struct Restore {
    UINT_PTR timer;
    Watch* outer;
    ~Restore() {
      KillTimer(nullptr, timer);
      active_watch = outer;
    }
  } restore{timer, outer};
  action();
  return watch.seen;
}

}  // namespace zelvora::testing
