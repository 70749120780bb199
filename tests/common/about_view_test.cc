// The About box's view against primitives that record what a binding is asked to do.
#include "bindings/common/about_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zelvora {
namespace {

// Checks the About box's view without a window: one recorder serves as both its host and its
// widget primitives, and the tests read back what the view told it. Build hands over the declared
// widgets, the tab order and the first focus; Shown then writes the two counts and puts the focus
// on OK again. The recorder passes FocusOKButton back to the view, so its view pointer must be set
// before the box is shown.
class RecordedDialog : public AboutHost, public AboutPrimitives {
 public:
  void ShowModal() override {}
  void ShowErrorMessage(const std::string& text) override { errors.push_back(text); }
  void FocusOKButton() override { view->FocusOKButton(); }
  void OpenDocument(const platform::NativePath&, std::string_view name) override {
    opened.emplace_back(name);
  }

  void CreateWidget(AboutWidgetId id, const AboutWidgetDeclaration& d) override {
    // The tests look a declaration up as made[id], which holds only while an id equals its place
    // in the vector.
    EXPECT_EQ(id, static_cast<int>(made.size())) << "made in the order of their numbers";
    made.push_back(d);
  }
  void SetText(AboutWidgetId id, const std::string& text) override { texts[id] = text; }
  void SetFocus(AboutWidgetId id) override { focus = id; }
  void SetTabOrder(const std::vector<AboutWidgetId>& o) override { order = o; }

  AboutView* view = nullptr;
  std::vector<AboutWidgetDeclaration> made;
  std::map<AboutWidgetId, std::string> texts;
  AboutWidgetId focus = kNoAboutWidget;
  std::vector<AboutWidgetId> order;
  std::vector<std::string> errors;
  std::vector<std::string> opened;
};

class AboutViewTest : public ::testing::Test {
 protected:
  // The body runs once dialog_, form_ and view_ are built, which closes the circle: view_ is given
  // the recorder, and the recorder needs view_.
  AboutViewTest() { dialog_.view = &view_; }
  RecordedDialog dialog_;
  // Members are built in the order declared, and form_ and view_ are given the ones above them, so
  // this order must stay. The counter answers 7 for direction 0 and 9 otherwise.
  AboutForm form_{dialog_, [](int direction) { return direction == 0 ? 7 : 9; }};
  AboutView view_{form_, dialog_};
};

TEST_F(AboutViewTest, BuildsTheDeclaredWidgetsWithTheirPlacesNamesAndOrder) {
  view_.Build();
  ASSERT_EQ(dialog_.made.size(), 10u);
  const AboutWidgetId panel = view_.IdOf("Panel1");
  const AboutWidgetId icon = view_.IdOf("ProgramIcon");
  const AboutWidgetId n_eg = view_.IdOf("N_EG");
  EXPECT_EQ(dialog_.made[panel].kind, AboutWidgetKind::kPanel);
  EXPECT_LT(panel, icon) << "the panel before what it holds";
  EXPECT_EQ(dialog_.made[icon].parent, panel);
  EXPECT_EQ(dialog_.made[icon].accessible_name, "Zelvora 95");
  EXPECT_EQ(dialog_.made[n_eg].parent, panel);
  EXPECT_EQ(view_.InDialog(n_eg).left, 8 + 216) << "the panel's place added";
  EXPECT_EQ(view_.InDialog(view_.ok_button()).left, 263) << "a child of the dialog as it is";
  EXPECT_TRUE(dialog_.made[view_.ok_button()].is_default);
  EXPECT_FALSE(dialog_.made[view_.download_button()].is_default);
  EXPECT_EQ(dialog_.made[view_.download_button()].accessible_name, "Download latest version...");
  // The tab order starts at the panel although the focus starts on OK: the two are recorded
  // separately.
  EXPECT_EQ(dialog_.order,
            (std::vector<AboutWidgetId>{panel, view_.ok_button(), view_.download_button()}));
  EXPECT_EQ(dialog_.focus, view_.ok_button());
}

TEST_F(AboutViewTest, TheShowingWritesTheCountsAndTheButtonsDoWhatTheyDeclare) {
  view_.Build();
  // Build has already focused OK, so the record is cleared to show that Shown does it too.
  dialog_.focus = kNoAboutWidget;
  view_.Shown();
  EXPECT_EQ(dialog_.focus, view_.ok_button());
  EXPECT_EQ(dialog_.texts[view_.IdOf("N_EG")], "7 words");
  EXPECT_EQ(dialog_.texts[view_.IdOf("N_GE")], "9 words");

  // Enter presses the focused button, the default one while no button has the focus.
  EXPECT_EQ(view_.DefaultButton(view_.download_button()), view_.download_button());
  EXPECT_EQ(view_.DefaultButton(view_.ok_button()), view_.ok_button());
  EXPECT_EQ(view_.DefaultButton(view_.IdOf("Label1")), view_.ok_button());
  EXPECT_EQ(view_.DefaultButton(kNoAboutWidget), view_.ok_button());

  EXPECT_TRUE(view_.Pressed(view_.ok_button()));
  EXPECT_FALSE(view_.Pressed(view_.IdOf("Panel1")));
  EXPECT_FALSE(AboutView::Ends(AboutForm::Command::kEscape));
  EXPECT_TRUE(AboutView::Ends(AboutForm::Command::kCloseBox));
}

}  // namespace
}  // namespace zelvora
