// The control classes: which setters raise which events, nested inside the setter, what the
// observers see first, and the refusals.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "browser/controls/edit_box.h"
#include "browser/controls/list_box.h"
#include "browser/controls/scroll_bar.h"
#include "browser/controls/tab_set.h"
#include "browser/controls/virtual_keys.h"
#include "browser/form/look_up_term.h"
#include "browser/form/translation_menu.h"

namespace zelvora {
namespace {

// Logs what the observer saw and when OnChange ran, in order.
class ScrollLog : public ScrollBar::Observer {
 public:
  // Observer calls and OnChange go into the one log, so a test can check their order as well as
  // their number. The bar keeps a pointer to this object, which therefore has to live as long as
  // the bar is moved.
  explicit ScrollLog(ScrollBar& bar) : bar_(bar) {
    bar.set_observer(this);
    bar.OnChange = [this] { log.push_back("OnChange at " + std::to_string(bar_.Position())); };
  }
  // These numbers are the arguments of the call, while the OnChange line reads Position() back
  // from the bar; the two agree only when the new position is stored before OnChange runs.
  void ScrollBarChanged(std::int32_t p, std::int32_t min, std::int32_t max) override {
    log.push_back("mirror " + std::to_string(p) + " " + std::to_string(min) + ".." +
                  std::to_string(max));
  }
  std::vector<std::string> log;

 private:
  ScrollBar& bar_;
};

TEST(ScrollBar, RaisesOnChangeInsideTheSetterWheneverThePositionEndsUpDifferent) {
  FocusTracker focus;
  ScrollBar bar("ScrollBar1", focus);
  ScrollLog log(bar);
  bar.SetMin(0);  // Position 1 within 0 ... 100: nothing moves
  bar.SetPosition(50);
  // Setting the position it already has leaves no trace in the log, neither an observer line nor
  // OnChange.
  bar.SetPosition(50);
  bar.SetMax(20);  // lowering Max moves the position
  bar.SetPosition(-5);
  bar.SetMax(30);  // raising Max moves nothing
  EXPECT_EQ(log.log, (std::vector<std::string>{
                         "mirror 1 0..100", "mirror 50 0..100", "OnChange at 50", "mirror 20 0..20",
                         "OnChange at 20", "mirror 0 0..20", "OnChange at 0", "mirror 0 0..30"}));
}

TEST(ScrollBar, RefusesAMaximumBelowTheMinimumAndKeepsItsValues) {
  FocusTracker focus;
  ScrollBar bar("ScrollBar1", focus);
  bar.SetMin(0);
  bar.SetPosition(5);
  // Attached only after the setup, so that an empty log below proves that the refused setter told
  // neither the observer nor OnChange anything.
  ScrollLog log(bar);
  try {
    bar.SetMax(-1);
    ADD_FAILURE() << "no refusal";
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Scrollbar property out of range");
  }
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Position(), 5);
  EXPECT_TRUE(log.log.empty());
  bar.SetMax(0);  // equal to Min is a valid range
  EXPECT_EQ(bar.Position(), 0);
}

TEST(ScrollBar, UserMovesUseTheStepsAndStayInRange) {
  FocusTracker focus;
  ScrollBar bar("ScrollBar1", focus);
  bar.SetMin(0);
  bar.SetMax(30);
  bar.SetLargeChange(11);
  bar.SetPosition(0);
  int changes = 0;
  bar.OnChange = [&] { ++changes; };
  struct Move {
    void (ScrollBar::*action)();
    std::int32_t position;
  };
  // The moves build on each other: from 0 a line up stays, a line down gives 1, pages of 11 give
  // 12 and 23, the third page would reach 34 and stops at Max 30, a page up gives 19. Reordering
  // the rows changes the expected positions.
  const Move moves[] = {{&ScrollBar::UserLineUp, 0},    {&ScrollBar::UserLineDown, 1},
                        {&ScrollBar::UserPageDown, 12}, {&ScrollBar::UserPageDown, 23},
                        {&ScrollBar::UserPageDown, 30}, {&ScrollBar::UserPageUp, 19},
                        {&ScrollBar::UserToTop, 0},     {&ScrollBar::UserToBottom, 30}};
  for (const Move& m : moves) {
    (bar.*m.action)();
    EXPECT_EQ(bar.Position(), m.position);
  }
  EXPECT_EQ(changes, 7);  // the first line up changed nothing
  bar.UserThumbTo(1000);
  EXPECT_EQ(bar.Position(), 30);
  // Nothing here calls SetFocus, so it was the user's moves that brought the focus to the bar.
  EXPECT_EQ(focus.focused(), &bar);
}

TEST(TabSet, RunsOnChangeWithTheNewIndexBeforeTheChange) {
  FocusTracker focus;
  TabSet tabs("TabSet1", focus, {"&English-German", "&German-English"}, 0);
  std::vector<std::string> log;
  // TabIndex() is read inside the handler and still gives the old index, which is why the log can
  // show both ends of the change. The bool, left alone here, is the handler's means to refuse it.
  tabs.OnChange = [&](int to, bool&) {
    log.push_back(std::to_string(tabs.TabIndex()) + "->" + std::to_string(to));
  };
  tabs.SetTabIndex(0);  // the index it has: nothing
  tabs.SetTabIndex(1);
  // The letter after the "&" in a tab's caption selects that tab, here without regard to case: 'e'
  // finds "&English-German" and leads from 1 to 0. A letter that no tab has returns false and
  // raises nothing.
  EXPECT_TRUE(tabs.UserAccessLetter('e'));
  EXPECT_FALSE(tabs.UserAccessLetter('x'));
  // -1 is a valid index, no tab selected, and goes through OnChange like the others.
  tabs.SetTabIndex(-1);
  EXPECT_EQ(log, (std::vector<std::string>{"0->1", "1->0", "0->-1"}));
  EXPECT_EQ(tabs.TabIndex(), -1);
}

TEST(TabSet, KeepsItsIndexWhenOnChangeFailsOrRefuses) {
  FocusTracker focus;
  TabSet tabs("TabSet1", focus, {"a", "b"}, 0);
  // The exception passes through SetTabIndex to the caller, and since the index is stored only
  // after the handler returns, it is still 0.
  tabs.OnChange = [](int, bool&) { throw std::runtime_error("File not found"); };
  EXPECT_THROW(tabs.SetTabIndex(1), std::runtime_error);
  EXPECT_EQ(tabs.TabIndex(), 0);
  tabs.OnChange = [](int, bool& allow) { allow = false; };
  tabs.SetTabIndex(1);
  EXPECT_EQ(tabs.TabIndex(), 0);
  // With two tabs the valid indexes are -1, 0 and 1, so 2 and -2 are the nearest ones outside. The
  // handler that refuses is still set, and the range error is raised all the same.
  for (int bad : {2, -2}) {
    SCOPED_TRACE(bad);
    try {
      tabs.SetTabIndex(bad);
      ADD_FAILURE() << "no refusal";
    } catch (const EInvalidOperation& e) {
      EXPECT_STREQ(e.what(), "Tab index out of bounds");
    }
  }
}

TEST(EditBox, RaisesOnChangeOnlyForADifferentText) {
  FocusTracker focus;
  EditBox edit("Edit1", focus);
  std::vector<std::string> seen;
  edit.OnChange = [&] { seen.push_back(edit.Text()); };
  edit.SetText("haus");
  edit.SetText("haus");
  edit.SelectAll();
  edit.UserTypeCharacter('h');  // replaces the selection
  edit.UserTypeCharacter('u');
  // The caret moves from 2 to 1, so 'a' goes between the letters and "hu" becomes "hau"; Backspace
  // then removes the same 'a' and "hu" is seen a second time.
  edit.UserKeyDown(kVkLeft);
  edit.UserTypeCharacter('a');
  edit.UserKeyDown(kVkBack);
  edit.UserKeyDown(kVkHome);
  edit.UserKeyDown(kVkBack);  // nothing before the caret: no change
  EXPECT_EQ(seen, (std::vector<std::string>{"haus", "h", "hu", "hau", "hu"}));
}

// The widget's own editing reaches the box as a user edit: text and selection as the widget
// holds them, OnChange only when the text changed, and inside OnChange the box already holds
// the new text and selection.
TEST(EditBox, UserEditTakesTheWidgetsTextAndSelection) {
  struct Case {
    const char* what;
    const char* text;
    // The anchor is the end of the selection that stays put and the caret the end that moves, so
    // the caret may be the smaller of the two.
    int anchor;
    int caret;
    std::vector<std::string> changes;
    int sel_start;
    int sel_length;
  };
  // Start is the smaller end and length the distance: anchor 4 and caret 1 give 1 and 3. In the
  // last row both ends are first held within the two letters of "ha", 9 to 2 and -3 to 0, which
  // gives start 0 and length 2.
  const Case cases[] = {
      {"a click mid-word puts the caret there", "haus", 2, 2, {}, 2, 0},
      {"a drag to the left selects backwards", "haus", 4, 1, {}, 1, 3},
      {"a double click selects the word", "haus", 0, 4, {}, 0, 4},
      {"typing over a mid-word caret", "haXus", 3, 3, {"haXus"}, 3, 0},
      {"a paste replaces the text", "Schmetterling", 13, 13, {"Schmetterling"}, 13, 0},
      {"the same character over its selection is no change", "haus", 4, 4, {}, 4, 0},
      {"a selection past the end is cut to the text", "ha", 9, -3, {"ha"}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FocusTracker focus;
    EditBox edit("Edit1", focus);
    edit.SetText("haus");
    edit.SelectAll();
    std::vector<std::string> seen;
    int seen_caret = -1;
    edit.OnChange = [&] {
      seen.push_back(edit.Text());
      seen_caret = edit.CaretPosition();
    };
    edit.UserEdit(c.text, c.anchor, c.caret);
    EXPECT_EQ(seen, c.changes);
    if (!seen.empty()) {
      EXPECT_EQ(seen_caret, edit.CaretPosition()) << "OnChange sees the new caret";
    }
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(edit.SelStart(), c.sel_start);
    EXPECT_EQ(edit.SelLength(), c.sel_length);
  }
}

// The widget's key path raises OnKeyDown only; the box itself moves nothing, so the widget's
// own handling of Home, Left or Backspace is the only one.
TEST(EditBox, KeyDownEventLeavesTheEditingToTheWidget) {
  FocusTracker focus;
  EditBox edit("Edit1", focus);
  edit.SetText("haus");
  std::vector<int> keys;
  int changes = 0;
  edit.OnKeyDown = [&](int key) { keys.push_back(key); };
  edit.OnChange = [&] { ++changes; };
  for (int key : {kVkHome, kVkLeft, kVkBack, kVkDelete}) edit.UserKeyDownEvent(key);
  EXPECT_EQ(keys, (std::vector<int>{kVkHome, kVkLeft, kVkBack, kVkDelete}));
  EXPECT_EQ(edit.Text(), "haus");
  EXPECT_EQ(edit.CaretPosition(), 4);
  EXPECT_EQ(changes, 0);
}

TEST(EditBox, SelectsAllWhenTheFocusComesFromAnotherControlExceptByMouse) {
  FocusTracker focus;
  EditBox edit("Edit1", focus);
  ListBox list("ListBox1", focus);
  edit.SetText("haus");
  edit.SetFocus();
  EXPECT_TRUE(edit.WhollySelected());
  edit.UserKeyDown(kVkEnd);
  edit.SetFocus();  // already focused: no auto-select
  EXPECT_FALSE(edit.WhollySelected());
  // The list holds no rows, yet a click on it takes the focus, so that the next click on the box
  // finds the focus elsewhere.
  list.UserClick(0);
  EXPECT_EQ(focus.focused(), &list);
  edit.UserClick();
  EXPECT_FALSE(edit.WhollySelected());
  EXPECT_EQ(edit.CaretPosition(), 4);
  list.UserClick(0);
  edit.SetFocus();
  EXPECT_TRUE(edit.WhollySelected());
}

TEST(ListNavigation, TheKeysMoveTheSelectionAsAListControlDoes) {
  // A page is the visible rows less one, but at least one row: with 12 visible, PgDn goes from 2
  // to 13 and PgUp from 20 to 9; with 1 visible, PgDn goes from 5 to 6. The result is held within
  // the rows.
  const struct {
    const char* name;
    int rows, selected, key, visible;
    int expected;  // the selected row after the key
    int clicks;    // OnClick runs only when the selection moves
  } cases[] = {
      {"Down", 12, 3, kVkDown, 12, 4, 1},
      {"Up", 12, 3, kVkUp, 12, 2, 1},
      {"Up at the top stays", 12, 0, kVkUp, 12, 0, 0},
      {"Down at the bottom stays", 12, 11, kVkDown, 12, 11, 0},
      {"Up with none selected selects the first row", 12, -1, kVkUp, 12, 0, 1},
      {"Down with none selected selects the first row", 12, -1, kVkDown, 12, 0, 1},
      {"PgDn goes a page less one row", 30, 2, kVkNext, 12, 13, 1},
      {"PgDn stops at the last row", 12, 2, kVkNext, 12, 11, 1},
      {"PgUp goes a page less one row", 30, 20, kVkPrior, 12, 9, 1},
      {"PgUp stops at the first row", 30, 5, kVkPrior, 12, 0, 1},
      {"a page of one row still moves one row", 30, 5, kVkNext, 1, 6, 1},
      {"Home", 12, 7, kVkHome, 12, 0, 1},
      {"End", 12, 7, kVkEnd, 12, 11, 1},
      {"End on the last row", 12, 11, kVkEnd, 12, 11, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FocusTracker focus;
    ListBox list("ListBox1", focus);
    for (int i = 0; i < c.rows; ++i) list.Add("row " + std::to_string(i));
    list.SetItemIndex(c.selected);
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    EXPECT_TRUE(list.UserNavigationKey(c.key, c.visible));
    EXPECT_EQ(list.ItemIndex(), c.expected);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(ListNavigation, OtherKeysAndAnEmptyListSelectNothing) {
  FocusTracker focus;
  ListBox list("ListBox2", focus);
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  EXPECT_TRUE(list.UserNavigationKey(kVkDown, 12)) << "the key is the list's, with no row";
  list.Add("only");
  for (int key : {kVkLeft, kVkRight, kVkEscape, kVkBack, int{'A'}}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(list.UserNavigationKey(key, 12));
    EXPECT_FALSE(ListBox::IsNavigationKey(key));
  }
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(clicks, 0);
}

TEST(ListBox, OnlyTheUsersSelectingRaisesOnClick) {
  FocusTracker focus;
  ListBox list("ListBox1", focus);
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  for (const char* t : {"a", "b", "c"}) list.Add(t);
  list.SetItemIndex(1);
  EXPECT_EQ(clicks, 0);
  // Clicking the row that is already selected counts again, unlike a navigation key that leaves
  // the selection where it is.
  list.UserClick(2);
  list.UserClick(2);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list.SelectedText(), "c");
  list.SetItemIndex(7);  // a row it does not hold: no selection
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(0);
  list.Clear();
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.SelectedText(), "");
}

// Logs what a list's observer saw, in order.
class ListLog : public ListBox::Observer {
 public:
  explicit ListLog(const ListBox& list) : list_(list) {}
  void ItemsCleared() override { log.push_back("cleared"); }
  void ItemAdded(std::string_view text) override { log.push_back("added " + std::string(text)); }
  void ItemIndexChanged(int row) override { log.push_back("row " + std::to_string(row)); }
  void UpdateEnded() override {
    // Reads the list during the call: "done" means that Updating() was already false when the
    // observer heard of the end, and the count shows that the rows were in by then.
    log.push_back("ended with " + std::to_string(list_.Items().size()) + " rows, " +
                  (list_.Updating() ? "updating" : "done"));
  }
  std::vector<std::string> log;

 private:
  const ListBox& list_;
};

TEST(ListBox, AnUpdateEndsOnceAtTheOutermostEndAlsoWhenAnErrorLeavesIt) {
  FocusTracker focus;
  ListBox list("ListBox1", focus);
  ListLog log(list);
  list.set_observer(&log);
  try {
    ListBox::UpdateScope outer(list);
    list.Clear();
    {
      // Ending the inner scope only reduces the nesting; it writes no line in the log, and the
      // list goes on updating until the outer scope ends.
      ListBox::UpdateScope inner(list);
      list.Add("a");
    }
    EXPECT_TRUE(list.Updating());
    list.Add("b");
    list.SetItemIndex(1);
    // Unwinding destroys the outer scope before the handler is entered, and that ends the update
    // without a call to EndUpdate here.
    throw std::runtime_error("read failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(list.Updating());
  EXPECT_EQ(log.log, (std::vector<std::string>{"cleared", "added a", "added b", "row 1",
                                               "ended with 2 rows, done"}));
  list.EndUpdate();  // unmatched: nothing
  EXPECT_EQ(log.log.size(), 5u);
}

}  // namespace
}  // namespace zelvora

namespace zelvora {
namespace {

TEST(TranslationMenu, CopyTakesTheRowAndCopyEntryEveryLine) {
  FocusTracker focus;
  ListBox list("ListBox2", focus);
  struct Case {
    std::vector<std::string> lines;
    int row;
    std::string line;
    std::string entry;
  };
  // Lines are joined by "\n" with none after the last, so two empty lines around a separator give
  // "\n------\n". A row that the list does not hold, whether past the end or -1, gives an empty
  // text.
  const Case cases[] = {
      {{"Haus [n.]", "see also house", "Haus- und Hof-"},
       1,
       "see also house",
       "Haus [n.]\nsee also house\nHaus- und Hof-"},
      {{"", "------", ""}, 0, "", "\n------\n"},  // a separator keeps its empty lines
      {{"one"}, 1, "", "one"},                    // no row under the pointer
      {{}, -1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    list.Clear();
    for (const std::string& line : c.lines) list.Add(line);
    EXPECT_EQ(CopyLineText(list, c.row), c.line);
    EXPECT_EQ(CopyEntryText(list), c.entry);
  }
}

TEST(TranslationMenu, LookUpOffersTheTermsOfTheOtherLanguage) {
  struct Case {
    std::string line;
    std::vector<std::string> terms;
  };
  // The terms come from the part after "  -  ", or from the whole line when it has none, split at
  // ";" with the bracketed notes dropped. At most five are returned: "semi", the sixth of the
  // Reihenhaus line, is left out. A part that is only notes, as in the last row, gives no term.
  const Case cases[] = {
      {"Hund [m.] [zool.]", {"Hund"}},
      {"[n.]  -  house", {"house"}},
      {"dogs; dawgs  -  Hunde [Pl.]", {"Hunde"}},
      {"[v/i.]  -  to come {came; come}", {"to come"}},  // no split inside braces
      // Cross references name words of the entry's own language.
      {"also: Delfin [m.]; Delphin [m.]; Delfinschwimmen [n.]", {}},
      {"see also Hund", {}},
      {"(barrel-making)  -  Bandhaken [m.]; Bandzieher [m.]; Reifzange [f.] (Fassbinderei)",
       {"Bandhaken", "Bandzieher", "Reifzange"}},
      {"Reihenhaus [n.]  -  non-detached house; terraced house [Br.]; terraced home [Am.]; "
       "row house [Am.]; town house [Am.]; semi (informal)",
       {"non-detached house", "terraced house", "terraced home", "row house", "town house"}},
      {"a  -  b; b; \xE4rger [m.]", {"b", "\xE4rger"}},  // each once; Windows-1252 letters
      {"Tom & Jerry", {"Tom & Jerry"}},
      {"------", {}},
      {"", {}},
      {"x  -  [Am.] ; (nur)", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LookUpTerms(c.line), c.terms);
  }
  // In a caption a single "&" marks the access key, so one that belongs to the term is doubled.
  EXPECT_EQ(LookUpCaption("Tom & Jerry"), "Look up Tom && Jerry");
}

TEST(TranslationMenu, TheTermsComeFromTheRowUnderThePointerElseTheSelectedLine) {
  FocusTracker focus;
  ListBox list("ListBox2", focus);
  for (const char* line : {"Hund [m.]", "dogs  -  Hunde [Pl.]", "------"}) list.Add(line);
  list.SetItemIndex(1);
  TranslationMenu menu(list);
  std::string copied;
  std::vector<std::string> looked_up;
  menu.OnCopy = [&](const std::string& text) { copied = text; };
  menu.OnLookUp = [&](const std::string& term) { looked_up.push_back(term); };
  // Opens the menu for a row and reads the terms back from the visible captions, checking on the
  // way that terms() lists the same ones in the same order. Cutting off the fixed prefix is enough
  // because no term here contains "&".
  const auto terms_of = [&](int row) {
    menu.Popup(row);
    std::vector<std::string> terms;
    for (const MenuItem& item : menu.LookUp) {
      if (item.Visible()) terms.push_back(item.Caption().substr(std::string("Look up ").size()));
    }
    EXPECT_EQ(terms, menu.terms());
    return terms;
  };
  EXPECT_EQ(terms_of(0), std::vector<std::string>{"Hund"});
  EXPECT_EQ(terms_of(-1), std::vector<std::string>{"Hunde"}) << "no row: the selected line";
  // Row 1 is still selected, but a row under the pointer counts even when it has no terms.
  EXPECT_EQ(terms_of(2), std::vector<std::string>{}) << "a separator line offers none";
  EXPECT_FALSE(menu.LookUpSeparator.Visible()) << "no line before no look-up";

  menu.Popup(0);
  std::vector<std::string> shown;
  for (const MenuItem* item : menu.items) {
    if (item->Visible()) shown.push_back(item->Caption());
  }
  ASSERT_EQ(shown, (std::vector<std::string>{"Copy", "Copy entry", "-", "Look up Hund"}));
  EXPECT_TRUE(menu.LookUpSeparator.IsSeparator());
  EXPECT_TRUE(menu.CopyLine.Enabled());
  menu.CopyLine.UserChoose();
  EXPECT_EQ(copied, "Hund [m.]");
  EXPECT_EQ(menu.CopyEntry.Caption(), "Copy entry");
  EXPECT_TRUE(menu.LookUp[0].Enabled());
  menu.LookUp[0].UserChoose();
  EXPECT_EQ(looked_up, std::vector<std::string>{"Hund"});
  menu.Popup(-1);
  EXPECT_FALSE(menu.CopyLine.Enabled()) << "Copy needs a row under the pointer";

  // Five terms at most, each item its own term.
  list.Clear();
  list.Add("x  -  a1; a2; a3; a4; a5; a6");
  menu.Popup(0);
  EXPECT_EQ(menu.terms(), (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5"}));
  // The fifth slot is index 4 and the last one filled; choosing it reports "a5", so slots and
  // terms run in step.
  EXPECT_TRUE(menu.LookUp[4].Visible());
  menu.LookUp[4].UserChoose();
  EXPECT_EQ(looked_up.back(), "a5");
}

}  // namespace
}  // namespace zelvora
