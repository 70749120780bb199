#include "bindings/win32/start_host.h"

#include "bindings/win32/application.h"
#include "bindings/win32/main_window.h"
#include "bindings/win32/win32_api.h"

namespace zelvora {

namespace {

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                      nullptr, nullptr);
  return text;
}

std::wstring WideFromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// The clipboard's text, or none; another program may hold the clipboard open for a moment.
std::wstring ClipboardText() {
  for (int attempt = 0; attempt < 10 && !OpenClipboard(nullptr); ++attempt) Sleep(20);
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data)); chars != nullptr) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

void Win32StartHost::Print(std::string_view text, bool error) {
  // A program of the window subsystem has standard streams only where its caller gave it
  // some (a console's redirection, a pipe); else the text goes into a message box.
  HANDLE stream = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD written = 0;
  if (stream != nullptr && stream != INVALID_HANDLE_VALUE &&
      WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
    return;
  }
  MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(kStartMessageCaption).c_str(),
              MB_OK | (error ? MB_ICONSTOP : MB_ICONINFORMATION));
}

std::string Win32StartHost::OutsideText(WordSource) {
  return Utf8FromWide(ClipboardText());
}

std::string Win32StartHost::InstanceName() {
  return Utf8FromWide(kMainWindowClass);
}

int Win32StartHost::Run(const StartRequest& start) {
  return RunWin32Application(start);
}

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  for (int i = 1; arguments != nullptr && i < count; ++i) {
    result.push_back(Utf8FromWide(arguments[i]));
  }
  LocalFree(arguments);
  return result;
}

}  // namespace zelvora
