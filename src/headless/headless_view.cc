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
  widgets_.resize(static_cast<std::size_t>(id) + 1);
  widgets_[static_cast<std::size_t>(id)].declaration = declaration;
}

void HeadlessView::SetGeometry(WidgetId id, const Bounds& bounds) {
  widgets_.at(static_cast<std::size_t>(id)).bounds = bounds;
}

void HeadlessView::SetChecked(WidgetId id, bool checked) {
  widgets_.at(static_cast<std::size_t>(id)).checked = checked;
}

void HeadlessView::SetEnabled(WidgetId id, bool enabled) {
  widgets_.at(static_cast<std::size_t>(id)).enabled = enabled;
}

void HeadlessView::OpenPopupMenu(WidgetId id) {
  ++popups_opened;
  const WidgetId choice = view_.IdOf(std::exchange(popup_choice, nullptr));
  if (choice == kNoWidget) return;
  const Widget& chosen = widget(choice);
  if (chosen.declaration.parent == id && chosen.enabled) view_.Choose(choice);
}

}  // namespace zelvora
