#include "bindings/win32/main_window.h"

#include <algorithm>

#include "bindings/win32/error_box.h"
#include "bindings/win32/resource_ids.h"
#include "browser/form/layout.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

TForm1* Form1 = nullptr;

// Puts a control's bounds from the logic onto its child window.
class ChildGeometry : public GeometryObserver {
 public:
  ChildGeometry(Control& control, HWND window) : control_(control), window_(window) {
    control.set_geometry_observer(this);
    BoundsChanged(control.bounds());
  }
  ~ChildGeometry() override { control_.set_geometry_observer(nullptr); }
  void BoundsChanged(const Bounds& b) override {
    SetWindowPos(window_, nullptr, b.left, b.top, std::max(b.width, 0), std::max(b.height, 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  Control& control_;
  HWND window_;
};

// Puts a menu item's check mark from the logic onto the menu.
class MenuCheck : public MenuItem::Observer {
 public:
  MenuCheck(MenuItem& item, HMENU menu, UINT command)
      : item_(item), menu_(menu), command_(command) {
    item.set_observer(this);
    CheckedChanged(item.Checked());
  }
  ~MenuCheck() override { item_.set_observer(nullptr); }
  void CheckedChanged(bool checked) override {
    CheckMenuItem(menu_, command_, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
  }

 private:
  MenuItem& item_;
  HMENU menu_;
  UINT command_;
};

namespace {

constexpr wchar_t kWindowClass[] = L"TForm1";
constexpr char kWindowCaption[] = "Zelvora";

// The menu bar's own captions ("&" marks the access letter); the direction items take theirs
// from the logic's menu items.
constexpr char kFileCaption[] = "&File";
constexpr char kExitCaption[] = "E&xit";
constexpr char kDirectionCaption[] = "&Direction";
constexpr char kAboutCaption[] = "&About";

enum ChildId : int {
  kListBox1Id = 10,
  kListBox2Id,
  kEdit1Id,
  kScrollBar1Id,
  kTabSet1Id,
  kBevel1Id,
};

// A fixed frame with the system menu, minimise and maximise boxes; no sizing border.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

void RegisterWindowClass() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(kProgramIcon));
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kWindowClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered) throw std::runtime_error("Cannot register the main window's class");
}

void AppendItem(HMENU menu, UINT flags, UINT_PTR id, const std::string& caption) {
  AppendMenuW(menu, flags, id, platform::WideFromText(caption).c_str());
}

}  // namespace

TForm1::TForm1(std::string settings_path)
    : form_(*this, std::move(settings_path)),
      dpi_(ScreenDpi()),
      window_font_(L"System", 13, false, dpi_),
      // The lists' and the search box's font: "Arial", 13 pixels, bold.
      list_font_(L"Arial", 13, true, dpi_),
      tab_font_(L"MS Sans Serif", 12, false, dpi_) {
  Form1 = this;
  try {
    RegisterWindowClass();
    // poDefault: the system's place, until the start-up moves the window to the saved one.
    hwnd_ = CreateWindowExW(0, kWindowClass, platform::WideFromText(kWindowCaption).c_str(),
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
    form_.Form1.set_geometry_observer(this);
  } catch (...) {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    Form1 = nullptr;  // a window that cannot be made leaves no reference behind
    throw;
  }
  binding_.Run([this] { form_.FormCreate(); });
}

TForm1::~TForm1() {
  // Nothing that the windows do while they are torn down reaches the logic any more.
  ++binding_.mirroring;
  form_.focus.set_observer(nullptr);
  form_.Form1.set_geometry_observer(nullptr);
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
  File1 = CreatePopupMenu();
  AppendItem(File1, MF_STRING, kExitCommand, kExitCaption);
  AppendItem(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(File1), kFileCaption);
  Direction = CreatePopupMenu();
  AppendItem(Direction, MF_STRING, kEnglishGermanCommand, form_.EnglishGerman.Caption());
  AppendItem(Direction, MF_STRING, kGermanEnglishCommand, form_.GermanEnglish.Caption());
  AppendItem(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(Direction), kDirectionCaption);
  AppendItem(MainMenu1, MF_STRING, kAboutCommand, kAboutCaption);
  SetMenu(hwnd_, MainMenu1);  // the window owns and destroys the menu from here on
  checks_.push_back(
      std::make_unique<MenuCheck>(form_.EnglishGerman, Direction, kEnglishGermanCommand));
  checks_.push_back(
      std::make_unique<MenuCheck>(form_.GermanEnglish, Direction, kGermanEnglishCommand));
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
  // Created in the tab order, which the dialog keys follow: ListBox1, ListBox2, Edit1,
  // ScrollBar1. The tab strip is not in it.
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
  TabSet1 = Child(WC_TABCONTROLW, TCS_BOTTOM | TCS_FOCUSNEVER | WS_CLIPSIBLINGS, 0, kTabSet1Id);
  tab_font_.ApplyTo(TabSet1);
  Tabs = std::make_unique<BoundTabs>(binding_, form_.TabSet1, TabSet1);

  const int u = MeasureLayoutUnit();
  const int list_line = list_font_.LineHeight(hwnd_);
  for (HWND window : {ListBox1->hwnd(), ListBox2->hwnd(), Edit1->hwnd()}) {
    list_font_.ApplyTo(window);
  }
  // Rows no taller than u, so that the headword list shows all twelve in 12u + 4 pixels.
  for (HWND list : {ListBox1->hwnd(), ListBox2->hwnd()}) {
    SendMessageW(list, LB_SETITEMHEIGHT, 0, std::min(list_line, u));
  }

  geometry_.push_back(std::make_unique<ChildGeometry>(form_.ListBox1, ListBox1->hwnd()));
  geometry_.push_back(std::make_unique<ChildGeometry>(form_.ListBox2, ListBox2->hwnd()));
  geometry_.push_back(std::make_unique<ChildGeometry>(form_.Edit1, Edit1->hwnd()));
  geometry_.push_back(std::make_unique<ChildGeometry>(form_.ScrollBar1, ScrollBar1->hwnd()));
  // The search box's automatic height: its font's cell height and a 3-D frame of 8 pixels.
  form_.Edit1.SetHeight(list_line + 8);
}

int TForm1::MeasureLayoutUnit() {
  return window_font_.LineHeight(hwnd_);
}

void TForm1::ShowErrorMessage(const std::string& text) {
  ShowErrorBox(hwnd_, text);
}

void TForm1::BoundsChanged(const Bounds&) {
  if (binding_.mirroring > 0) return;  // the logic learns of a move the user made
  ApplyWindowBounds();
}

void TForm1::ApplyWindowBounds() {
  const Bounds& b = form_.Form1.bounds();
  if (b.width <= 0 || b.height <= 0 || IsIconic(hwnd_) || IsZoomed(hwnd_)) return;
  MirrorScope mirror(binding_);
  // A window's bounds are its frame's, caption and menu bar included, as the logic's are.
  SetWindowPos(hwnd_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::StretchAlongEdges() {
  RECT client;
  GetClientRect(hwnd_, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  SetWindowPos(Bevel1, nullptr, 0, 0, width, kBevelHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(TabSet1, nullptr, 0, height - kTabSetHeight, width, kTabSetHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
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

void TForm1::Show() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  binding_.Run([this] { form_.FormShow(); });
  // The logic's focus, which the start-up may have given while the window was hidden.
  if (HWND focused = WindowOf(form_.focus.focused()); focused != nullptr && GetFocus() != focused) {
    MirrorScope mirror(binding_);
    SetFocus(focused);
  }
}

void TForm1::ExitClick() {
  SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TForm1::AboutClick() {
  if (about_handler_) binding_.Run(about_handler_);
}

void TForm1::TakePositionForClose() {
  if (!IsIconic(hwnd_)) return;  // the logic follows every move of a shown window
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(hwnd_, &placement);
  MirrorScope mirror(binding_);
  form_.Form1.SetLeft(placement.rcNormalPosition.left);
  form_.Form1.SetTop(placement.rcNormalPosition.top);
}

void TForm1::Command(UINT id, UINT code, HWND from) {
  if (from == nullptr) {  // a menu item
    switch (id) {
      case kExitCommand:
        ExitClick();
        break;
      case kEnglishGermanCommand:
        binding_.Run([this] { form_.EnglishGerman.UserChoose(); });
        break;
      case kGermanEnglishCommand:
        binding_.Run([this] { form_.GermanEnglish.UserChoose(); });
        break;
      case kAboutCommand:
        AboutClick();
        break;
      default:
        break;  // IDOK and IDCANCEL of Enter and Esc: nothing
    }
    return;
  }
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
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->hwndFrom == TabSet1 && header->code == TCN_SELCHANGING) {
        return Tabs->SelectionChanging();
      }
      break;
    }
    case WM_MENUCHAR:
      // Alt with a letter of no menu-bar item: the tabs' access letters (E, G).
      if (!(HIWORD(wparam) & MF_POPUP) &&
          Tabs->AccessLetter(static_cast<wchar_t>(LOWORD(wparam)))) {
        return MAKELRESULT(0, MNC_CLOSE);
      }
      break;
    case WM_MOVE:
      if (binding_.mirroring == 0 && IsWindowVisible(hwnd_) && !IsIconic(hwnd_)) {
        // The user moved the window (or maximised it): that is the position to save.
        RECT frame;
        GetWindowRect(hwnd_, &frame);
        MirrorScope mirror(binding_);
        form_.Form1.SetLeft(frame.left);
        form_.Form1.SetTop(frame.top);
      }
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
    case WM_CTLCOLORSTATIC:
      return PaintOnFace(reinterpret_cast<HDC>(wparam));
    case WM_SIZE:
      StretchAlongEdges();
      return 0;
    case WM_CLOSE:
      if (session_ending_) {
        DestroyWindow(hwnd_);
        return 0;
      }
      TakePositionForClose();
      if (form_.Close()) DestroyWindow(hwnd_);  // a refused settings write keeps it open
      return 0;
    case WM_DESTROY:
      ++binding_.mirroring;  // what the controls do while they go is no user's action
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return 0;
    case WM_QUERYENDSESSION:
      session_ending_ = true;  // yes: from now on a close is the session's
      return TRUE;
    case WM_ENDSESSION:
      session_ending_ = wparam != FALSE;
      // The session ends: the program stops at once, without the close and its settings.
      if (session_ending_) session_ended_ = true;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

}  // namespace zelvora
