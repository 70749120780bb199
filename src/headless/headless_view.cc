/*
 * Stands in for a window toolkit: the form view's calls fill and update records indexed by widget
 * number, and opening a menu can send one preset choice back to the view.
 */
#include "headless/headless_view.h"

#include <utility>

namespace zelvora {

namespace {

// The 96-DPI line height of the window's font and of the lists' font.
constexpr int kHeadlessLine = 16;

}  // namespace

HeadlessView::HeadlessView(MainForm& form) : view_(form, *this) {
  view_.Build(SizeControls({kHeadlessLine, kHeadlessLine, 1.0}));
}

void HeadlessView::CreateWidget(WidgetId id, const WidgetDeclaration& declaration) {
  // Ids must come in ascending order: the resize for id 3 leaves four records, so a lower id would
  // drop those above it.
  widgets_.resize(static_cast<std::size_t>(id) + 1);
  Widget& widget = widgets_[static_cast<std::size_t>(id)];
  widget.declaration = declaration;
  if (declaration.item != nullptr) widget.caption = declaration.item->Caption();
}

void HeadlessView::SetGeometry(WidgetId id, const Bounds& bounds) {
  // at() throws std::out_of_range for an id with no record yet, here and in the other setters.
  widgets_.at(static_cast<std::size_t>(id)).bounds = bounds;
}

void HeadlessView::SetChecked(WidgetId id, bool checked) {
  widgets_.at(static_cast<std::size_t>(id)).checked = checked;
}

void HeadlessView::SetEnabled(WidgetId id, bool enabled) {
  widgets_.at(static_cast<std::size_t>(id)).enabled = enabled;
}

void HeadlessView::SetVisible(WidgetId id, bool visible) {
  widgets_.at(static_cast<std::size_t>(id)).visible = visible;
}

void HeadlessView::SetCaption(WidgetId id, const std::string& caption) {
  widgets_.at(static_cast<std::size_t>(id)).caption = caption;
}

void HeadlessView::OpenPopupMenu(WidgetId id) {
  ++popups_opened;
  // Cleared before the command runs, so a choice serves one menu only, even when it is refused
  // below.
  const WidgetId choice = view_.IdOf(std::exchange(popup_choice, nullptr));
  if (choice == kNoWidget) return;
  const Widget& chosen = widget(choice);
  if (chosen.declaration.parent == id && chosen.enabled && chosen.visible) view_.Choose(choice);
}

}  // namespace zelvora
