#include "bindings/win32/main_window.h"

#include <algorithm>

#include "bindings/common/mirrors.h"
#include "bindings/common/window_report.h"
#include "bindings/win32/control_labels.h"
#include "bindings/win32/error_box.h"
#include "bindings/win32/hand_over_receiver.h"
#include "bindings/win32/resource_ids.h"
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

// The child windows' identifiers are the view's widget numbers from here on.
constexpr int kFirstChild = 10;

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
                            FrameStyleOf(kForm1Kind) | WS_CLIPCHILDREN, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    if (hwnd_ == nullptr) throw std::runtime_error("Cannot create the main window");
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
    MainMenu1 = CreateMenu();
    // The program declares itself aware of the display's resolution, so it scales its
    // declared pixels itself, as the fonts scale.
    view_.Build(SizeControls({MeasureLayoutUnit(), list_font_.LineHeight(hwnd_), dpi_ / 96.0}));
    SetMenu(hwnd_, MainMenu1);  // the window owns and destroys the menu from here on
    File1 = widgets_.at(view_.IdOf(&form_.File1)).menu;
    Direction = widgets_.at(view_.IdOf(&form_.Direction)).menu;
    RECT frame;
    GetWindowRect(hwnd_, &frame);
    view_.StartFromWindow(BoundsOf(frame));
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
  window_bounds_.reset();
  for (HMENU popup : popups_) DestroyMenu(popup);  // the menu bar's go with the window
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

void TForm1::CreateWidget(WidgetId id, const WidgetDeclaration& declaration) {
  widgets_.resize(static_cast<std::size_t>(id) + 1);
  if (IsMenuEntry(declaration.kind)) {
    CreateMenuEntry(id, declaration);
  } else {
    Widget& widget = widgets_[static_cast<std::size_t>(id)];
    widget.window = CreateControl(declaration);
    SetWindowLongPtrW(widget.window, GWLP_ID, kFirstChild + id);
    // The painted tab strip answers a screen reader with its own accessible object.
    if (!declaration.accessible_name.empty() && declaration.kind != WidgetKind::kTabStrip) {
      widget.label = LabelForScreenReaders(hwnd_, widget.window, declaration.accessible_name,
                                           declaration.kind == WidgetKind::kEdit);
    }
  }
}

HWND TForm1::Child(const wchar_t* window_class, DWORD style, DWORD ex_style) {
  HWND child = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                               0, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw std::runtime_error("Cannot create a control of the main window");
  return child;
}

HWND TForm1::CreateControl(const WidgetDeclaration& declaration) {
  // The controls in the tab order take WS_TABSTOP; the tab strip is not among them.
  constexpr DWORD kListStyle = WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  switch (declaration.kind) {
    case WidgetKind::kBevel:
      return Bevel1 = Child(L"STATIC", SS_ETCHEDHORZ, 0);
    case WidgetKind::kList: {
      // WS_EX_CLIENTEDGE: the system's sunken edge, kListFrameWidth pixels at 96 DPI.
      auto& control = static_cast<ListBox&>(*declaration.control);
      auto list = std::make_unique<BoundList>(
          view_, control,
          Child(L"LISTBOX", kListStyle | (declaration.own_scroll_bar ? WS_VSCROLL : 0),
                WS_EX_CLIENTEDGE));
      list_font_.ApplyTo(list->hwnd());
      SendMessageW(list->hwnd(), LB_SETITEMHEIGHT, 0, view_.sizes().row_height);
      HWND window = list->hwnd();
      (&control == &form_.ListBox1 ? ListBox1 : ListBox2) = std::move(list);
      return window;
    }
    case WidgetKind::kEdit:
      Edit1 = std::make_unique<BoundEdit>(
          view_, static_cast<EditBox&>(*declaration.control),
          Child(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
      list_font_.ApplyTo(Edit1->hwnd());
      return Edit1->hwnd();
    case WidgetKind::kScrollBar:
      ScrollBar1 =
          std::make_unique<BoundScrollBar>(view_, static_cast<ScrollBar&>(*declaration.control),
                                           Child(L"SCROLLBAR", WS_TABSTOP | SBS_VERT, 0));
      return ScrollBar1->hwnd();
    case WidgetKind::kTabStrip:
      TabSet1 = Child(TabStripClass(), WS_CLIPSIBLINGS, 0);
      Tabs =
          std::make_unique<BoundTabs>(view_, static_cast<TabSet&>(*declaration.control), TabSet1);
      tab_font_.ApplyTo(TabSet1);
      return TabSet1;
    default:
      return nullptr;
  }
}

void TForm1::CreateMenuEntry(WidgetId id, const WidgetDeclaration& declaration) {
  Widget& widget = widgets_[static_cast<std::size_t>(id)];
  if (declaration.kind == WidgetKind::kPopupMenu) {
    popups_.push_back(widget.menu = CreatePopupMenu());
    return;
  }
  HMENU parent = declaration.parent == kNoWidget
                     ? MainMenu1
                     : widgets_.at(static_cast<std::size_t>(declaration.parent)).menu;
  widget.holder = parent;
  widget.caption = platform::WideFromText(declaration.item->Caption());
  if (declaration.kind == WidgetKind::kSubmenu) {
    widget.menu = CreatePopupMenu();
    AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(widget.menu), widget.caption.c_str());
    return;
  }
  widget.menu = parent;  // a command is an entry of the menu that holds it
  widget.command = kFirstCommand + static_cast<UINT>(id);
  widget.separator = declaration.kind == WidgetKind::kSeparator;
  AppendMenuW(parent, widget.separator ? MF_SEPARATOR : MF_STRING, widget.command,
              widget.separator ? nullptr : widget.caption.c_str());
}

UINT TForm1::CommandOf(const MenuItem& item) const {
  const WidgetId id = view_.IdOf(&item);
  return id == kNoWidget ? 0 : widgets_.at(static_cast<std::size_t>(id)).command;
}

void TForm1::SetGeometry(WidgetId id, const Bounds& b) {
  Place(widgets_.at(static_cast<std::size_t>(id)).window, b);
}

void TForm1::SetChecked(WidgetId id, bool checked) {
  const Widget& widget = widgets_.at(static_cast<std::size_t>(id));
  CheckMenuItem(widget.menu, widget.command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void TForm1::SetEnabled(WidgetId id, bool enabled) {
  Widget& widget = widgets_.at(static_cast<std::size_t>(id));
  widget.enabled = enabled;
  EnableMenuItem(widget.menu, widget.command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void TForm1::SetVisible(WidgetId id, bool visible) {
  // A Windows menu hides no entry: a hidden one is taken out, and a shown one goes back after
  // the shown entries that were made before it in the same menu.
  Widget& widget = widgets_.at(static_cast<std::size_t>(id));
  if (widget.visible == visible) return;
  widget.visible = visible;
  if (!visible) {
    RemoveMenu(widget.holder, widget.command, MF_BYCOMMAND);
    return;
  }
  UINT place = 0;
  for (WidgetId before = 0; before < id; ++before) {
    const Widget& other = widgets_[static_cast<std::size_t>(before)];
    if (other.holder == widget.holder && other.visible) ++place;
  }
  MENUITEMINFOW entry{};
  entry.cbSize = sizeof entry;
  entry.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | (widget.separator ? 0 : MIIM_STRING);
  entry.fType = widget.separator ? MFT_SEPARATOR : MFT_STRING;
  entry.fState = widget.enabled ? MFS_ENABLED : MFS_GRAYED;
  entry.wID = widget.command;
  entry.dwTypeData = widget.caption.data();
  InsertMenuItemW(widget.holder, place, TRUE, &entry);
}

void TForm1::SetCaption(WidgetId id, const std::string& caption) {
  Widget& widget = widgets_.at(static_cast<std::size_t>(id));
  widget.caption = platform::WideFromText(caption);
  if (!widget.visible) return;
  MENUITEMINFOW entry{};
  entry.cbSize = sizeof entry;
  entry.fMask = MIIM_STRING;
  entry.dwTypeData = widget.caption.data();
  SetMenuItemInfoW(widget.holder, widget.command, FALSE, &entry);
}

bool TForm1::HasFocus(WidgetId id) const {
  return GetFocus() == widgets_.at(static_cast<std::size_t>(id)).window;
}

void TForm1::SetFocus(WidgetId id) {
  // A hidden window takes no focus; ShowWindow gives the logic's once it is visible.
  if (IsWindowVisible(hwnd_)) ::SetFocus(widgets_.at(static_cast<std::size_t>(id)).window);
}

void TForm1::SetTabOrder(const std::vector<WidgetId>& order) {
  // Tab walks the controls in their order among the window's children.
  HWND after = HWND_TOP;
  // A control's label stands just before it.
  for (WidgetId id : order) {
    const Widget& widget = widgets_.at(static_cast<std::size_t>(id));
    for (HWND child : {widget.label, widget.window}) {
      if (child == nullptr) continue;
      SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      after = child;
    }
  }
}

void TForm1::OpenPopupMenu(WidgetId id) {
  const POINT at = ListBox2->popup_at();
  const auto chosen = static_cast<UINT>(TrackPopupMenu(
      widgets_.at(static_cast<std::size_t>(id)).menu,
      TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd_, nullptr));
  if (chosen >= kFirstCommand) view_.Choose(static_cast<WidgetId>(chosen - kFirstCommand));
}

void TForm1::SetClipboardText(const std::string& text) {
  // Lines on the clipboard end in CR LF, as every Windows program reads them.
  std::wstring wide;
  for (wchar_t c : platform::WideFromText(text)) {
    if (c == L'\n') wide += L'\r';
    wide += c;
  }
  if (!OpenClipboard(hwnd_)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t))) {
    auto* units = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, units);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

int TForm1::MeasureLayoutUnit() {
  return ScaledLayoutUnit(window_font_.LineHeight(hwnd_), DeclaredPixelScale());
}

void TForm1::ShowErrorMessage(const std::string& text) {
  ShowErrorBox(hwnd_, text);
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

void TForm1::ShowWindow() {
  ::ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  // The logic's focus, which the start-up may have given while the window was hidden.
  view_.ReturnFocus();
}

void TForm1::CloseWindow() {
  SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TForm1::Command(UINT id, UINT code, HWND from) {
  if (from == nullptr) {  // a menu item; IDOK and IDCANCEL of Enter and Esc do nothing
    if (id >= kFirstCommand) view_.Choose(static_cast<WidgetId>(id - kFirstCommand));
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
      if (!(HIWORD(wparam) & MF_POPUP) && LOWORD(wparam) <= 0x7F &&
          view_.AccessLetter(static_cast<char>(LOWORD(wparam)))) {
        return MAKELRESULT(0, MNC_CLOSE);
      }
      break;
    case WM_MOVE:
      if (IsWindowVisible(hwnd_)) ReportWindowMoved(binding_, Facts());
      return 0;
    case WM_ACTIVATE:
      // Back to the control that had the focus, as the logic keeps it (after the About box
      // or another program); the system would give it to the frame.
      if (LOWORD(wparam) != WA_INACTIVE && view_.ReturnFocus()) return 0;
      break;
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
      if (!view_.HoldsSize(ShowState::kNormal)) return 0;
      auto& limits = *reinterpret_cast<MINMAXINFO*>(lparam);
      const Bounds& b = form_.Form1.bounds();
      limits.ptMaxTrackSize.x = std::max<LONG>(limits.ptMaxTrackSize.x, b.width);
      limits.ptMaxTrackSize.y = std::max<LONG>(limits.ptMaxTrackSize.y, b.height);
      return 0;
    }
    case WM_SIZE:
      // Also where the window is maximised, minimised and restored.
      if (IsWindowVisible(hwnd_)) ReportWindowShown(binding_, Facts());
      view_.ClientResized(LOWORD(lparam), HIWORD(lparam));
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
        SessionCancelled(form_);  // another program refused: the session goes on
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
