// The few things a binding does on its toolkit for the form view: make a widget that the view
// declares, set its geometry, text, check mark or focus, and open a context menu. Everything
// else that a window shows or does is decided by the form view from the core's declarations;
// the binding reports its toolkit's events to the view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "browser/controls/control.h"
#include "browser/controls/menu_item.h"

namespace zelvora {

// A widget of the view, numbered by the view in the order it makes them.
using WidgetId = int;
inline constexpr WidgetId kNoWidget = -1;

enum class WidgetKind {
  kBevel,      // Bevel1, the line across the top of the client area
  kList,       // ListBox1, ListBox2
  kEdit,       // Edit1
  kScrollBar,  // ScrollBar1
  kTabStrip,   // TabSet1, the strip along the bottom with its tabs
  kSubmenu,    // a menu item with items of its own, on the menu bar or in another submenu
  kCommand,    // a menu item without items
  kSeparator,  // a line between a menu's items (a menu item captioned "-")
  kPopupMenu,  // a control's context menu; its commands are made inside it
};

constexpr bool IsMenuEntry(WidgetKind kind) {
  return kind == WidgetKind::kSubmenu || kind == WidgetKind::kCommand ||
         kind == WidgetKind::kSeparator || kind == WidgetKind::kPopupMenu;
}

struct WidgetDeclaration {
  WidgetKind kind = WidgetKind::kBevel;
  std::string_view name;
  // The control that a control's widget shows, or whose context menu a popup menu is.
  Control* control = nullptr;
  // The item that a submenu or a command shows: its caption and whether it is checkable.
  MenuItem* item = nullptr;
  // The submenu or popup menu that holds a menu item; kNoWidget for the menu bar's items and
  // for the controls, which sit in the client area.
  WidgetId parent = kNoWidget;
  // A list with a scroll bar of its own, as it needs one; a list that an outside scroll bar
  // moves has none.
  bool own_scroll_bar = false;
  // What a screen reader says for a control whose own text does not name it; empty for none.
  std::string_view accessible_name;
};

class ViewPrimitives {
 public:
  virtual ~ViewPrimitives() = default;

  // Makes the widget, hidden with the window, in the order of the declarations: a menu item
  // after its submenu, a command after the one before it.
  virtual void CreateWidget(WidgetId id, const WidgetDeclaration& declaration) = 0;
  // Window pixels of the client area; for the tab strip, the strip, its tabs at its left.
  virtual void SetGeometry(WidgetId id, const Bounds& bounds) = 0;
  // A checkable command's check mark; a command whether it can be chosen.
  virtual void SetChecked(WidgetId id, bool checked) = 0;
  virtual void SetEnabled(WidgetId id, bool enabled) = 0;
  // A command's or separator's showing in its menu, and a command's caption ("&" marks the
  // access letter), which a context menu sets each time it opens.
  virtual void SetVisible(WidgetId id, bool visible) = 0;
  virtual void SetCaption(WidgetId id, const std::string& caption) = 0;
  virtual bool HasFocus(WidgetId id) const = 0;
  // Gives the widget the keyboard focus; a window that is not shown yet gives it none.
  virtual void SetFocus(WidgetId id) = 0;
  // The order in which Tab walks the widgets.
  virtual void SetTabOrder(const std::vector<WidgetId>& order) = 0;
  // Opens the popup menu where the user asked for it and returns once it is closed; the
  // command chosen in it has been reported by then.
  virtual void OpenPopupMenu(WidgetId id) = 0;
  // Puts Windows-1252 text on the system's clipboard as plain text.
  virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace zelvora
