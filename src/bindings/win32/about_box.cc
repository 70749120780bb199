#include "bindings/win32/about_box.h"

#include <stdexcept>
#include <utility>

#include "bindings/common/mirrors.h"
#include "bindings/common/window_layout.h"
#include "bindings/win32/error_box.h"
#include "bindings/win32/glyph_button.h"
#include "bindings/win32/resource_ids.h"
#include "bindings/win32/window_class.h"
#include "browser/form/main_form.h"
#include "platform/path.h"
#include "platform/win32/wide_text.h"
#include "shell/about_texts.h"
#include "shell/download_page.h"

namespace zelvora {

namespace {

constexpr wchar_t kWindowClass[] = L"TAboutBox";
constexpr int kButton1Id = 200;
// The panel's inside is the dialog's own background, so the dialog does not clip its
// children away when it paints (no WS_CLIPCHILDREN).
const DWORD kStyle = FrameStyleOf(kAboutBoxKind);
const DWORD kExStyle = FrameExStyleOf(kAboutBoxKind);

}  // namespace

// A place on Panel1 in the dialog's client area.
Bounds OnPanel(const Bounds& b) {
  return {kPanel1Bounds.left + b.left, kPanel1Bounds.top + b.top, b.width, b.height};
}

TAboutBox::TAboutBox(HWND owner, std::function<std::int32_t(int)> word_count)
    : form_(*this, std::move(word_count)),
      owner_(owner),
      dpi_(ScreenDpi()),
      font_(kAboutFont, dpi_),
      ok_font_(kOKButtonFont, dpi_) {
  RegisterFormClass(kWindowClass, nullptr, "About box");
  RECT frame{0, 0, Scaled(kAboutClientWidth), Scaled(kAboutClientHeight)};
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
  label_mirrors_.clear();
  SetWindowLongPtrW(AboutBox, GWLP_USERDATA, 0);
  DestroyWindow(AboutBox);
  if (icon_ != nullptr) DestroyIcon(icon_);
}

HWND TAboutBox::Child(const wchar_t* window_class, std::string_view text, DWORD style, int id,
                      const Bounds& b) {
  HWND child = CreateWindowExW(
      0, window_class, platform::WideFromText(text).c_str(), WS_CHILD | WS_VISIBLE | style,
      Scaled(b.left), Scaled(b.top), Scaled(b.width), Scaled(b.height), AboutBox,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw std::runtime_error("Cannot create a control of the About box");
  font_.ApplyTo(child);
  return child;
}

void TAboutBox::Build() {
  // The panel's frame is a lowered outer and a raised inner bevel: the etched frame.
  Panel1 = Child(L"STATIC", "", SS_ETCHEDFRAME, -1, kPanel1Bounds);
  // OK draws its glyph and caption itself; it is the default button through DM_GETDEFID.
  OKButton = Child(L"BUTTON", kOKButtonCaption, WS_TABSTOP | BS_OWNERDRAW, IDOK, kOKButtonBounds);
  ok_font_.ApplyTo(OKButton);
  Button1 = Child(L"BUTTON", kAboutDownloadButton, WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY,
                  kButton1Id, kButton1Bounds);
  // The main window's icon, stretched to the image's size.
  ProgramIcon = Child(L"STATIC", "", SS_ICON | SS_REALSIZECONTROL, -1, OnPanel(kProgramIconBounds));
  icon_ = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON, 32, 32, 0));
  if (icon_ != nullptr) SendMessageW(ProgramIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
  const Bounds icon = OnPanel(kProgramIconBounds);
  SetWindowPos(ProgramIcon, nullptr, Scaled(icon.left), Scaled(icon.top), Scaled(icon.width),
               Scaled(icon.height), SWP_NOZORDER | SWP_NOACTIVATE);
  // Tab walks the declared order, which is the children's order below the dialog.
  const std::pair<std::string_view, HWND> components[] = {
      {"Panel1", Panel1}, {"OKButton", OKButton}, {"Button1", Button1}};
  HWND after = HWND_TOP;
  for (std::string_view name : kAboutTabOrder) {
    for (const auto& [component, window] : components) {
      if (component != name) continue;
      SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      after = window;
    }
  }
  for (Label* label : form_.Labels()) {
    HWND window =
        Child(L"STATIC", label->Caption(), SS_LEFT | SS_NOPREFIX, -1, OnPanel(label->bounds()));
    Labels.push_back(window);
    label_mirrors_.push_back(std::make_unique<LabelMirror>(*label, [window](const std::string& c) {
      SetWindowTextW(window, platform::WideFromText(c).c_str());
    }));
  }
}

GlyphButtonLook TAboutBox::OKButtonLook() const {
  return {Scaled(kOKButtonMargin),
          kOKButtonSpacing < 0 ? kOKButtonSpacing : Scaled(kOKButtonSpacing), Scaled(kOKGlyphSize),
          ok_font_.handle(),
          RGB(kOKButtonCaptionColor.red, kOKButtonCaptionColor.green, kOKButtonCaptionColor.blue)};
}

GlyphButtonPlaces TAboutBox::OKButtonPlaces() const {
  return GlyphButtonPlacesOf(OKButton, OKButtonLook());
}

void TAboutBox::ShowErrorMessage(const std::string& text) {
  ShowErrorBox(AboutBox, text);
}

void TAboutBox::FocusOKButton() {
  SetFocus(OKButton);
}

void TAboutBox::OpenDocument(const platform::NativePath& folder, std::string_view name) {
  const platform::NativePath path = folder.Join(name);
  if (open_) {
    open_(AboutBox, path);
    return;
  }
  // The result is not examined: whatever the shell shows is the shell's affair.
  ShellExecuteW(AboutBox, L"open", path.c_str(), L"", folder.c_str(), SW_SHOWNORMAL);
}

void TAboutBox::ShowModal() {
  if (showing_) return;
  // Centred on the screen that shows the owner, the primary one without it.
  RECT frame;
  GetWindowRect(AboutBox, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& screen = monitor.rcMonitor;
  const WindowCorner at =
      CentredIn({screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top},
                frame.right - frame.left, frame.bottom - frame.top);
  SetWindowPos(AboutBox, nullptr, at.left, at.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  showing_ = true;
  result_ = IDCANCEL;
  EnableWindow(owner_, FALSE);  // while the box is shown, the main window takes no input
  ShowWindow(AboutBox, SW_SHOW);
  form_.DialogShown();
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
      // Only OK's press (BN_CLICKED, as Enter sends it too) ends the showing, none of a
      // button's other notifications.
      if (LOWORD(wparam) == IDOK && HIWORD(wparam) != BN_CLICKED) return 0;
      switch (LOWORD(wparam)) {
        case IDOK:
          if (AboutForm::EndsShowing(AboutForm::Command::kOK)) EndModal(IDOK);
          return 0;
        case IDCANCEL:  // Esc, through IsDialogMessage
          if (AboutForm::EndsShowing(AboutForm::Command::kEscape)) EndModal(IDCANCEL);
          return 0;
        case kButton1Id:
          if (HIWORD(wparam) == BN_CLICKED) form_.RunEvent([this] { form_.Button1Click(); });
          // OK shows the default button's outline only while Download has no focus.
          if (HIWORD(wparam) == BN_SETFOCUS || HIWORD(wparam) == BN_KILLFOCUS) {
            InvalidateRect(OKButton, nullptr, TRUE);
          }
          return 0;
        default:
          return 0;
      }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.hwndItem != OKButton) return FALSE;
      // Enter presses the focused button: OK is the default unless Download has the focus.
      DrawGlyphButton(item, OKButtonLook(), GetFocus() != Button1);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      return PaintOnFace(reinterpret_cast<HDC>(wparam));
    case DM_GETDEFID:
      // Enter presses the focused button, as in a dialog, where the focused push button
      // becomes the default: Download while it has the focus, OK otherwise. This window is
      // no dialog, so the system does not move the default itself.
      return MAKELRESULT(GetFocus() == Button1 ? kButton1Id : IDOK, DC_HASDEFID);
    case WM_CLOSE:
      if (AboutForm::EndsShowing(AboutForm::Command::kCloseBox)) EndModal(IDCANCEL);
      return 0;
    default:
      return DefWindowProcW(AboutBox, message, wparam, lparam);
  }
}

}  // namespace zelvora
