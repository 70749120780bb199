/*
 * Turns the form's declarations into numbered widgets, then carries changes both ways between them
 * and the logic. Build comes before the events: the ids it hands out are indexes into widgets_,
 * which the lookups and menu code search. What the user does goes through Binding::Run into the
 * controls; what the logic changes comes back through the mirrors, the focus observer and direct
 * calls to the primitives. While binding_.mirroring is above 0, focus, edit and scroll reports are
 * dropped, so that a program's change is not taken for the user's.
 */
#include "bindings/common/form_view.h"

#include <algorithm>

#include "bindings/common/edit_input.h"
#include "browser/controls/virtual_keys.h"
#include "shell/accessible_names.h"

namespace zelvora {

namespace {

// A letter's virtual key code is the character code of its capital.
constexpr int kVkC = 'C';

}  // namespace

FormView::FormView(MainForm& form, ViewPrimitives& primitives)
    : binding_(form), primitives_(primitives) {}

FormView::~FormView() {
  // Nothing that the widgets do while they are torn down reaches the logic any more.
  ++binding_.mirroring;
  // Build makes the bevel before it sets any hook, so an empty list means there is nothing to
  // undo.
  if (widgets_.empty()) return;
  form().focus.set_observer(nullptr);
  for (Control* control : form().TabOrder()) {
    // The callback holds this view's pointer while the menu belongs to the form, so it must not
    // stay behind.
    if (TranslationMenu* menu = form().ContextMenuOf(*control)) menu->OnCopy = nullptr;
  }
}

WidgetId FormView::Create(WidgetDeclaration declaration) {
  const auto id = static_cast<WidgetId>(widgets_.size());
  if (!IsMenuEntry(declaration.kind)) {
    declaration.accessible_name = AccessibleNameOf(declaration.name).value_or(std::string_view());
  }
  // Stored before the widget is made, so Declaration(id) already answers during CreateWidget.
  // Entries are never removed, which keeps each id equal to its index.
  widgets_.push_back(declaration);
  primitives_.CreateWidget(id, declaration);
  return id;
}

void FormView::Build(const ControlSizes& sizes) {
  sizes_ = sizes;
  MainForm& f = form();
  bevel_ = Create({WidgetKind::kBevel, kBevel1Name});
  std::vector<WidgetId> order;
  for (Control* control : f.TabOrder()) {
    // A control that is neither the edit nor the scroll bar counts as a list, so another kind in
    // the tab order needs a case here.
    const WidgetKind kind = control == &f.Edit1        ? WidgetKind::kEdit
                            : control == &f.ScrollBar1 ? WidgetKind::kScrollBar
                                                       : WidgetKind::kList;
    WidgetDeclaration declaration{kind, control->name(), control};
    declaration.own_scroll_bar = kind == WidgetKind::kList && f.WheelBarOf(*control) == nullptr;
    const WidgetId id = Create(declaration);
    order.push_back(id);
  }
  tab_strip_ = Create({WidgetKind::kTabStrip, f.TabSet1.name(), &f.TabSet1});
  BuildMenu(f.MainMenu1, kNoWidget, WidgetKind::kSubmenu);
  for (Control* control : f.TabOrder()) {
    TranslationMenu* menu = f.ContextMenuOf(*control);
    if (menu == nullptr) continue;
    // The popup carries the same control pointer as the control's own widget; only the kind tells
    // them apart.
    const WidgetId popup = Create({WidgetKind::kPopupMenu, control->name(), control});
    BuildMenu(menu->items, popup, WidgetKind::kSubmenu);
    menu->OnCopy = [this](const std::string& text) { primitives_.SetClipboardText(text); };
  }

  // A mirror applies its value as soon as it is made, so the widget has to exist by now. The sizes
  // set afterwards reach the widgets through these mirrors.
  for (WidgetId id : order) {
    geometry_.push_back(std::make_unique<GeometryMirror>(
        *widgets_[id].control, [this, id](const Bounds& b) { primitives_.SetGeometry(id, b); }));
  }
  ApplyControlSizes(f, sizes_);
  primitives_.SetTabOrder(order);
  f.focus.set_observer(this);
}

// Walks the tree depth first, each submenu before its items, because an item's declaration names
// its parent's id.
void FormView::BuildMenu(const std::vector<MenuItem*>& items, WidgetId parent,
                         WidgetKind kind_of_menu) {
  for (MenuItem* item : items) {
    if (!item->items().empty()) {
      const WidgetId submenu = Create({kind_of_menu, item->name(), nullptr, item, parent});
      BuildMenu(item->items(), submenu, kind_of_menu);
      continue;
    }
    const WidgetKind kind = item->IsSeparator() ? WidgetKind::kSeparator : WidgetKind::kCommand;
    const WidgetId command = Create({kind, item->name(), nullptr, item, parent});
    if (!item->Visible()) primitives_.SetVisible(command, false);
    if (item->checkable()) {
      checks_.push_back(std::make_unique<CheckMirror>(
          *item, [this, command](bool checked) { primitives_.SetChecked(command, checked); }));
    }
  }
}

void FormView::StartFromWindow(const Bounds& frame) {
  // The frame is set one side at a time; the scope keeps a half-set one from being put back onto
  // the window.
  MirrorScope mirror(binding_);
  Control& window = form().Form1;
  window.SetLeft(frame.left);
  window.SetTop(frame.top);
  window.SetWidth(frame.width);
  window.SetHeight(frame.height);
}

void FormView::ClientResized(int width, int height) {
  // A resize can arrive before Build has made the strips.
  if (bevel_ == kNoWidget) return;
  const EdgeStrips strips = StretchAlongEdges(width, height, sizes_);
  primitives_.SetGeometry(bevel_, strips.bevel);
  primitives_.SetGeometry(tab_strip_, strips.tab_strip);
}

WidgetId FormView::IdOf(const Control* control) const {
  if (control == nullptr) return kNoWidget;
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    if (widgets_[i].control == control && widgets_[i].kind != WidgetKind::kPopupMenu) {
      return static_cast<WidgetId>(i);
    }
  }
  return kNoWidget;
}

WidgetId FormView::IdOf(const MenuItem* item) const {
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    // Widgets of controls have a null item, so a null argument would otherwise match the first of
    // them.
    if (widgets_[i].item == item && item != nullptr) return static_cast<WidgetId>(i);
  }
  return kNoWidget;
}

void FormView::FocusChanged(Control* control) {
  const WidgetId id = IdOf(control);
  // A widget that already has the focus is left alone. Otherwise the scope below makes UserFocus
  // ignore the focus-in event that SetFocus causes.
  if (id == kNoWidget || primitives_.HasFocus(id)) return;
  MirrorScope mirror(binding_);
  primitives_.SetFocus(id);
}

bool FormView::ReturnFocus() {
  const WidgetId id = IdOf(form().focus.focused());
  if (id == kNoWidget) return false;
  FocusChanged(form().focus.focused());
  return true;
}

void FormView::UserFocus(Control& control, FocusReason how) {
  if (binding_.mirroring > 0) return;
  binding_.Run([&] { form().focus.Give(&control, how); });
}

bool FormView::EditKeyDown(int key) {
  // Key 0 stands for no key and is not passed to the box, here or in EditKeyUp.
  if (key != 0) binding_.Run([&] { form().Edit1.UserKeyDownEvent(key); });
  return LeftToTheKeyHandlers(key);
}

void FormView::EditKeyUp(int key) {
  if (key != 0) binding_.Run([&] { form().Edit1.UserKeyUp(key); });
}

void FormView::EditChanged(std::u16string_view text, int anchor, int caret) {
  EditBox& box = form().Edit1;
  if (!LearnUserEdit(binding_, box, text, anchor, caret)) return;
  // A character without a Windows-1252 byte is held as "?": the widget shows what is held,
  // through the box's own mirror.
  MirrorScope mirror(binding_);
  box.ShowAgain();
}

bool FormView::ListKeyDown(ListBox& list, int key, bool control, int viewport_height) {
  if (ListBox::IsNavigationKey(key)) {
    // A page is the rows that the viewport shows whole, at least one.
    const int page = sizes_.row_height > 0 ? std::max(1, viewport_height / sizes_.row_height) : 1;
    binding_.Run([&] { list.UserNavigationKey(key, page); });
    return true;
  }
  TranslationMenu* menu = form().ContextMenuOf(list);
  // Without a context menu Ctrl+C falls through to false, and the key stays with the toolkit.
  if (control && key == kVkC && menu != nullptr) {
    binding_.Run([&] { menu->CopyKey(); });
    return true;
  }
  return false;
}

void FormView::ListClick(ListBox& list, int row) {
  binding_.Run([&] { list.UserClick(row); });
}

bool FormView::ContextMenu(Control& control, int row) {
  TranslationMenu* menu = form().ContextMenuOf(control);
  if (menu == nullptr) return false;
  WidgetId popup = kNoWidget;
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    if (widgets_[i].kind == WidgetKind::kPopupMenu && widgets_[i].control == &control) {
      popup = static_cast<WidgetId>(i);
    }
  }
  if (popup == kNoWidget) return false;
  // Comes before the loop, which reads each item's state as it stands for this row.
  menu->Popup(row);
  for (MenuItem* item : menu->items) {
    const WidgetId id = IdOf(item);
    primitives_.SetVisible(id, item->Visible());
    if (item->IsSeparator()) continue;
    primitives_.SetCaption(id, item->Caption());
    primitives_.SetEnabled(id, item->Enabled());
  }
  // Returns only after the menu has closed, so a chosen command has already gone through Choose.
  primitives_.OpenPopupMenu(popup);
  return true;
}

void FormView::Scroll(ScrollRequest request, int thumb) {
  // Moving the bar from the program can make the toolkit report a scroll, which must not come back
  // as a request.
  if (binding_.mirroring > 0) return;
  ScrollBar& bar = form().ScrollBar1;
  binding_.Run([&] {
    switch (request) {
      case ScrollRequest::kLineDown:
        return bar.UserLineDown();
      case ScrollRequest::kLineUp:
        return bar.UserLineUp();
      case ScrollRequest::kPageDown:
        return bar.UserPageDown();
      case ScrollRequest::kPageUp:
        return bar.UserPageUp();
      case ScrollRequest::kToTop:
        return bar.UserToTop();
      case ScrollRequest::kToBottom:
        return bar.UserToBottom();
      case ScrollRequest::kThumbTo:
        return bar.UserThumbTo(thumb);
    }
  });
}

bool FormView::Wheel(Control& control, int delta, int lines_per_notch) {
  // One wheel_ serves all controls, so part of a notch left over one control counts towards the
  // next turn over another.
  return wheel_.Turn(binding_, control, delta, lines_per_notch);
}

void FormView::TabClick(int tab) {
  binding_.Run([&] { form().TabSet1.UserClickTab(tab); });
}

bool FormView::AccessLetter(char letter) {
  // Asked first, so that a letter no tab has is left to the toolkit and no action runs.
  if (form().TabSet1.TabWithAccessLetter(letter) < 0) return false;
  binding_.Run([&] { form().TabSet1.UserAccessLetter(letter); });
  return true;
}

void FormView::Choose(WidgetId id) {
  // Ids outside the list and widgets other than commands are ignored; only a command is sure to
  // have an item to dereference below.
  if (id < 0 || id >= WidgetCount() || widgets_[id].kind != WidgetKind::kCommand) return;
  MenuItem& item = *widgets_[id].item;
  binding_.Run([&] { item.UserChoose(); });
  // Done even when the action failed or left the mark unchanged, since the toolkit may have
  // toggled it by itself.
  if (item.checkable()) {
    MirrorScope mirror(binding_);
    primitives_.SetChecked(id, item.Checked());
  }
}

bool FormView::HoldsSize(ShowState state) const {
  // Only a window that is not sizable holds its size, and only while shown normally; in other
  // states the toolkit's size stands.
  return !kForm1Kind.sizable && state == ShowState::kNormal;
}

}  // namespace zelvora
