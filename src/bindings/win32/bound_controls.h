// The standard Windows controls of the main window, each bound to its control of the browsing
// logic: program changes of the control are put onto the window without the control's own
// notifications reaching the logic, and the user's mouse and keyboard input is reported to the
// form view, which makes it the control's user actions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bindings/common/form_view.h"
#include "bindings/common/tab_strip_layout.h"
#include "bindings/common/wheel.h"
#include "bindings/win32/tab_set_facts.h"
#include "bindings/win32/tab_strip_accessible.h"
#include "bindings/win32/win32_api.h"
#include "browser/controls/edit_box.h"
#include "browser/controls/list_box.h"
#include "browser/controls/scroll_bar.h"
#include "browser/controls/tab_set.h"

namespace zelvora {

// A child window whose messages pass through the binding first (a window subclass). Its
// procedure catches everything.
class SubclassedWindow {
 public:
  SubclassedWindow(FormView& view, Control* control, HWND hwnd);
  virtual ~SubclassedWindow();
  SubclassedWindow(const SubclassedWindow&) = delete;
  SubclassedWindow& operator=(const SubclassedWindow&) = delete;

  HWND hwnd() const { return hwnd_; }

 protected:
  // The binding's handling of one message; Default() passes it on to the control.
  virtual LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);

  FormView& view_;
  // While true, a focus that the control takes is its own doing, not the user's move.
  bool focus_is_the_controls_ = false;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);

  Control* control_;
  HWND hwnd_;
  // Inside a mouse press on the window: a focus that arrives now came from the mouse.
  bool mouse_pressing_ = false;
};

// EDIT: the box does its own caret, selection, clipboard, context menu and undo; the logic
// hears each key first (OnKeyDown) and then learns the resulting text and selection as the
// user's edit (UserEdit). The program's changes are put onto the box without coming back.
class BoundEdit : public SubclassedWindow, public EditBox::Observer {
 public:
  BoundEdit(FormView& view, EditBox& control, HWND hwnd);
  ~BoundEdit() override;

  void TextChanged(const std::string& text) override;
  void SelectionChanged(int anchor, int caret) override;

  // Hands the box's text and selection to the logic as the user's edit, if they differ from
  // what it holds. Called after the messages that may edit, and on the box's EN_CHANGE.
  void LearnUserEdit();

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // The caret's end of the selection [start, end) in UTF-16 units.
  int CaretOf(int start, int end) const;

  EditBox& control_;
};

// LISTBOX (LBS_NOTIFY): the logic's rows and selected row. The navigation keys are the logic's
// user action, as in every binding.
class BoundList : public SubclassedWindow, public ListBox::Observer {
 public:
  BoundList(FormView& view, ListBox& control, HWND hwnd);
  ~BoundList() override;

  void ItemsCleared() override;
  void ItemAdded(std::string_view text) override;
  void ItemIndexChanged(int row) override;

  // LBN_SELCHANGE: the list's own keyboard handling selected another row.
  void SelectionChangedByKeyboard();

  // Where the user last asked for the list's context menu, in screen pixels.
  POINT popup_at() const { return popup_at_; }

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // The row at a point of the client area, -1 below the rows.
  int RowAt(LPARAM client_point) const;
  // WM_CONTEXTMENU at `at` in screen pixels, (-1, -1) from the keyboard.
  LRESULT ContextMenu(WPARAM wparam, LPARAM lparam);

  ListBox& control_;
  POINT popup_at_{};
};

// SCROLLBAR (SBS_VERT): the control never moves by itself; each WM_VSCROLL it reports becomes
// the logic's user move, and the logic's position is put back onto it.
class BoundScrollBar : public SubclassedWindow, public ScrollBar::Observer {
 public:
  BoundScrollBar(FormView& view, ScrollBar& control, HWND hwnd);
  ~BoundScrollBar() override;

  void ScrollBarChanged(std::int32_t position, std::int32_t min, std::int32_t max) override;

  // WM_VSCROLL with request `code`. The thumb's place is read as the 32-bit nTrackPos: the
  // message's own position is 16-bit.
  void Scroll(int code);

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  ScrollBar& control_;
};

// The lines a notch of the wheel moves, as the system is set: -1 for a page.
int SystemWheelLines();

// The tab strip's own window class ("TTabSet"): version 6 of the common controls has no tabs
// at the bottom (TCS_BOTTOM), so the binding paints the strip itself, the tabs hanging from its
// top edge as PlaceTabs places them, with the access letters underlined and the logic's tab
// raised. Registered on the first call.
const wchar_t* TabStripClass();

// The tab strip: it draws the logic's index and never changes by itself; a mouse press on a
// tab becomes the logic's click. It takes no focus.
class BoundTabs : public SubclassedWindow, public TabSet::Observer {
 public:
  BoundTabs(FormView& view, TabSet& control, HWND hwnd);
  ~BoundTabs() override;

  void TabIndexChanged(int index) override;

  // Where the tabs are drawn now, in the strip's client pixels, with the font that WM_SETFONT
  // gave it.
  TabStripPlaces Places() const;

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint(HDC dc) const;

  TabSet& control_;
  // What a screen reader finds in the strip (WM_GETOBJECT).
  std::unique_ptr<TabSetFacts> facts_;
  std::unique_ptr<TabStripAccessibility> accessibility_;
  std::vector<std::wstring> captions_;  // "&" marks the access letter, as DrawText takes it
  HFONT font_ = nullptr;
  const double scale_;
};

}  // namespace zelvora
