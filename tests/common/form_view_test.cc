// The form view, through the headless binding's primitives: the widgets it makes from the
// main form's declarations, and what it makes of a toolkit's events, which every binding then
// gets the same.
#include "bindings/common/form_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/controls/virtual_keys.h"
#include "browser/form_fixture.h"
#include "headless/headless_view.h"

namespace zelvora {
namespace {

using testing::FormInFolder;

// Starts a whole main form over the headless view and plays the toolkit's part: the tests call the
// form view's event methods and then look both at the form's state and at the widget records. An
// event goes from the form view into the form's logic, and the logic's changes come back to the
// widgets through the mirrors, so most checks come in such pairs. The constructor starts the form,
// so a test begins with the widgets made and the focus in the search box.
class FormViewTest : public ::testing::Test {
 protected:
  FormViewTest() : f_(40, 30) { f_.Start(); }

  MainForm& form() { return f_.form(); }
  HeadlessView& headless() { return f_.view(); }
  FormView& view() { return f_.view().view(); }
  // Goes from the declared item to its widget id and from there to the headless record, which
  // holds what the binding was last told to show.
  const HeadlessView::Widget& WidgetOf(const MenuItem& item) {
    return headless().widget(view().IdOf(&item));
  }

  FormInFolder f_;
};

TEST_F(FormViewTest, MakesAWidgetForEveryDeclaredControlAndMenuItem) {
  struct Expected {
    WidgetKind kind;
    std::string name;
    std::string parent;  // the name of the menu that holds it, "" for none
  };
  // A row's place is the widget's id, so the order of the rows is checked along with their
  // contents. ListBox2 stands here twice, once as the list and once as the popup menu that belongs
  // to it; the kind tells the two apart.
  const std::vector<Expected> expected = {
      {WidgetKind::kBevel, "Bevel1", ""},
      {WidgetKind::kList, "ListBox1", ""},
      {WidgetKind::kList, "ListBox2", ""},
      {WidgetKind::kEdit, "Edit1", ""},
      {WidgetKind::kScrollBar, "ScrollBar1", ""},
      {WidgetKind::kTabStrip, "TabSet1", ""},
      {WidgetKind::kSubmenu, "File1", ""},
      {WidgetKind::kCommand, "Exit", "File1"},
      {WidgetKind::kSubmenu, "Direction", ""},
      {WidgetKind::kCommand, "EnglishGerman", "Direction"},
      {WidgetKind::kCommand, "GermanEnglish", "Direction"},
      {WidgetKind::kCommand, "About", ""},
      {WidgetKind::kPopupMenu, "ListBox2", ""},
      {WidgetKind::kCommand, "CopyLine", "ListBox2"},
      {WidgetKind::kCommand, "CopyEntry", "ListBox2"},
      {WidgetKind::kSeparator, "LookUpSeparator", "ListBox2"},
      {WidgetKind::kCommand, "LookUp1", "ListBox2"},
      {WidgetKind::kCommand, "LookUp2", "ListBox2"},
      {WidgetKind::kCommand, "LookUp3", "ListBox2"},
      {WidgetKind::kCommand, "LookUp4", "ListBox2"},
      {WidgetKind::kCommand, "LookUp5", "ListBox2"},
  };
  // Stops the test on a different count, since the loop below uses the id as an index into the
  // expected rows.
  ASSERT_EQ(view().WidgetCount(), static_cast<int>(expected.size()));
  for (int id = 0; id < view().WidgetCount(); ++id) {
    const WidgetDeclaration& made = view().Declaration(id);
    SCOPED_TRACE(std::string(made.name));
    EXPECT_EQ(made.kind, expected[id].kind);
    EXPECT_EQ(made.name, expected[id].name);
    // A widget without a parent has kNoWidget, which is no id to look a declaration up with, so it
    // is turned into the empty name first.
    EXPECT_EQ(made.parent == kNoWidget ? "" : std::string(view().Declaration(made.parent).name),
              expected[id].parent);
  }
  // Only the translation list scrolls as its own; ScrollBar1 moves the headword list.
  EXPECT_FALSE(view().Declaration(view().IdOf(&form().ListBox1)).own_scroll_bar);
  EXPECT_TRUE(view().Declaration(view().IdOf(&form().ListBox2)).own_scroll_bar);
}

TEST_F(FormViewTest, MirrorsBoundsChecksAndFocusOntoTheWidgets) {
  for (Control* control : form().TabOrder()) {
    SCOPED_TRACE(control->name());
    const Bounds& shown = headless().widget(view().IdOf(control)).bounds;
    EXPECT_EQ(shown.left, control->Left());
    EXPECT_EQ(shown.width, control->Width());
    EXPECT_GT(shown.height, 0);
  }
  EXPECT_EQ(headless().focused(), view().IdOf(&form().Edit1)) << "the start-up's focus";
  EXPECT_TRUE(WidgetOf(form().EnglishGerman).checked);

  // One choice has to show in three places: the new item gets the check, the old one loses it, and
  // the tab strip moves to tab 1, though only the menu item was touched.
  view().Choose(view().IdOf(&form().GermanEnglish));
  EXPECT_TRUE(WidgetOf(form().GermanEnglish).checked);
  EXPECT_FALSE(WidgetOf(form().EnglishGerman).checked);
  EXPECT_EQ(form().TabSet1.TabIndex(), 1);

  // A focus the user moves is the logic's; one that the widgets move while the program
  // mirrors is not reported.
  view().UserFocus(form().ListBox2, FocusReason::kMouse);
  EXPECT_EQ(form().focus.focused(), &form().ListBox2);
  EXPECT_EQ(headless().focused(), view().IdOf(&form().ListBox2));
  {
    // While this scope lives the binding counts as mirroring, so the focus report below is taken
    // for an echo of the program's own change and dropped. The braces end it before the next
    // checks.
    MirrorScope mirror(view().binding());
    view().UserFocus(form().ScrollBar1, FocusReason::kProgram);
  }
  EXPECT_EQ(form().focus.focused(), &form().ListBox2);
  // The toolkit put the focus elsewhere by itself: it goes back to the logic's control.
  headless().SetFocus(view().IdOf(&form().ScrollBar1));
  // The headless SetFocus moved the widget focus only, so the form still has ListBox2 focused.
  // ReturnFocus finds the two apart, sets the widget focus back and answers true.
  EXPECT_TRUE(view().ReturnFocus());
  EXPECT_EQ(headless().focused(), view().IdOf(&form().ListBox2));

  view().ClientResized(500, 300);
  const Bounds& tabs = headless().widget(view().IdOf(&form().TabSet1)).bounds;
  EXPECT_EQ(tabs.width, 500);
  EXPECT_EQ(tabs.top + tabs.height, 300) << "the tab strip along the bottom";
}

TEST_F(FormViewTest, ListKeysUseThePageThatTheViewportShows) {
  const struct {
    const char* name;
    int key;
    int viewport_height;
    // A row is 16 pixels high here. A viewport of 80 holds 5 rows, so Page Down moves 5 - 1 = 4;
    // one of 95 still holds 5 whole rows and gives 4 too; one of 0 would give no step, so the step
    // is held at 1.
    int row;  // the headword list's selected row after the key, from row 0
  } cases[] = {
      {"five rows high: a page less one row", kVkNext, 5 * 16, 4},
      {"part of a row counts as none", kVkNext, 5 * 16 + 15, 4},
      {"no rows high: one row still", kVkNext, 0, 1},
      {"Down", kVkDown, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The keys move from the current row, so each case first goes back to row 0.
    view().ListClick(form().ListBox1, 0);
    ASSERT_EQ(form().ListBox1.ItemIndex(), 0);
    EXPECT_TRUE(view().ListKeyDown(form().ListBox1, c.key, false, c.viewport_height));
    EXPECT_EQ(form().ListBox1.ItemIndex(), c.row);
  }
  EXPECT_FALSE(view().ListKeyDown(form().ListBox1, 'A', false, 80)) << "no type-to-find";
  EXPECT_FALSE(view().ListKeyDown(form().ListBox1, 'C', true, 80)) << "no Copy in the headwords";
}

TEST_F(FormViewTest, AClickBelowTheRowsGivesTheFocusOnly) {
  view().ListClick(form().ListBox1, 3);
  const int selected = form().ListBox1.ItemIndex();
  // Takes the focus away from ListBox1 first; otherwise the click's own effect on the focus could
  // not be seen. The row -1 means that the click met no row.
  view().UserFocus(form().ListBox2, FocusReason::kMouse);
  view().ListClick(form().ListBox1, -1);
  EXPECT_EQ(form().focus.focused(), &form().ListBox1);
  EXPECT_EQ(form().ListBox1.ItemIndex(), selected);
}

TEST_F(FormViewTest, TheSearchBoxKeepsTheNavigationKeysFromItsWidget) {
  // True tells the binding that the key is used up and must not reach the edit widget. Down moves
  // the current entry instead of the caret, while Left and letters answer false and stay with the
  // widget.
  EXPECT_TRUE(view().EditKeyDown(kVkDown));
  EXPECT_EQ(form().state().CurrentIndex, 1) << "the key handlers moved on";
  EXPECT_FALSE(view().EditKeyDown(kVkLeft));
  EXPECT_FALSE(view().EditKeyDown('A'));
}

TEST_F(FormViewTest, TheTranslationMenuCopiesThroughTheClipboard) {
  view().ListClick(form().ListBox1, 2);
  ASSERT_EQ(form().ListBox2.Items(), std::vector<std::string>{"e2"});
  // The row under the pointer decides what can be copied. Copy needs a row, so at -1 it is
  // disabled and the clipboard stays empty; Copy entry takes the whole entry and works at -1 as
  // well. This entry has the one line "e2", so both give the same text.
  const struct {
    const char* name;
    int row;
    const MenuItem* choice;
    bool line_enabled;
    std::string clipboard;
  } cases[] = {
      {"Copy over a row", 0, &form().ListBox2Menu.CopyLine, true, "e2"},
      {"Copy below the rows cannot be chosen", -1, &form().ListBox2Menu.CopyLine, false, ""},
      {"Copy entry below the rows", -1, &form().ListBox2Menu.CopyEntry, false, "e2"},
      {"closed without a choice", 0, nullptr, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    headless().clipboard.clear();
    // The choice has to be set before the menu opens, because ContextMenu opens the popup and
    // carries out the choice in the same call. A null choice stands for a menu closed without one.
    headless().popup_choice = c.choice;
    // The counter runs on from case to case, so the check is for one more and not for a fixed
    // number.
    const int opened = headless().popups_opened;
    EXPECT_TRUE(view().ContextMenu(form().ListBox2, c.row));
    EXPECT_EQ(headless().popups_opened, opened + 1);
    EXPECT_EQ(WidgetOf(form().ListBox2Menu.CopyLine).enabled, c.line_enabled);
    EXPECT_TRUE(WidgetOf(form().ListBox2Menu.CopyEntry).enabled);
    EXPECT_EQ(headless().clipboard, c.clipboard);
    // Copy therefore works from the row passed to ContextMenu and not from the list's selection,
    // which is still -1.
    EXPECT_EQ(form().ListBox2.ItemIndex(), -1) << "the menu selects nothing";
  }
  EXPECT_FALSE(view().ContextMenu(form().ListBox1, 0)) << "the headword list has none";

  // Ctrl+C: the selected line, nothing without one.
  headless().clipboard = "kept";
  // The key is taken even with no line selected, and what the clipboard held before is left alone.
  // The earlier menu cases selected nothing, so this is the state here.
  EXPECT_TRUE(view().ListKeyDown(form().ListBox2, 'C', true, 80));
  EXPECT_EQ(headless().clipboard, "kept");
  view().ListClick(form().ListBox2, 0);
  EXPECT_TRUE(view().ListKeyDown(form().ListBox2, 'C', true, 80));
  EXPECT_EQ(headless().clipboard, "e2");
}

// "Look up TERM": the items that the line offers show with their terms' captions, the others
// hide; the chosen one switches the direction and types the term, as a user would.
TEST_F(FormViewTest, TheTranslationMenuLooksATermUpThroughTheTabAndTheSearchBox) {
  view().ListClick(form().ListBox1, 2);
  ASSERT_EQ(form().ListBox2.Items(), std::vector<std::string>{"e2"});
  const TranslationMenu& menu = form().ListBox2Menu;
  for (const MenuItem& item : menu.LookUp) {
    EXPECT_FALSE(WidgetOf(item).visible) << "hidden until the menu opens over a line";
  }
  // The line has the single term "e2", so it fills LookUp[0] and leaves LookUp[1] hidden. Choosing
  // the hidden one must leave the direction at 0.
  headless().popup_choice = &menu.LookUp[1];
  view().ContextMenu(form().ListBox2, 0);
  EXPECT_TRUE(WidgetOf(menu.LookUpSeparator).visible);
  EXPECT_TRUE(WidgetOf(menu.LookUp[0]).visible);
  EXPECT_EQ(WidgetOf(menu.LookUp[0]).caption, "Look up e2");
  EXPECT_FALSE(WidgetOf(menu.LookUp[1]).visible);
  EXPECT_EQ(form().state().CurrentDirection, 0) << "a hidden item cannot be chosen";

  // The same menu again, now with the visible item. The direction goes from 0 to 1, and the tab
  // strip and the search box have to follow it.
  headless().popup_choice = &menu.LookUp[0];
  view().ContextMenu(form().ListBox2, 0);
  EXPECT_EQ(form().state().CurrentDirection, 1);
  EXPECT_EQ(form().TabSet1.TabIndex(), 1);
  EXPECT_EQ(form().Edit1.Text(), "e2");
}

TEST_F(FormViewTest, TheControlsCarryTheirDeclaredAccessibleNames) {
  // The accessible name is declared apart from the widget's name: the search box is Edit1 by name
  // and "Search" to a screen reader.
  const struct {
    const Control* control;
    std::string_view name;
  } cases[] = {{&form().Edit1, "Search"},
               {&form().ListBox1, "Headwords"},
               {&form().ListBox2, "Translation"},
               {&form().ScrollBar1, "Headword position"},
               {&form().TabSet1, "Direction"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(view().Declaration(view().IdOf(c.control)).accessible_name, c.name);
  }
}

// A maximized or minimized window has a size of the system's making, so just the normal state
// answers true.
TEST_F(FormViewTest, TheWindowKeepsItsSizeOnlyWhileShownNormally) {
  EXPECT_TRUE(view().HoldsSize(ShowState::kNormal));
  EXPECT_FALSE(view().HoldsSize(ShowState::kMaximized));
  EXPECT_FALSE(view().HoldsSize(ShowState::kMinimized));
}

}  // namespace
}  // namespace zelvora
