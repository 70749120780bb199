// What every binding shares: the sizes and strips of the layout, the window's show, move and
// close reports, the mirrors, the wheel, the error box's text and the About box's rules. A binding
// that gets these right only has to translate its toolkit's events.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bindings/common/mirrors.h"
#include "bindings/common/wheel.h"
#include "bindings/common/window_layout.h"
#include "bindings/common/window_report.h"
#include "browser/controls/list_box.h"
#include "browser/controls/virtual_keys.h"
#include "browser/form/main_form.h"
#include "browser/form_fixture.h"
#include "shell/about_form.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

// Tests the toolkit-free parts that bindings share, mostly as tables of plain numbers put through
// one function. Sizes, centring and wheel steps need no form; where an effect on the program
// matters, the test starts its own form in a folder and puts a Binding around it, as a real
// binding would. Window reports must come before the closing one, which leads to the saved
// position. The mirrors work for as long as their scope lasts.
TEST(ControlSizes, FollowTheFontsAndScaleTheDeclaredPixels) {
  const struct {
    const char* name;
    LayoutMetrics metrics;
    // The edit box is the list font's height plus 8 at any scale: 15 gives 23 and 30 gives 38. A
    // row is the smaller of the two font heights, so 16 and 19 give 16. The other three are 16, 2
    // and 24 pixels times the scale; at 1.25 the bevel's 2.5 becomes 3.
    ControlSizes expected;  // edit, row, scroll bar width, bevel, tab strip
  } cases[] = {
      {"96 DPI, a list font shorter than u", {16, 15, 1.0}, {23, 15, 16, 2, 24}},
      {"a list font taller than u: rows of u", {16, 19, 1.0}, {27, 16, 16, 2, 24}},
      {"125 %", {20, 19, 1.25}, {27, 19, 20, 3, 30}},
      {"150 %", {24, 23, 1.5}, {31, 23, 24, 3, 36}},
      {"200 %", {32, 30, 2.0}, {38, 30, 32, 4, 48}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ControlSizes s = SizeControls(c.metrics);
    EXPECT_EQ(s.edit_height, c.expected.edit_height);
    EXPECT_EQ(s.row_height, c.expected.row_height);
    EXPECT_EQ(s.scroll_width, c.expected.scroll_width);
    EXPECT_EQ(s.bevel_height, c.expected.bevel_height);
    EXPECT_EQ(s.tab_height, c.expected.tab_height);
  }
}

TEST(ControlSizes, TheStripsStretchAcrossTheClientArea) {
  const ControlSizes sizes = SizeControls({16, 15, 1.0});
  for (const auto& [width, height] : {std::pair{590, 296}, std::pair{1280, 960}}) {
    SCOPED_TRACE(width);
    const EdgeStrips strips = StretchAlongEdges(width, height, sizes);
    // Both strips take the full width; the bevel lies at the top and the tab strip ends at the
    // bottom edge, so at a height of 296 it begins at 296 - 24 = 272.
    EXPECT_EQ(strips.bevel, (Bounds{0, 0, width, 2}));
    EXPECT_EQ(strips.tab_strip, (Bounds{0, height - 24, width, 24}));
  }
}

TEST(ControlSizes, TheSearchBoxAndTheScrollBarTakeThem) {
  testing::FormInFolder f(40, 40);
  MainForm& form = f.Start();
  // At 150 % the list font of 23 gives an edit height of 23 + 8 = 31, and the bar is 16 * 1.5 = 24
  // wide.
  ApplyControlSizes(form, SizeControls({24, 23, 1.5}));
  EXPECT_EQ(form.Edit1.Height(), 31);
  EXPECT_EQ(form.ScrollBar1.Width(), 24);
}

TEST(WindowBounds, OnlyANormalWindowWithASizeTakesThem) {
  EXPECT_TRUE(WindowTakesBounds({5, 5, 596, 340}, ShowState::kNormal));
  EXPECT_FALSE(WindowTakesBounds({5, 5, 596, 340}, ShowState::kMaximized));
  EXPECT_FALSE(WindowTakesBounds({5, 5, 596, 340}, ShowState::kMinimized));
  // A width or height of 0 is refused even in the normal state, so both have to be there before
  // the bounds are taken.
  EXPECT_FALSE(WindowTakesBounds({5, 5, 0, 340}, ShowState::kNormal));
  EXPECT_FALSE(WindowTakesBounds({5, 5, 596, 0}, ShowState::kNormal));
}

TEST(WindowBounds, ABoxIsCentredOnItsArea) {
  // Half of what is left over goes before the box: (1024 - 356) / 2 = 334 and (768 - 306) / 2 =
  // 231. In the second area its own corner is added: 1280 + 334 = 1614 and 24 + 219 = 243.
  EXPECT_EQ(CentredIn({0, 0, 1024, 768}, 356, 306), (WindowCorner{334, 231}));
  EXPECT_EQ(CentredIn({1280, 24, 1024, 744}, 356, 306), (WindowCorner{1614, 243}));
}

// The position that the close writes, after what the binding reported.
TEST(WindowReport, TheCloseSavesWhatTheReportsMake) {
  struct Report {
    bool moved;  // a move, else a change of how it is shown
    // The facts are the state, the corner the window has now, and the corner it has or returns to
    // as a normal window. The last two differ while it is maximised or minimised.
    WindowFacts facts;
  };
  const struct {
    const char* name;
    std::vector<Report> reports;
    // These facts count at the close, even against earlier reports: the minimised case reported
    // 150, 90 before but closes with 160, 95, and that is what is saved.
    WindowFacts at_close;
    const char* left;
    const char* top;
  } cases[] = {
      {"moved, then closed",
       {{true, {ShowState::kNormal, {150, 90}, {150, 90}}}},
       {ShowState::kNormal, {150, 90}, {150, 90}},
       "Left=150",
       "Top=90"},
      {"maximised: its frame's corner",
       {{true, {ShowState::kNormal, {150, 90}, {150, 90}}},
        {false, {ShowState::kMaximized, {-4, -4}, {150, 90}}},
        {true, {ShowState::kMaximized, {-4, -4}, {150, 90}}}},
       {ShowState::kMaximized, {-4, -4}, {150, 90}},
       "Left=-4",
       "Top=-4"},
      {"maximised, then restored: the normal window's",
       {{true, {ShowState::kNormal, {150, 90}, {150, 90}}},
        {true, {ShowState::kMaximized, {-4, -4}, {150, 90}}},
        {false, {ShowState::kNormal, {150, 90}, {150, 90}}}},
       {ShowState::kNormal, {150, 90}, {150, 90}},
       "Left=150",
       "Top=90"},
      {"minimised: where it returns to",
       {{true, {ShowState::kNormal, {150, 90}, {150, 90}}},
        {true, {ShowState::kMinimized, {-32000, -32000}, {150, 90}}}},
       {ShowState::kMinimized, {-32000, -32000}, {160, 95}},
       "Left=160",
       "Top=95"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form in its own folder for each case, so no saved position is left over from the one
    // before.
    testing::FormInFolder f(40, 30);
    MainForm& form = f.Start();
    Binding binding(form);
    for (const Report& r : c.reports) {
      if (r.moved) {
        ReportWindowMoved(binding, r.facts);
      } else {
        ReportWindowShown(binding, r.facts);
      }
    }
    ASSERT_TRUE(ReportWindowClosing(binding, c.at_close));
    std::string saved = testing::ReadBytes(f.dir().File("zelvora.ini"));
    std::erase(saved, '\r');  // the system's line ends
    // The line end is part of the search, so that a longer number with the same beginning, such as
    // Left=1500 for Left=150, does not pass.
    EXPECT_NE(saved.find(std::string(c.left) + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find(std::string(c.top) + "\n"), std::string::npos) << saved;
  }
}

TEST(WindowReport, TheBindingsOwnMirroringIsNoMove) {
  testing::FormInFolder f(40, 30);
  MainForm& form = f.Start();
  Binding binding(form);
  const Bounds before = form.Form1.bounds();
  {
    MirrorScope mirror(binding);
    // A normal window's move to 700, 500 would count, but inside the scope it is the binding's own
    // doing. The move after the scope is reported freely and still changes nothing, because the
    // window is maximised.
    ReportWindowMoved(binding, {ShowState::kNormal, {700, 500}, {700, 500}});
  }
  ReportWindowMoved(binding, {ShowState::kMaximized, {-4, -4}, {700, 500}});
  EXPECT_EQ(form.Form1.bounds(), before);
}

TEST(Mirrors, ShowTheValueAtOnceFollowItAndLetGo) {
  FocusTracker focus;
  Control control("ListBox1", focus);
  // Set before the mirror exists, so the first value applied shows both that a mirror calls back
  // when it is made and that it passes a width of -3 on as 0.
  control.SetWidth(-3);
  std::vector<Bounds> applied;
  {
    GeometryMirror mirror(control, [&](const Bounds& b) { applied.push_back(b); });
    control.SetLeft(24);
  }
  control.SetTop(60);  // after the mirror has gone
  EXPECT_EQ(applied, (std::vector<Bounds>{{0, 0, 0, 0}, {24, 0, 0, 0}}))
      << "a width below 0 is none";

  MenuItem item("EnglishGerman", "&English-German", true);
  std::vector<bool> checks;
  {
    // The first entry, false, comes from making the mirror and the second from SetChecked; the
    // change after the braces adds none.
    CheckMirror mirror(item, [&](bool checked) { checks.push_back(checked); });
    item.SetChecked(true);
  }
  item.SetChecked(false);
  EXPECT_EQ(checks, (std::vector<bool>{false, true}));

  Label label("N_EG", {0, 0, 10, 10}, "0 words");
  std::vector<std::string> captions;
  {
    LabelMirror mirror(label, [&](const std::string& c) { captions.push_back(c); });
    label.SetCaption("40 words");
  }
  label.SetCaption("41 words");
  EXPECT_EQ(captions, (std::vector<std::string>{"0 words", "40 words"}));
}

TEST(Wheel, NotchesBecomeLinesByTheSystemsSetting) {
  const struct {
    const char* name;
    std::vector<int> deltas;
    int lines_per_notch;
    // A notch is 120 units, and turning towards the user is negative but gives positive lines. Two
    // turns of -60 add up to one notch and 3 lines. After -60 a turn of 120 goes the other way, so
    // the half is dropped and the result is -3; kept, it would have left 60 and no lines. A
    // setting of -1 means a page, here the 11 passed in.
    int expected;  // the lines of the last turn
  } cases[] = {
      {"a notch towards the user", {-120}, 3, 3},
      {"a notch away from the user", {120}, 3, -3},
      {"two notches at once", {-240}, 3, 6},
      {"half a notch moves nothing yet", {-60}, 3, 0},
      {"the other half completes it", {-60, -60}, 3, 3},
      {"a half turned back is dropped", {-60, 120}, 3, -3},
      {"a page a notch", {-120}, -1, 11},
      {"a setting of none", {-120}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The object remembers part notches between calls, so each case needs a new one.
    WheelTurns turns;
    int lines = 0;
    for (int delta : c.deltas) lines = turns.Lines(delta, c.lines_per_notch, 11);
    EXPECT_EQ(lines, c.expected);
  }
}

TEST(Wheel, OverTheHeadwordListAndTheBarItMovesTheBar) {
  testing::FormInFolder f(40, 300);
  MainForm& form = f.Start();
  Binding binding(form);
  form.Edit1.SetFocus();
  form.ListBox1.UserNavigationKey(kVkDown, 12);  // an entry shown, as after any key
  form.Edit1.SetFocus();
  WheelTurns turns;
  const int before = form.ScrollBar1.Position();
  // One notch at 3 lines moves the bar by 3, and the opposite notch brings it back. True means the
  // turn was used; for the translation list and the search box false leaves it to the widget.
  EXPECT_TRUE(turns.Turn(binding, form.ListBox1, -120, 3));
  EXPECT_EQ(form.ScrollBar1.Position(), before + 3);
  EXPECT_TRUE(turns.Turn(binding, form.ScrollBar1, 120, 3));
  EXPECT_EQ(form.ScrollBar1.Position(), before);
  EXPECT_EQ(form.focus.focused(), &form.Edit1) << "the keys stay with the search box";
  for (Control* own : std::initializer_list<Control*>{&form.ListBox2, &form.Edit1}) {
    SCOPED_TRACE(own->name());
    EXPECT_FALSE(turns.Turn(binding, *own, -120, 3)) << "it scrolls as its own";
    EXPECT_EQ(form.ScrollBar1.Position(), before);
  }
}

TEST(ErrorBoxText, EveryEscapingErrorHasOneText) {
  // The text is asked for inside the handler, while the exception is still the current one. The
  // last return names the optional type because both returns of the lambda must have the same
  // type.
  const auto text_of = [](const std::function<void()>& raise) {
    try {
      raise();
    } catch (...) {
      return CurrentErrorBoxText();
    }
    return std::optional<std::string>("nothing raised");
  };
  // No text means that no box is shown: EAbort ends an action silently.
  EXPECT_EQ(text_of([] { throw EAbort(); }), std::nullopt);
  EXPECT_EQ(text_of([] { throw std::runtime_error("File not found"); }), "File not found.");
  EXPECT_EQ(text_of([] { throw 42; }), "Unknown error.");

  std::vector<std::string> shown;
  const auto show = [&](const std::string& t) { shown.push_back(t); };
  EXPECT_FALSE(RunShowingErrors([] { throw 42; }, show));
  // False reports that the action did not finish, also for the silent EAbort, so of these three
  // runs only the first adds a text.
  EXPECT_FALSE(RunShowingErrors([] { throw EAbort(); }, show));
  EXPECT_TRUE(RunShowingErrors([] {}, show));
  EXPECT_EQ(shown, (std::vector<std::string>{"Unknown error."}));
}

TEST(AboutBoxRules, OnlyOKAndTheCloseBoxEndTheShowing) {
  EXPECT_TRUE(AboutForm::EndsShowing(AboutForm::Command::kOK));
  EXPECT_TRUE(AboutForm::EndsShowing(AboutForm::Command::kCloseBox));
  // Escape is a command of its own and does not count as closing the box.
  EXPECT_FALSE(AboutForm::EndsShowing(AboutForm::Command::kEscape));
}

}  // namespace
}  // namespace zelvora
