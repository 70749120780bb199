// The main window on the standard Windows controls: TForm1, declared as Form1. It holds the
// browsing logic (MainForm) and one bound control per control of the logic; all browsing,
// start-up and close code is the logic's, this class only shows it and feeds it the input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bindings/common/form_view.h"
#include "bindings/common/mirrors.h"
#include "bindings/common/window_layout.h"
#include "bindings/common/window_report.h"
#include "bindings/win32/bound_controls.h"
#include "bindings/win32/gdi_font.h"
#include "bindings/win32/win32_api.h"
#include "browser/form/main_form.h"
#include "browser/form/window_host.h"

namespace zelvora {

class HandOverReceiver;

// The main window's class, by which another start of the program finds the running viewer.
inline constexpr wchar_t kMainWindowClass[] = L"TForm1";

class TForm1 : public WindowHost, public ViewPrimitives {
 public:
  // Creates the window and its controls around the logic's, hidden. form().Open() then runs
  // the start-up and shows the window. `settings_path` is the settings file that the start-up
  // reads and the close writes.
  explicit TForm1(platform::NativePath settings_path);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  MainForm& form() { return form_; }
  HWND hwnd() const { return hwnd_; }

  // What the end of the desktop's session runs (the shell's SessionEnd on the application).
  void set_session_end(std::function<void()> end) { session_end_ = std::move(end); }

  // Where the words that later starts hand over go; none until the viewer listens.
  void set_hand_overs(HandOverReceiver* receiver) { hand_overs_ = receiver; }

  // True once the window is gone: closed by the user, or the session ended.
  bool finished() const { return hwnd_ == nullptr || session_ended_; }

  // The command identifier of a menu item, 0 for a submenu's own item.
  UINT CommandOf(const MenuItem& item) const;

  // u: the full line height of the window's font, on the window's own drawing surface.
  int MeasureLayoutUnit() override;
  void ShowErrorMessage(const std::string& text) override;
  // Makes the window visible, with the focus where the logic has it.
  void ShowWindow() override;
  // WM_CLOSE, as the close box sends it.
  void CloseWindow() override;
  double DeclaredPixelScale() const override;
  std::vector<Bounds> WorkAreas() const override;
  int TitleBarHeight() const override;

  // The form view's primitives on the standard controls and menus: a child window or a menu
  // entry whose command is kFirstCommand + its number.
  void CreateWidget(WidgetId id, const WidgetDeclaration& declaration) override;
  void SetGeometry(WidgetId id, const Bounds& bounds) override;  // SetWindowPos
  // CheckMenuItem and EnableMenuItem by command in the menu that holds the entry.
  void SetChecked(WidgetId id, bool checked) override;
  void SetEnabled(WidgetId id, bool enabled) override;
  // RemoveMenu and InsertMenuItemW; SetMenuItemInfoW.
  void SetVisible(WidgetId id, bool visible) override;
  void SetCaption(WidgetId id, const std::string& caption) override;
  bool HasFocus(WidgetId id) const override;
  void SetFocus(WidgetId id) override;
  // The children's order below the frame, which is the order the dialog keys walk.
  void SetTabOrder(const std::vector<WidgetId>& order) override;
  // TrackPopupMenu where the list had WM_CONTEXTMENU; the command it returns is chosen.
  void OpenPopupMenu(WidgetId id) override;
  // CF_UNICODETEXT, the lines ending in CR LF.
  void SetClipboardText(const std::string& text) override;

  // The windows, under their component names.
  HWND Bevel1 = nullptr;
  HWND TabSet1 = nullptr;
  HMENU MainMenu1 = nullptr;
  HMENU File1 = nullptr;
  HMENU Direction = nullptr;
  std::unique_ptr<BoundList> ListBox1;
  std::unique_ptr<BoundList> ListBox2;
  std::unique_ptr<BoundEdit> Edit1;
  std::unique_ptr<BoundScrollBar> ScrollBar1;
  std::unique_ptr<BoundTabs> Tabs;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  HandOverReceiver* hand_overs_ = nullptr;
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  // Makes a control's window in the client area, and a menu item's entry in its menu.
  HWND CreateControl(const WidgetDeclaration& declaration);
  void CreateMenuEntry(WidgetId id, const WidgetDeclaration& declaration);
  HWND Child(const wchar_t* window_class, DWORD style, DWORD ex_style);
  // How the window is shown now, and where its frame is.
  ShowState ShowStateNow() const;
  WindowFacts Facts() const;
  void Command(UINT id, UINT code, HWND from);

  // A widget of the view: a control's window, a submenu's or popup menu's menu, or a
  // command's identifier in the menu that holds it.
  // A menu entry keeps the menu that holds it, its caption, and whether it can be chosen and
  // shows, to be put back as it was once it shows again.
  struct Widget {
    HWND window = nullptr;
    HWND label = nullptr;  // the label of no size that names the control for a screen reader
    HMENU menu = nullptr;
    UINT command = 0;
    HMENU holder = nullptr;
    std::wstring caption;
    bool separator = false;
    bool enabled = true;
    bool visible = true;
  };

  MainForm form_;
  FormView view_{form_, *this};
  Binding& binding_ = view_.binding();
  std::vector<Widget> widgets_;
  std::vector<HMENU> popups_;  // the context menus, which belong to no window
  HWND hwnd_ = nullptr;
  const int dpi_;
  GdiFont window_font_;
  GdiFont list_font_;
  GdiFont tab_font_;
  std::unique_ptr<WindowBoundsMirror> window_bounds_;
  std::function<void()> session_end_;
  bool session_ended_ = false;
};

// The main window, set as soon as its construction begins, so that it is valid while the
// start-up runs; empty again once it is gone.
extern TForm1* Form1;

}  // namespace zelvora
