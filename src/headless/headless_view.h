// The third binding: the form view's primitives without a screen. Each widget is a record of
// what a window would show (its bounds, check mark, whether it can be chosen, whether it shows
// and its caption), the focus is a
// widget's number, and the clipboard is a string; the replay commands report a person's
// actions to the view as a toolkit's events would.
#pragma once

#include <string>
#include <vector>

#include "bindings/common/form_view.h"

namespace zelvora {

class HeadlessView : public ViewPrimitives {
 public:
  struct Widget {
    WidgetDeclaration declaration;
    Bounds bounds;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::string caption;
  };

  // Makes the widgets of `form` at 96 pixels per inch, where u and the lists' line are 16
  // pixels; call it before the form opens, as a window binding does.
  explicit HeadlessView(MainForm& form);

  FormView& view() { return view_; }
  MainForm& form() { return view_.form(); }
  const Widget& widget(WidgetId id) const { return widgets_.at(static_cast<std::size_t>(id)); }
  WidgetId focused() const { return focused_; }

  // What the clipboard holds.
  std::string clipboard;
  // The command that a person chooses in the next context menu that opens, if it can be
  // chosen there; none closes the menu without a choice.
  const MenuItem* popup_choice = nullptr;
  // The context menus opened so far.
  int popups_opened = 0;

  void CreateWidget(WidgetId id, const WidgetDeclaration& declaration) override;
  void SetGeometry(WidgetId id, const Bounds& bounds) override;
  void SetChecked(WidgetId id, bool checked) override;
  void SetEnabled(WidgetId id, bool enabled) override;
  void SetVisible(WidgetId id, bool visible) override;
  void SetCaption(WidgetId id, const std::string& caption) override;
  bool HasFocus(WidgetId id) const override { return focused_ == id; }
  void SetFocus(WidgetId id) override { focused_ = id; }
  void SetTabOrder(const std::vector<WidgetId>& order) override { tab_order_ = order; }
  void OpenPopupMenu(WidgetId id) override;
  void SetClipboardText(const std::string& text) override { clipboard = text; }

 private:
  std::vector<Widget> widgets_;
  std::vector<WidgetId> tab_order_;
  WidgetId focused_ = kNoWidget;
  FormView view_;
};

}  // namespace zelvora
