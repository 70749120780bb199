// The main window's view, the same on every toolkit: it walks MainForm's declarations (the
// controls, the menu tree, the tab order, the context menus) and has the binding make a widget
// for each through ViewPrimitives; it holds which widget shows which control, and it decides
// what the toolkit's events mean. A binding reports its events here, in the logic's terms
// (a key, a row, a scroll request), and implements the primitives; it decides nothing itself.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "bindings/common/binding.h"
#include "bindings/common/mirrors.h"
#include "bindings/common/view_primitives.h"
#include "bindings/common/wheel.h"
#include "bindings/common/window_layout.h"
#include "browser/form/main_form.h"

namespace zelvora {

// The scroll bar's requests, as every toolkit's bar makes them.
enum class ScrollRequest { kLineDown, kLineUp, kPageDown, kPageUp, kToTop, kToBottom, kThumbTo };

class FormView : public FocusTracker::Observer {
 public:
  FormView(MainForm& form, ViewPrimitives& primitives);
  ~FormView() override;
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  Binding& binding() { return binding_; }
  MainForm& form() { return binding_.form; }

  // Makes every widget: the bevel, the controls in their tab order, the tab strip, the menu
  // bar's tree, the controls' context menus; mirrors the controls' bounds and the items'
  // check marks onto them, gives the controls their sizes and sets the tab order. `sizes` are
  // the ones the binding measured on its fonts.
  void Build(const ControlSizes& sizes);
  // The system made the window with `frame` before the start-up placed it (the default place
  // of a window system that gives one): the logic starts from there.
  void StartFromWindow(const Bounds& frame);
  // The client area has a new size: the strips along its edges follow.
  void ClientResized(int width, int height);
  const ControlSizes& sizes() const { return sizes_; }

  // The widget of a control or menu item, kNoWidget for none; and what a widget shows.
  WidgetId IdOf(const Control* control) const;
  WidgetId IdOf(const MenuItem* item) const;
  const WidgetDeclaration& Declaration(WidgetId id) const { return widgets_.at(id); }
  int WidgetCount() const { return static_cast<int>(widgets_.size()); }

  // Focus. The logic moved it: its widget gets it.
  void FocusChanged(Control* control) override;
  // Where the toolkit may have put the focus by itself (after a menu, when the window is
  // activated, after a scroll-bar press, once the window is shown): the widget of the control
  // that the logic holds gets it back. False when no control has the focus.
  bool ReturnFocus();
  // The user moved the focus onto a control's widget (Tab, a click).
  void UserFocus(Control& control, FocusReason how);

  // The search box. A key goes down: the key handlers hear it first, with the text as it was;
  // true when the widget must not handle it as well. A key comes up.
  bool EditKeyDown(int key);
  void EditKeyUp(int key);
  // The widget holds another text or selection (UTF-16 units) after the user's edit.
  void EditChanged(std::u16string_view text, int anchor, int caret);

  // A list. A key went down with `control` held and the list's viewport `viewport_height`
  // pixels high: true when the view acted on it (the navigation keys, Ctrl+C where the list
  // has a context menu).
  bool ListKeyDown(ListBox& list, int key, bool control, int viewport_height);
  // A press of the left button on row `row`; -1 below the last row.
  void ListClick(ListBox& list, int row);
  // The user asked for the context menu over row `row` (-1: none); true when the control has
  // one, which was shown.
  bool ContextMenu(Control& control, int row);

  // The scroll bar's request; `thumb` is where the thumb was dragged, for kThumbTo.
  void Scroll(ScrollRequest request, int thumb = 0);
  // The wheel turned by `delta` over `control`; false where the control scrolls as its own.
  bool Wheel(Control& control, int delta, int lines_per_notch);

  // The tab strip: a press on tab `tab`; Alt with a letter, true when a tab has it.
  void TabClick(int tab);
  bool AccessLetter(char letter);

  // A command of a menu was chosen. Its check mark is the logic's again, whatever the toolkit
  // did with it.
  void Choose(WidgetId id);

  // The window keeps the layout's size in `state`: the toolkit's resize goes back to it.
  bool HoldsSize(ShowState state) const;

 private:
  // Makes the widget, a control's with its declared accessible name.
  WidgetId Create(WidgetDeclaration declaration);
  void BuildMenu(const std::vector<MenuItem*>& items, WidgetId parent, WidgetKind kind_of_menu);

  Binding binding_;
  ViewPrimitives& primitives_;
  ControlSizes sizes_;
  std::vector<WidgetDeclaration> widgets_;
  WidgetId bevel_ = kNoWidget;
  WidgetId tab_strip_ = kNoWidget;
  std::vector<std::unique_ptr<GeometryMirror>> geometry_;
  std::vector<std::unique_ptr<CheckMirror>> checks_;
  WheelTurns wheel_;
};

}  // namespace zelvora
