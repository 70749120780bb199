#include "bindings/win32/application.h"

#include "bindings/win32/about_box.h"
#include "bindings/win32/application_window.h"
#include "bindings/win32/error_box.h"
#include "bindings/win32/hand_over_receiver.h"
#include "bindings/win32/main_window.h"
#include "platform/folders.h"
#include "platform/win32/wide_text.h"
#include "shell/last_resort.h"

// After windows.h, which the binding's headers bring.
#include <objbase.h>

namespace zelvora {

TAboutBox* AboutBox = nullptr;

Win32Application::Win32Application() {
  // The tab strip's accessible object is handed to screen readers through COM
  // (LresultFromObject), which the window's thread has to have joined.
  com_ready_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  application_window_ = std::make_unique<ApplicationWindow>();
}

Win32Application::~Win32Application() {
  zelvora::DestroyWindows(*this);
  if (com_ready_) CoUninitialize();
}

void Win32Application::SetTitle(const std::string& title) {
  application_window_->SetTitle(title);
}

MainForm& Win32Application::CreateMainWindow(const platform::NativePath& settings_path) {
  form_ = std::make_unique<TForm1>(settings_path);
  application_window_->Own(form_->hwnd());
  form_->set_session_end([this] { SessionEnd(form_->form(), *this); });
  return form_->form();
}

AboutForm& Win32Application::CreateAboutBox(std::function<std::int32_t(int)> word_count) {
  about_ = std::make_unique<TAboutBox>(form_->hwnd(), std::move(word_count));
  about_->set_stop_condition([this] { return quit_ || form_->finished(); });
  AboutBox = about_.get();
  return about_->form();
}

int Win32Application::RunEventLoop() {
  MSG message;
  while (!quit_ && !form_->finished()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) break;  // WM_QUIT
    if (!IsDialogMessageW(form_->hwnd(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The loop may have ended on the flag before it took the quit message that Quit posted.
  PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  return exit_code_;
}

void Win32Application::Quit(int code) {
  quit_ = true;
  exit_code_ = code;
  // The request may come inside a message sent from another program (the session's end),
  // which GetMessageW dispatches without returning: a posted message makes it return now,
  // also inside the About box's loop, which passes it on to this one.
  PostQuitMessage(code);
}

void Win32Application::ListenForHandOvers(MainForm& form, platform::InstanceChannel&) {
  hand_overs_ = std::make_unique<HandOverReceiver>(form, form_->hwnd());
  form_->set_hand_overs(hand_overs_.get());
}

void Win32Application::StopHandOvers() {
  if (form_) form_->set_hand_overs(nullptr);
  hand_overs_.reset();
}

void Win32Application::DestroyAboutBox() {
  AboutBox = nullptr;
  about_.reset();
}

void Win32Application::DestroyMainWindow() {
  form_.reset();
}

int RunWin32Application(std::string settings_path) {
  Win32Application host;
  return RunApplication(host, std::move(settings_path));
}

int RunWin32Application(const StartRequest& start) {
  Win32Application host;
  return RunApplication(host, {}, start);
}

void EnterProgramFolder() {
  const platform::NativePath folder = platform::RunningProgramFile("").Folder();
  if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
}

void ShowLastResortBox(const std::string& text) {
  ShowStopBox(nullptr, text, kLastResortCaption);
}

}  // namespace zelvora
