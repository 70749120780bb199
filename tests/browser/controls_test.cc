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

namespace zelvora {
namespace {

// Logs what the observer saw and when OnChange ran, in order.
class ScrollLog : public ScrollBar::Observer {
 public:
  explicit ScrollLog(ScrollBar& bar) : bar_(bar) {
    bar.set_observer(this);
    bar.OnChange = [this] { log.push_back("OnChange at " + std::to_string(bar_.Position())); };
  }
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
  EXPECT_EQ(focus.focused(), &bar);
}

TEST(TabSet, RunsOnChangeWithTheNewIndexBeforeTheChange) {
  FocusTracker focus;
  TabSet tabs("TabSet1", focus, {"&English-German", "&German-English"}, 0);
  std::vector<std::string> log;
  tabs.OnChange = [&](int to, bool&) {
    log.push_back(std::to_string(tabs.TabIndex()) + "->" + std::to_string(to));
  };
  tabs.SetTabIndex(0);  // the index it has: nothing
  tabs.SetTabIndex(1);
  EXPECT_TRUE(tabs.UserAccessLetter('e'));
  EXPECT_FALSE(tabs.UserAccessLetter('x'));
  tabs.SetTabIndex(-1);
  EXPECT_EQ(log, (std::vector<std::string>{"0->1", "1->0", "0->-1"}));
  EXPECT_EQ(tabs.TabIndex(), -1);
}

TEST(TabSet, KeepsItsIndexWhenOnChangeFailsOrRefuses) {
  FocusTracker focus;
  TabSet tabs("TabSet1", focus, {"a", "b"}, 0);
  tabs.OnChange = [](int, bool&) { throw std::runtime_error("File not found"); };
  EXPECT_THROW(tabs.SetTabIndex(1), std::runtime_error);
  EXPECT_EQ(tabs.TabIndex(), 0);
  tabs.OnChange = [](int, bool& allow) { allow = false; };
  tabs.SetTabIndex(1);
  EXPECT_EQ(tabs.TabIndex(), 0);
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
  edit.UserKeyDown(kVkLeft);
  edit.UserTypeCharacter('a');
  edit.UserKeyDown(kVkBack);
  edit.UserKeyDown(kVkHome);
  edit.UserKeyDown(kVkBack);  // nothing before the caret: no change
  EXPECT_EQ(seen, (std::vector<std::string>{"haus", "h", "hu", "hau", "hu"}));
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
  list.UserClick(0);
  EXPECT_EQ(focus.focused(), &list);
  edit.UserClick();
  EXPECT_FALSE(edit.WhollySelected());
  EXPECT_EQ(edit.CaretPosition(), 4);
  list.UserClick(0);
  edit.SetFocus();
  EXPECT_TRUE(edit.WhollySelected());
}

TEST(ListBox, OnlyTheUsersSelectingRaisesOnClick) {
  FocusTracker focus;
  ListBox list("ListBox1", focus);
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  for (const char* t : {"a", "b", "c"}) list.Add(t);
  list.SetItemIndex(1);
  EXPECT_EQ(clicks, 0);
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
      ListBox::UpdateScope inner(list);
      list.Add("a");
    }
    EXPECT_TRUE(list.Updating());
    list.Add("b");
    list.SetItemIndex(1);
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
