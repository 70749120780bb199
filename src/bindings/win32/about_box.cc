#include "bindings/win32/about_box.h"

#include <stdexcept>
#include <utility>

#include "bindings/common/window_layout.h"
#include "bindings/win32/control_labels.h"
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
// A button's control identifier: IDOK for the default button, the others this plus their
// widget number.
constexpr int kFirstButtonId = 200;
// The panel's inside is the dialog's own background, so the dialog does not clip its
// children away when it paints (no WS_CLIPCHILDREN).
const DWORD kStyle = FrameStyleOf(kAboutBoxKind);
const DWORD kExStyle = FrameExStyleOf(kAboutBoxKind);

}  // namespace

TAboutBox::TAboutBox(HWND owner, std::function<std::int32_t(int)> word_count)
    : form_(*this, std::move(word_count)),
      owner_(owner),
      dpi_(ScreenDpi()),
      font_(kAboutFont, dpi_),
      ok_font_(kOKButtonFont, dpi_),
      view_(form_, *this) {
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
    view_.Build();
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

void TAboutBox::CreateWidget(AboutWidgetId id, const AboutWidgetDeclaration& declaration) {
  const Bounds bounds = view_.InDialog(id);
  HWND window = nullptr;
  switch (declaration.kind) {
    case AboutWidgetKind::kPanel:
      // The panel's frame is a lowered outer and a raised inner bevel: the etched frame.
      window = Panel1 = Child(L"STATIC", "", SS_ETCHEDFRAME, -1, bounds);
      break;
    case AboutWidgetKind::kIcon:
      window = ProgramIcon = MakeIcon(declaration, bounds);
      break;
    case AboutWidgetKind::kLabel:
      window = Child(L"STATIC", declaration.caption, SS_LEFT | SS_NOPREFIX, -1, bounds);
      Labels.push_back(window);
      break;
    case AboutWidgetKind::kButton:
      if (declaration.is_default) {
        // OK draws its glyph and caption itself; it is the default button through DM_GETDEFID.
        window = OKButton =
            Child(L"BUTTON", declaration.caption, WS_TABSTOP | BS_OWNERDRAW, IDOK, bounds);
        ok_font_.ApplyTo(OKButton);
      } else {
        window = Child(L"BUTTON", declaration.caption, WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY,
                       kFirstButtonId + id, bounds);
        if (declaration.name == "Button1") Button1 = window;
      }
      break;
  }
  widgets_.push_back(window);
}

HWND TAboutBox::MakeIcon(const AboutWidgetDeclaration& declaration, const Bounds& bounds) {
  // An icon's window text names its resource, so its name is the label's alone.
  if (!declaration.accessible_name.empty()) {
    LabelForScreenReaders(AboutBox, nullptr, declaration.accessible_name, true);
  }
  // The main window's icon, stretched to the image's size.
  HWND window = Child(L"STATIC", "", SS_ICON | SS_REALSIZECONTROL, -1, bounds);
  icon_ = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON, 32, 32, 0));
  if (icon_ != nullptr) SendMessageW(window, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
  SetWindowPos(window, nullptr, Scaled(bounds.left), Scaled(bounds.top), Scaled(bounds.width),
               Scaled(bounds.height), SWP_NOZORDER | SWP_NOACTIVATE);
  return window;
}

void TAboutBox::SetText(AboutWidgetId id, const std::string& text) {
  SetWindowTextW(widgets_.at(id), platform::WideFromText(text).c_str());
}

void TAboutBox::SetFocus(AboutWidgetId id) {
  if (IsWindowVisible(AboutBox)) ::SetFocus(widgets_.at(id));
}

void TAboutBox::SetTabOrder(const std::vector<AboutWidgetId>& order) {
  // Tab walks the children's order below the dialog.
  HWND after = HWND_TOP;
  for (AboutWidgetId id : order) {
    SetWindowPos(widgets_.at(id), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = widgets_.at(id);
  }
}

AboutWidgetId TAboutBox::WidgetOf(HWND window) const {
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    if (widgets_[i] == window && window != nullptr) return static_cast<AboutWidgetId>(i);
  }
  return kNoAboutWidget;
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
  view_.FocusOKButton();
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
  view_.Shown();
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
    case WM_COMMAND: {
      // Only a button's press (BN_CLICKED, as Enter sends it too) is a press, none of its
      // other notifications.
      const int control = LOWORD(wparam);
      const int notification = HIWORD(wparam);
      if (control == IDCANCEL) {  // Esc, through IsDialogMessage
        if (AboutView::Ends(AboutForm::Command::kEscape)) EndModal(IDCANCEL);
        return 0;
      }
      const AboutWidgetId button =
          control == IDOK ? view_.ok_button() : WidgetOf(GetDlgItem(AboutBox, control));
      if (button == kNoAboutWidget) return 0;
      if (notification == BN_CLICKED && view_.Pressed(button)) EndModal(IDOK);
      // The default button shows its outline only while no other button has the focus.
      if (notification == BN_SETFOCUS || notification == BN_KILLFOCUS) {
        InvalidateRect(OKButton, nullptr, TRUE);
      }
      return 0;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.hwndItem != OKButton) return FALSE;
      DrawGlyphButton(item, OKButtonLook(),
                      view_.DefaultButton(WidgetOf(GetFocus())) == view_.ok_button());
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      return PaintOnFace(reinterpret_cast<HDC>(wparam));
    case DM_GETDEFID: {
      // Enter presses the button that the view names for the focus. This window is no
      // dialog, so the system does not move the default itself.
      const AboutWidgetId button = view_.DefaultButton(WidgetOf(GetFocus()));
      return MAKELRESULT(button == view_.ok_button() ? IDOK : kFirstButtonId + button, DC_HASDEFID);
    }
    case WM_CLOSE:
      if (AboutView::Ends(AboutForm::Command::kCloseBox)) EndModal(IDCANCEL);
      return 0;
    default:
      return DefWindowProcW(AboutBox, message, wparam, lparam);
  }
}

}  // namespace zelvora
