/*
 * Turns the About form's data into toolkit widgets and answers the dialog's events. Build has to
 * run first: it fills widgets_ through Create, and the lookups, offsets and button decisions then
 * read that list and the two stored button ids. Entries are never removed, so an id stays valid as
 * an index.
 */
#include "bindings/common/about_view.h"

#include "shell/about_texts.h"
#include "shell/accessible_names.h"

namespace zelvora {

AboutView::AboutView(AboutForm& form, AboutPrimitives& primitives)
    : form_(form), primitives_(primitives) {}

AboutWidgetId AboutView::Create(AboutWidgetDeclaration declaration) {
  const auto id = static_cast<AboutWidgetId>(widgets_.size());
  declaration.accessible_name = AccessibleNameOf(declaration.name).value_or(std::string_view());
  widgets_.push_back(declaration);
  // The reference points into the vector, so a later Create that reallocates it leaves the
  // reference dangling.
  primitives_.CreateWidget(id, widgets_.back());
  return id;
}

void AboutView::Build() {
  const AboutWidgetId panel = Create({AboutWidgetKind::kPanel, "Panel1", kPanel1Bounds});
  Create({AboutWidgetKind::kIcon, "ProgramIcon", kProgramIconBounds, panel});
  for (Label* label : form_.Labels()) {
    const AboutWidgetId id =
        Create({AboutWidgetKind::kLabel, label->name(), label->bounds(), panel, label->Caption()});
    labels_.push_back(std::make_unique<LabelMirror>(
        *label, [this, id](const std::string& caption) { primitives_.SetText(id, caption); }));
  }
  ok_ = Create({AboutWidgetKind::kButton, "OKButton", kOKButtonBounds, kNoAboutWidget,
                std::string(kOKButtonCaption), true});
  download_ = Create(
      {AboutWidgetKind::kButton, "Button1", kButton1Bounds, kNoAboutWidget, kAboutDownloadButton});

  std::vector<AboutWidgetId> order;
  for (std::string_view name : kAboutTabOrder) {
    // A listed name without a widget is skipped, so kNoAboutWidget never enters the order.
    if (const AboutWidgetId id = IdOf(name); id != kNoAboutWidget) order.push_back(id);
  }
  primitives_.SetTabOrder(order);
  primitives_.SetFocus(ok_);
}

AboutWidgetId AboutView::IdOf(std::string_view name) const {
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    if (widgets_[i].name == name) return static_cast<AboutWidgetId>(i);
  }
  return kNoAboutWidget;
}

Bounds AboutView::InDialog(AboutWidgetId id) const {
  Bounds b = widgets_.at(id).bounds;
  // Adds each ancestor's corner: left 10 on a panel at left 8 gives 18. Width and height stay as
  // declared.
  for (AboutWidgetId up = widgets_[id].parent; up != kNoAboutWidget; up = widgets_[up].parent) {
    b.left += widgets_[up].bounds.left;
    b.top += widgets_[up].bounds.top;
  }
  return b;
}

AboutWidgetId AboutView::DefaultButton(AboutWidgetId focused) const {
  // The range test comes first, as kNoAboutWidget (-1) must not index the vector.
  if (focused >= 0 && focused < WidgetCount() &&
      widgets_[focused].kind == AboutWidgetKind::kButton) {
    return focused;
  }
  return ok_;
}

bool AboutView::Pressed(AboutWidgetId button) {
  if (button == ok_) return AboutForm::EndsShowing(AboutForm::Command::kOK);
  // The download runs as a form event, and the false below keeps the dialog showing.
  if (button == download_) form_.RunEvent([this] { form_.Button1Click(); });
  return false;
}

}  // namespace zelvora
