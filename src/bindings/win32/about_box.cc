#include "bindings/win32/about_box.h"

#include <stdexcept>

#include "bindings/win32/error_box.h"
#include "bindings/win32/resource_ids.h"
#include "browser/form/main_form.h"
#include "platform/path.h"
#include "platform/win32/wide_text.h"
#include "shell/about_texts.h"
#include "shell/download_page.h"

namespace zelvora {

namespace {

constexpr wchar_t kWindowClass[] = L"TAboutBox";
constexpr int kButton1Id = 200;
constexpr int kClientWidth = 350;
constexpr int kClientHeight = 280;
// Panel1's place in the dialog: the labels and the icon are placed relative to it.
constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 8;
// A dialog frame: fixed size, a close box, no minimise or maximise box.
// The panel's inside is the dialog's own background, so the dialog does not clip its
// children away when it paints.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

void RegisterWindowClass() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kWindowClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered) throw std::runtime_error("Cannot register the About box's class");
}

}  // namespace

void OpenPageWithShell(HWND owner, const std::string& path) {
  // The result is not examined: whatever the shell shows is the shell's affair.
  ShellExecuteW(owner, L"open", platform::WideFromText(path).c_str(), L"",
                platform::WideFromText(platform::FolderOf(path)).c_str(), SW_SHOWNORMAL);
}

TAboutBox::TAboutBox(HWND owner, std::function<std::int32_t(int)> word_count)
    : owner_(owner),
      word_count_(std::move(word_count)),
      open_page_(OpenPageWithShell),
      dpi_(ScreenDpi()),
      font_(L"System", 13, false, dpi_),
      ok_font_(L"MS Sans Serif", 12, true, dpi_) {
  RegisterWindowClass();
  RECT frame{0, 0, Scaled(kClientWidth), Scaled(kClientHeight)};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  AboutBox = CreateWindowExW(kExStyle, kWindowClass, platform::WideFromText(kAboutCaption).c_str(),
                             kStyle, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                             owner_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (AboutBox == nullptr) throw std::runtime_error("Cannot create the About box");
  SetWindowLongPtrW(AboutBox, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(AboutBox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
  try {
    Build();
  } catch (...) {
    DestroyWindow(AboutBox);
    throw;
  }
}

TAboutBox::~TAboutBox() {
  SetWindowLongPtrW(AboutBox, GWLP_USERDATA, 0);
  DestroyWindow(AboutBox);
  if (icon_ != nullptr) DestroyIcon(icon_);
}

HWND TAboutBox::Child(const wchar_t* window_class, const std::string& text, DWORD style, int id,
                      int left, int top, int width, int height) {
  HWND child = CreateWindowExW(
      0, window_class, platform::WideFromText(text).c_str(), WS_CHILD | WS_VISIBLE | style,
      Scaled(left), Scaled(top), Scaled(width), Scaled(height), AboutBox,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw std::runtime_error("Cannot create a control of the About box");
  font_.ApplyTo(child);
  return child;
}

void TAboutBox::Build() {
  // In the declared order, which is also the tab order: Panel1, OKButton, Button1. The
  // panel's frame is a lowered outer and a raised inner bevel: the etched frame.
  Panel1 = Child(L"STATIC", "", SS_ETCHEDFRAME, -1, kPanelLeft, kPanelTop, 332, 233);
  OKButton = Child(L"BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, 263, 247, 77, 27);
  ok_font_.ApplyTo(OKButton);
  const auto on_panel = [this](const char* text, int left, int top, int width) {
    return Child(L"STATIC", text, SS_LEFT | SS_NOPREFIX, -1, kPanelLeft + left, kPanelTop + top,
                 width, 16);
  };
  ProgramIcon = Child(L"STATIC", "", SS_ICON | SS_REALSIZECONTROL, -1, kPanelLeft + 24,
                      kPanelTop + 24, 33, 33);
  // The main window's icon, stretched to the image's size.
  icon_ = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON, 32, 32, 0));
  if (icon_ != nullptr) SendMessageW(ProgramIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
  SetWindowPos(ProgramIcon, nullptr, Scaled(kPanelLeft + 24), Scaled(kPanelTop + 24), Scaled(33),
               Scaled(33), SWP_NOZORDER | SWP_NOACTIVATE);
  Label1 = on_panel(kAboutProductName, 88, 8, 185);
  Label2 = on_panel(kAboutVersion, 88, 24, 153);
  Label3 = on_panel(kAboutEnglishGerman, 88, 40, 113);
  N_EG = on_panel("", 216, 40, 97);
  Label5 = on_panel(kAboutGermanEnglish, 88, 56, 113);
  N_GE = on_panel("", 216, 56, 97);
  Button1 = Child(L"BUTTON", kAboutDownloadButton, WS_TABSTOP | BS_PUSHBUTTON, kButton1Id, 8, 247,
                  201, 27);
}

void TAboutBox::FormActivate() {
  SetWindowTextW(N_EG, platform::WideFromText(WordCountText(word_count_(0))).c_str());
  SetWindowTextW(N_GE, platform::WideFromText(WordCountText(word_count_(1))).c_str());
}

void TAboutBox::Button1Click() {
  RunShowingErrors(
      [this] {
        const std::string path = DownloadPagePath();
        WriteDownloadPage(path);
        open_page_(AboutBox, path);
      },
      [this](const std::string& text) { ShowErrorBox(AboutBox, text); });
}

int TAboutBox::ShowModal() {
  if (showing_) return IDCANCEL;
  // Centred on the screen.
  RECT frame;
  GetWindowRect(AboutBox, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(AboutBox, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  showing_ = true;
  result_ = IDCANCEL;
  EnableWindow(owner_, FALSE);  // while the box is shown, the main window takes no input
  ShowWindow(AboutBox, SW_SHOW);
  FormActivate();
  SetFocus(OKButton);
  MSG message;
  while (showing_ && !(stop_ && stop_())) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));  // for the outer loop
      break;
    }
    if (!IsDialogMessageW(AboutBox, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  showing_ = false;
  // The owner first, so that the system activates it when the box goes.
  EnableWindow(owner_, TRUE);
  ShowWindow(AboutBox, SW_HIDE);
  if (IsWindow(owner_)) SetActiveWindow(owner_);
  return result_;
}

void TAboutBox::EndModal(int result) {
  result_ = result;
  showing_ = false;
}

LRESULT CALLBACK TAboutBox::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<TAboutBox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  return Guarded(hwnd, 0, [&] { return self->Handle(message, wparam, lparam); });
}

LRESULT TAboutBox::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK:
          EndModal(IDOK);
          return 0;
        case IDCANCEL:
          EndModal(IDCANCEL);
          return 0;
        case kButton1Id:
          if (HIWORD(wparam) == BN_CLICKED) Button1Click();
          return 0;
        default:
          return 0;
      }
    case WM_CTLCOLORSTATIC:
      return PaintOnFace(reinterpret_cast<HDC>(wparam));
    case DM_GETDEFID:
      return MAKELRESULT(IDOK, DC_HASDEFID);  // Enter presses OK
    case WM_CLOSE:
      EndModal(IDCANCEL);  // the close box ends the showing as OK does
      return 0;
    default:
      return DefWindowProcW(AboutBox, message, wparam, lparam);
  }
}

}  // namespace zelvora
