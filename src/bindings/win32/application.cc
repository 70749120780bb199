#include "bindings/win32/application.h"

#include <memory>

#include "bindings/win32/about_box.h"
#include "bindings/win32/error_box.h"
#include "bindings/win32/main_window.h"
#include "browser/settings/settings.h"
#include "platform/win32/wide_text.h"
#include "shell/about_texts.h"
#include "shell/last_resort.h"

namespace zelvora {

TAboutBox* AboutBox = nullptr;

namespace {

std::wstring ProgramFile() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

void EnterProgramFolder() {
  std::wstring folder = ProgramFile();
  const auto separator = folder.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return;
  folder.resize(separator + 1);
  SetCurrentDirectoryW(folder.c_str());
}

void ShowLastResortBox(const std::exception& error) {
  const std::string module = ModuleName(platform::TextFromWide(ProgramFile()));
  MessageBoxW(nullptr, platform::WideFromText(LastResortText(error, module)).c_str(),
              platform::WideFromText(kLastResortCaption).c_str(), MB_ICONSTOP | MB_OK);
}

int RunApplication(std::string settings_path) {
  // 1. The title: the caption of every error box.
  SetErrorBoxTitle(kApplicationTitle);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  if (settings_path.empty()) {
    settings_path = SettingsPath("zelvora.exe");
  }

  // 2. The main window, first; its creation runs the start-up, then it is shown.
  auto form = std::make_unique<TForm1>(std::move(settings_path));
  form->Show();

  // 3. The About box, hidden until the About command shows it.
  auto about = std::make_unique<TAboutBox>(form->hwnd(), [&form](int direction) {
    return form->form().state().WordCount.at(direction);
  });
  AboutBox = about.get();
  TForm1& main_window = *form;
  about->set_stop_condition([&main_window] { return main_window.finished(); });
  form->set_about_handler([] { AboutBox->ShowModal(); });

  // 4. The event loop, until the main window has closed or the session ended. The dialog
  // keys walk the tab order (Tab), and Esc and Enter reach the search box.
  MSG message;
  while (!main_window.finished() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageW(main_window.hwnd(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  // 5. The windows go, the About box first.
  AboutBox = nullptr;
  about.reset();
  form.reset();
  return 0;
}

}  // namespace zelvora
