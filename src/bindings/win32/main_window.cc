#include "bindings/win32/main_window.h"

#include <algorithm>

#include "bindings/common/mirrors.h"
#include "bindings/common/window_report.h"
#include "bindings/win32/control_labels.h"
#include "bindings/win32/error_box.h"
#include "bindings/win32/hand_over_receiver.h"
#include "bindings/win32/resource_ids.h"
#include "bindings/win32/translation_popup.h"
#include "bindings/win32/window_class.h"
#include "browser/form/layout.h"
#include "platform/win32/wide_text.h"
#include "shell/application.h"

namespace zelvora {

TForm1* Form1 = nullptr;

namespace {

constexpr const wchar_t* kWindowClass = kMainWindowClass;
// Menu commands are numbered from here; none is IDOK or IDCANCEL, which the dialog keys send.
constexpr UINT kFirstCommand = 100;

enum ChildId : int {
  kListBox1Id = 10,
  kListBox2Id,
  kEdit1Id,
  kScrollBar1Id,
  kTabSet1Id,
  kBevel1Id,
};

Bounds BoundsOf(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// EnumDisplayMonitors' callback: the monitor's work area onto the vector at `areas`.
BOOL CALLBACK AddWorkArea(HMONITOR handle, HDC, LPRECT, LPARAM areas) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(handle, &monitor)) {
    reinterpret_cast<std::vector<Bounds>*>(areas)->push_back(BoundsOf(monitor.rcWork));
  }
  return TRUE;
}

void Place(HWND window, const Bounds& b) {
  SetWindowPos(window, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A fixed frame with the system menu, minimise and maximise boxes; no sizing border.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

}  // namespace

TForm1::TForm1(platform::NativePath settings_path)
    : form_(*this, std::move(settings_path)),
      dpi_(ScreenDpi()),
      window_font_(kForm1Font, dpi_),
      list_font_(kListFont, dpi_),
      tab_font_(kTabSetFont, dpi_) {
  Form1 = this;
  try {
    RegisterFormClass(kWindowClass,
                      LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon)),
                      "main window");
    // poDefault: the system's place, until the start-up moves the window to the saved one.
    hwnd_ = CreateWindowExW(0, kWindowClass, platform::WideFromText(kForm1Caption).c_str(),
                            kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (hwnd_ == nullptr) throw std::runtime_error("Cannot create the main window");
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
    BuildMenu();
    BuildControls();
    RECT frame;
    GetWindowRect(hwnd_, &frame);
    {
      // The logic starts from the window as the system made it.
      MirrorScope mirror(binding_);
      form_.Form1.SetLeft(frame.left);
      form_.Form1.SetTop(frame.top);
      form_.Form1.SetWidth(frame.right - frame.left);
      form_.Form1.SetHeight(frame.bottom - frame.top);
    }
    form_.focus.set_observer(this);
    binding_.show_focus = [this] { FocusChanged(form_.focus.focused()); };
    // A window's bounds are its frame's, caption and menu bar included, as the logic's are.
    window_bounds_ = std::make_unique<WindowBoundsMirror>(
        binding_, form_.Form1, [this] { return ShowStateNow(); },
        [this](const Bounds& b) { Place(hwnd_, b); });
  } catch (...) {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    Form1 = nullptr;  // a window that cannot be made leaves no reference behind
    throw;
  }
}

TForm1::~TForm1() {
  // Nothing that the windows do while they are torn down reaches the logic any more.
  ++binding_.mirroring;
  form_.focus.set_observer(nullptr);
  window_bounds_.reset();
  geometry_.clear();
  checks_.clear();
  Tabs.reset();
  ScrollBar1.reset();
  Edit1.reset();
  ListBox2.reset();
  ListBox1.reset();
  if (hwnd_ != nullptr) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildMenu() {
  MainMenu1 = CreateMenu();
  AddMenuItems(MainMenu1, form_.MainMenu1);
  SetMenu(hwnd_, MainMenu1);  // the window owns and destroys the menu from here on
  File1 = GetSubMenu(MainMenu1, 0);
  Direction = GetSubMenu(MainMenu1, 1);
}

void TForm1::AddMenuItems(HMENU menu, const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    const std::wstring caption = platform::WideFromText(item->Caption());
    if (!item->items().empty()) {
      HMENU submenu = CreatePopupMenu();
      AddMenuItems(submenu, item->items());
      AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
      continue;
    }
    const UINT command = kFirstCommand + static_cast<UINT>(commands_.size());
    commands_.push_back(item);
    AppendMenuW(menu, MF_STRING, command, caption.c_str());
    if (item->checkable()) {
      checks_.push_back(std::make_unique<CheckMirror>(*item, [menu, command](bool checked) {
        CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
      }));
    }
  }
}

UINT TForm1::CommandOf(const MenuItem& item) const {
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (commands_[i] == &item) return kFirstCommand + static_cast<UINT>(i);
  }
  return 0;
}

HWND TForm1::Child(const wchar_t* window_class, DWORD style, DWORD ex_style, int id) {
  HWND child = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                               0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw std::runtime_error("Cannot create a control of the main window");
  return child;
}

void TForm1::BuildControls() {
  Bevel1 = Child(L"STATIC", SS_ETCHEDHORZ, 0, kBevel1Id);
  // The tab strip is not in the tab order: no WS_TABSTOP.
  constexpr DWORD kListStyle = WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  ListBox1 = std::make_unique<BoundList>(
      binding_, form_.ListBox1, Child(L"LISTBOX", kListStyle, WS_EX_CLIENTEDGE, kListBox1Id));
  ListBox2 = std::make_unique<BoundList>(
      binding_, form_.ListBox2,
      Child(L"LISTBOX", kListStyle | WS_VSCROLL, WS_EX_CLIENTEDGE, kListBox2Id));
  Edit1 = std::make_unique<BoundEdit>(
      binding_, form_.Edit1,
      Child(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kEdit1Id));
  ScrollBar1 = std::make_unique<BoundScrollBar>(
      binding_, form_.ScrollBar1, Child(L"SCROLLBAR", WS_TABSTOP | SBS_VERT, 0, kScrollBar1Id));
  TabSet1 = Child(TabStripClass(), WS_CLIPSIBLINGS, 0, kTabSet1Id);
  Tabs = std::make_unique<BoundTabs>(binding_, form_.TabSet1, TabSet1);
  tab_font_.ApplyTo(TabSet1);

  for (HWND window : {ListBox1->hwnd(), ListBox2->hwnd(), Edit1->hwnd()}) {
    list_font_.ApplyTo(window);
  }
  // The program declares itself aware of the display's resolution, so it scales its declared
  // pixels itself, as the fonts scale.
  sizes_ = SizeControls({MeasureLayoutUnit(), list_font_.LineHeight(hwnd_), dpi_ / 96.0});
  for (HWND list : {ListBox1->hwnd(), ListBox2->hwnd()}) {
    SendMessageW(list, LB_SETITEMHEIGHT, 0, sizes_.row_height);
  }

  // Tab walks the controls in the logic's tab order, which is their order among the window's
  // children.
  HWND after = HWND_TOP;
  for (Control* control : form_.TabOrder()) {
    HWND child = WindowOf(control);
    SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = child;
    geometry_.push_back(
        std::make_unique<GeometryMirror>(*control, [child](const Bounds& b) { Place(child, b); }));
  }
  ApplyControlSizes(form_, sizes_);
  for (Control* control : form_.TabOrder()) {
    LabelForScreenReaders(hwnd_, WindowOf(control), control->name(), control == &form_.Edit1);
  }
}

int TForm1::MeasureLayoutUnit() {
  return ScaledLayoutUnit(window_font_.LineHeight(hwnd_), DeclaredPixelScale());
}

void TForm1::ShowErrorMessage(const std::string& text) {
  ShowErrorBox(hwnd_, text);
}

void TForm1::StretchAlongEdges() {
  RECT client;
  GetClientRect(hwnd_, &client);
  const EdgeStrips strips =
      zelvora::StretchAlongEdges(client.right - client.left, client.bottom - client.top, sizes_);
  Place(Bevel1, strips.bevel);
  Place(TabSet1, strips.tab_strip);
}

ShowState TForm1::ShowStateNow() const {
  if (IsIconic(hwnd_)) return ShowState::kMinimized;
  return IsZoomed(hwnd_) ? ShowState::kMaximized : ShowState::kNormal;
}

WindowFacts TForm1::Facts() const {
  WindowFacts facts;
  facts.state = ShowStateNow();
  RECT frame;
  GetWindowRect(hwnd_, &frame);
  facts.frame = {frame.left, frame.top};
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(hwnd_, &placement);
  // The normal placement counts from the work area of the window's monitor.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
  facts.normal =
      ScreenFromWorkspace({placement.rcNormalPosition.left, placement.rcNormalPosition.top},
                          BoundsOf(monitor.rcMonitor), BoundsOf(monitor.rcWork));
  return facts;
}

double TForm1::DeclaredPixelScale() const {
  return dpi_ / 96.0;
}

std::vector<Bounds> TForm1::WorkAreas() const {
  std::vector<Bounds> areas;
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

int TForm1::TitleBarHeight() const {
  return GetSystemMetrics(SM_CYCAPTION);
}

HWND TForm1::WindowOf(const Control* control) const {
  if (control == &form_.ListBox1) return ListBox1->hwnd();
  if (control == &form_.ListBox2) return ListBox2->hwnd();
  if (control == &form_.Edit1) return Edit1->hwnd();
  if (control == &form_.ScrollBar1) return ScrollBar1->hwnd();
  return nullptr;
}

void TForm1::FocusChanged(Control* control) {
  HWND window = WindowOf(control);
  if (window == nullptr || GetFocus() == window || !IsWindowVisible(hwnd_)) return;
  MirrorScope mirror(binding_);
  SetFocus(window);
}

void TForm1::ShowWindow() {
  ::ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  // The logic's focus, which the start-up may have given while the window was hidden.
  if (HWND focused = WindowOf(form_.focus.focused()); focused != nullptr && GetFocus() != focused) {
    MirrorScope mirror(binding_);
    SetFocus(focused);
  }
}

void TForm1::CloseWindow() {
  SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TForm1::Command(UINT id, UINT code, HWND from) {
  if (from == nullptr) {  // a menu item; IDOK and IDCANCEL of Enter and Esc do nothing
    if (id >= kFirstCommand && id - kFirstCommand < commands_.size()) {
      MenuItem& item = *commands_[id - kFirstCommand];
      binding_.Run([&item] { item.UserChoose(); });
    }
    return;
  }
  if (code == EN_CHANGE && from == Edit1->hwnd()) Edit1->LearnUserEdit();
  if (code == LBN_SELCHANGE) {
    if (from == ListBox1->hwnd()) ListBox1->SelectionChangedByKeyboard();
    if (from == ListBox2->hwnd()) ListBox2->SelectionChangedByKeyboard();
  }
}

LRESULT CALLBACK TForm1::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  return Guarded(hwnd, 0, [&] { return self->Handle(message, wparam, lparam); });
}

LRESULT TForm1::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_VSCROLL:
      if (reinterpret_cast<HWND>(lparam) == ScrollBar1->hwnd()) ScrollBar1->Scroll(LOWORD(wparam));
      return 0;
    case WM_MENUCHAR:
      // Alt with a letter of no menu-bar item: the tabs' access letters (E, G).
      if (!(HIWORD(wparam) & MF_POPUP) &&
          Tabs->AccessLetter(static_cast<wchar_t>(LOWORD(wparam)))) {
        return MAKELRESULT(0, MNC_CLOSE);
      }
      break;
    case WM_MOVE:
      if (IsWindowVisible(hwnd_)) ReportWindowMoved(binding_, Facts());
      return 0;
    case WM_ACTIVATE:
      // Back to the control that had the focus, as the logic keeps it (after the About box
      // or another program); the system would give it to the frame.
      if (LOWORD(wparam) != WA_INACTIVE) {
        if (HWND focused = WindowOf(form_.focus.focused()); focused != nullptr) {
          MirrorScope mirror(binding_);
          SetFocus(focused);
          return 0;
        }
      }
      break;
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wparam) != ListBox2->hwnd()) break;
      ShowTranslationPopup(hwnd_, ListBox2->hwnd(), binding_, lparam);
      return 0;
    case WM_COPYDATA:
      if (hand_overs_ == nullptr) break;
      return hand_overs_->Copied(lparam);
    case HandOverReceiver::kTakeMessage:
      if (hand_overs_ != nullptr) hand_overs_->TakeQueued();
      return 0;
    case WM_CTLCOLORSTATIC:
      return PaintOnFace(reinterpret_cast<HDC>(wparam));
    case WM_GETMINMAXINFO: {
      // The window keeps the size of its layout also on a screen smaller than it (a high
      // resolution on a small display), as the system would otherwise cut it to the screen.
      DefWindowProcW(hwnd_, message, wparam, lparam);
      auto& limits = *reinterpret_cast<MINMAXINFO*>(lparam);
      const Bounds& b = form_.Form1.bounds();
      limits.ptMaxTrackSize.x = std::max<LONG>(limits.ptMaxTrackSize.x, b.width);
      limits.ptMaxTrackSize.y = std::max<LONG>(limits.ptMaxTrackSize.y, b.height);
      return 0;
    }
    case WM_SIZE:
      // Also where the window is maximised, minimised and restored.
      if (IsWindowVisible(hwnd_)) ReportWindowShown(binding_, Facts());
      StretchAlongEdges();
      return 0;
    case WM_CLOSE:
      // A refused settings write keeps the window open.
      if (ReportWindowClosing(binding_, Facts())) DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      ++binding_.mirroring;  // what the controls do while they go is no user's action
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return 0;
    case WM_QUERYENDSESSION:
      SessionQuery(form_);  // yes: from now on a close is the session's
      return TRUE;
    case WM_ENDSESSION:
      if (wparam == FALSE) {
        form_.set_session_ending(false);  // another program refused: the session goes on
        return 0;
      }
      // The program stops at once, without the close and its settings.
      session_ended_ = true;
      if (session_end_) session_end_();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

}  // namespace zelvora
