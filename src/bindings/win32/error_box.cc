#include "bindings/win32/error_box.h"

#include <algorithm>
#include <exception>

#include "browser/form/error_box_owner.h"
#include "browser/form/main_form.h"
#include "browser/form/window_host.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

namespace {

// MessageBoxW makes the box as wide as its text and its button need and cuts a longer caption
// ("Z...5"). A hook on the thread's window procedures sees the box once its WM_INITDIALOG has
// given it its size, before it is shown, and widens it about its middle until the caption
// fits. (At its first activation the box may not have its size yet.)
class CaptionFit {
 public:
  explicit CaptionFit(std::wstring caption)
      : caption_(std::move(caption)),
        outer_(current_),
        hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, Hook, nullptr, GetCurrentThreadId())) {
    current_ = this;
  }
  ~CaptionFit() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    current_ = outer_;
  }
  CaptionFit(const CaptionFit&) = delete;
  CaptionFit& operator=(const CaptionFit&) = delete;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) {
    CaptionFit* fit = current_;
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG && fit != nullptr && !fit->done_) {
      HWND box = call->hwnd;
      wchar_t window_class[16] = {};
      GetClassNameW(box, window_class, 16);
      if (std::wstring(window_class) == L"#32770" && WideWindowText(box) == fit->caption_) {
        fit->done_ = true;
        Widen(box);
      }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  // Wider about the box's middle, kept on its monitor's work area; its controls move with the
  // middle, so that they stay centred.
  static void Widen(HWND box) {
    RECT frame;
    GetWindowRect(box, &frame);
    const int width = frame.right - frame.left;
    const int needed = CaptionFrameWidth(box);
    if (needed <= width) return;
    const int grow = needed - width;
    int left = frame.left - grow / 2;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor)) {
      if (left + needed > monitor.rcWork.right) left = monitor.rcWork.right - needed;
      if (left < monitor.rcWork.left) left = monitor.rcWork.left;
    }
    SetWindowPos(box, nullptr, left, frame.top, needed, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      RECT place;
      GetWindowRect(child, &place);
      MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
      SetWindowPos(child, nullptr, place.left + grow / 2, place.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  static thread_local CaptionFit* current_;

  std::wstring caption_;
  CaptionFit* outer_;  // a box shown while this one is being made
  HHOOK hook_;
  bool done_ = false;
};

thread_local CaptionFit* CaptionFit::current_ = nullptr;

}  // namespace

int CaptionFrameWidth(HWND box) {
  // The caption's face: the system's, which Windows draws it in; a window manager that draws
  // the frames under Wine takes a bold face of about its size.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const std::wstring caption = WideWindowText(box);
  HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
  HDC dc = GetDC(box);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  TEXTMETRICW face{};
  GetTextMetricsW(dc, &face);
  SelectObject(dc, old);
  ReleaseDC(box, dc);
  DeleteObject(font);

  RECT frame, client;
  GetWindowRect(box, &frame);
  GetClientRect(box, &client);
  const int borders = (frame.right - frame.left) - client.right;
  // A button at least as wide as the system's caption buttons.
  const int line =
      std::max(static_cast<int>(face.tmHeight), static_cast<int>(metrics.iCaptionWidth));
  return borders + TitleBarWidth(text.cx, line);
}

void ShowStopBox(HWND owner, const std::string& text, const std::string& caption) {
  UINT style = MB_ICONSTOP | MB_OK;
  if (ErrorBoxOwnerOf(owner != nullptr && IsWindowVisible(owner)) == ErrorBoxOwner::kNone) {
    owner = nullptr;
    style |= MB_TASKMODAL | MB_SETFOREGROUND;
  }
  const std::wstring wide_caption = platform::WideFromText(caption);
  CaptionFit fit(wide_caption);
  MessageBoxW(owner, platform::WideFromText(text).c_str(), wide_caption.c_str(), style);
}

void ShowErrorBox(HWND owner, const std::string& text) {
  ShowStopBox(owner, text, ErrorBoxTitle());
}

void ShowEscapedError(HWND owner) noexcept {
  try {
    if (const auto text = CurrentErrorBoxText()) ShowErrorBox(owner, *text);
  } catch (...) {
    // Not even the box could be shown (no memory): nothing is left to report it with.
  }
}

}  // namespace zelvora
