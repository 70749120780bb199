// The main window on the standard Windows controls: TForm1, declared as Form1. It holds the
// browsing logic (MainForm) and one bound control per control of the logic; all browsing,
// start-up and close code is the logic's, this class only shows it and feeds it the input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bindings/common/binding.h"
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

class TForm1 : public WindowHost, public FocusTracker::Observer {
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
  void FocusChanged(Control* control) override;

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
  void BuildMenu();
  void AddMenuItems(HMENU menu, const std::vector<MenuItem*>& items);
  void BuildControls();
  HWND Child(const wchar_t* window_class, DWORD style, DWORD ex_style, int id);
  void StretchAlongEdges();
  // How the window is shown now, and where its frame is.
  ShowState ShowStateNow() const;
  WindowFacts Facts() const;
  void Command(UINT id, UINT code, HWND from);
  HWND WindowOf(const Control* control) const;

  MainForm form_;
  Binding binding_{form_};
  HWND hwnd_ = nullptr;
  const int dpi_;
  GdiFont window_font_;
  GdiFont list_font_;
  GdiFont tab_font_;
  ControlSizes sizes_;
  std::vector<std::unique_ptr<GeometryMirror>> geometry_;
  std::vector<std::unique_ptr<CheckMirror>> checks_;
  std::unique_ptr<WindowBoundsMirror> window_bounds_;
  // The command items, by identifier: kFirstCommand + their index here.
  std::vector<MenuItem*> commands_;
  std::function<void()> session_end_;
  bool session_ended_ = false;
};

// The main window, set as soon as its construction begins, so that it is valid while the
// start-up runs; empty again once it is gone.
extern TForm1* Form1;

}  // namespace zelvora
