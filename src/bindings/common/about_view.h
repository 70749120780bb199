// The About box's view, the same on every toolkit: it walks AboutForm's declarations (the
// panel with the icon and the labels, the two buttons, the default button, the tab order, the
// accessible names) and has the binding make a widget for each through AboutPrimitives; it
// mirrors the labels, and it decides what the dialog's events mean (which button Enter
// presses, which commands end a showing, the Download button's sequence). A binding makes the
// widgets, runs the modal loop and reports its events here; it decides nothing itself.
//
// It is a view of its own beside FormView, not more kinds in ViewPrimitives: the About box has
// no control of the browser's (no focus tracker, no mirrors of lists or menus), and its
// widgets (a bevel panel, a picture, labels, push buttons) are none of the main window's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/common/mirrors.h"
#include "shell/about_form.h"

namespace zelvora {

// A widget of the About box, numbered in the order the view makes them.
using AboutWidgetId = int;
inline constexpr AboutWidgetId kNoAboutWidget = -1;

enum class AboutWidgetKind {
  kPanel,   // Panel1: lowered outer and raised inner bevel
  kIcon,    // ProgramIcon: the main window's icon, stretched to its bounds
  kLabel,   // Label1 ... N_GE: left-aligned text, no access letters
  kButton,  // OKButton, Button1
};

struct AboutWidgetDeclaration {
  AboutWidgetKind kind = AboutWidgetKind::kPanel;
  std::string_view name;
  // In the parent's pixels: the panel's for the widgets on it, else the dialog's client area.
  Bounds bounds;
  // The panel that holds the widget; kNoAboutWidget for the dialog's own children.
  AboutWidgetId parent = kNoAboutWidget;
  std::string caption;
  // OK: the button that Enter presses while no other button has the focus, drawn with its
  // glyph, its own font and caption colour.
  bool is_default = false;
  // What a screen reader says for the widget, empty for none declared; a toolkit that names a
  // button by its caption may find it said already.
  std::string_view accessible_name;
};

class AboutPrimitives {
 public:
  virtual ~AboutPrimitives() = default;
  // Makes the widget, the panel before what it holds.
  virtual void CreateWidget(AboutWidgetId id, const AboutWidgetDeclaration& declaration) = 0;
  // A label's new caption.
  virtual void SetText(AboutWidgetId id, const std::string& text) = 0;
  // Gives the widget the keyboard focus; a dialog that is not shown yet gives it none.
  virtual void SetFocus(AboutWidgetId id) = 0;
  // The order in which Tab walks the widgets; a widget that takes no focus (the panel) is in
  // it too, and Tab passes over it.
  virtual void SetTabOrder(const std::vector<AboutWidgetId>& order) = 0;
};

class AboutView {
 public:
  AboutView(AboutForm& form, AboutPrimitives& primitives);
  AboutView(const AboutView&) = delete;
  AboutView& operator=(const AboutView&) = delete;

  AboutForm& form() { return form_; }

  // Makes every widget, sets the tab order and gives OK the focus.
  void Build();

  AboutWidgetId IdOf(std::string_view name) const;
  // Where the widget stands in the dialog's client area, for a toolkit whose widgets on the
  // panel are the dialog's children.
  Bounds InDialog(AboutWidgetId id) const;
  const AboutWidgetDeclaration& Declaration(AboutWidgetId id) const { return widgets_.at(id); }
  int WidgetCount() const { return static_cast<int>(widgets_.size()); }
  AboutWidgetId ok_button() const { return ok_; }
  AboutWidgetId download_button() const { return download_; }

  // The button that Enter presses while `focused` has the focus: the focused push button,
  // else the default one.
  AboutWidgetId DefaultButton(AboutWidgetId focused) const;
  // A button was pressed (a click, Enter, Space): true when the press ends the showing with OK.
  bool Pressed(AboutWidgetId button);
  // Esc or the close box: true when it ends the showing.
  static bool Ends(AboutForm::Command command) { return AboutForm::EndsShowing(command); }
  // The dialog has become visible, on every showing.
  void Shown() { form_.DialogShown(); }
  // OK takes the focus.
  void FocusOKButton() { primitives_.SetFocus(ok_); }

 private:
  AboutWidgetId Create(AboutWidgetDeclaration declaration);

  AboutForm& form_;
  AboutPrimitives& primitives_;
  std::vector<AboutWidgetDeclaration> widgets_;
  std::vector<std::unique_ptr<LabelMirror>> labels_;
  AboutWidgetId ok_ = kNoAboutWidget;
  AboutWidgetId download_ = kNoAboutWidget;
};

}  // namespace zelvora
