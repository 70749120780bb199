// A platform edit control's UTF-16 text and selection, made into the search box's edits: the
// offsets, the characters that become "?", and when the control must be shown the box again.
#include "bindings/common/edit_input.h"

#include <gtest/gtest.h>

#include <string>

#include "browser/form/main_form.h"
#include "browser/form_fixture.h"

namespace zelvora {
namespace {

class EditInputTest : public ::testing::Test {
 protected:
  EditInputTest() : binding_(form_.Start()) {
    form().Edit1.OnChange = [this] { ++changes_; };
  }
  MainForm& form() { return form_.form(); }

  testing::FormInFolder form_{40, 40};
  Binding binding_;  // around the started form
  int changes_ = 0;
};

TEST_F(EditInputTest, TheControlsUnitsBecomeTheBoxsCharacters) {
  const struct {
    const char* name;
    std::u16string shown;
    int anchor, caret;  // UTF-16 units
    std::string held;   // Windows-1252
    int held_anchor, held_caret;
    bool show_again;
  } cases[] = {
      {"plain letters", u"haus", 4, 4, "haus", 4, 4, false},
      {"a selection made leftwards keeps its direction", u"haus", 3, 1, "haus", 3, 1, false},
      {"umlauts and the euro sign are one byte each", u"H\u00e4user \u20ac", 0, 8,
       "H\xe4user \x80", 0, 8, false},
      {"a character without a byte is held as ?", u"\u65e5\u672c", 2, 2, "??", 2, 2, true},
      {"a surrogate pair is one character", u"a\U0001F600b", 3, 4, "a?b", 2, 3, true},
      {"a caret inside a pair counts the pair", u"a\U0001F600", 2, 2, "a?", 2, 2, true},
      {"a lone surrogate is one character", u"x\xd800", 2, 2, "x?", 2, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    changes_ = 0;
    const bool show_again = LearnUserEdit(binding_, form().Edit1, c.shown, c.anchor, c.caret);
    EXPECT_EQ(form().Edit1.Text(), c.held);
    EXPECT_EQ(form().Edit1.Anchor(), c.held_anchor);
    EXPECT_EQ(form().Edit1.CaretPosition(), c.held_caret);
    EXPECT_EQ(show_again, c.show_again);
    EXPECT_LE(changes_, 1);
  }
}

TEST_F(EditInputTest, WhatTheBoxHoldsAlreadyRaisesNothing) {
  ASSERT_TRUE(LearnUserEdit(binding_, form().Edit1, u"\u65e5", 1, 1));
  changes_ = 0;
  // The control shows the "?" it was given back, with the same caret: no edit at all.
  EXPECT_FALSE(LearnUserEdit(binding_, form().Edit1, u"?", 1, 1));
  EXPECT_EQ(changes_, 0);
  // Only the selection moved: the box takes it, and its text has not changed.
  EXPECT_FALSE(LearnUserEdit(binding_, form().Edit1, u"?", 0, 1));
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(form().Edit1.Anchor(), 0);
}

TEST_F(EditInputTest, WhileTheBindingMirrorsNothingIsLearnt) {
  const std::string before = form().Edit1.Text();
  MirrorScope mirror(binding_);
  EXPECT_FALSE(LearnUserEdit(binding_, form().Edit1, u"zzz", 3, 3));
  EXPECT_EQ(form().Edit1.Text(), before);
  EXPECT_EQ(changes_, 0);
}

TEST_F(EditInputTest, AHandlerThatSetsAnotherTextHasHadItShownAlready) {
  // A handler that replaces the text (as Esc's does) mirrors it through the observer itself;
  // the control is not asked to show the box again on top of that.
  form().Edit1.OnChange = [this] { form().Edit1.SetText("reset"); };
  EXPECT_FALSE(LearnUserEdit(binding_, form().Edit1, u"\u65e5x", 2, 2));
  EXPECT_EQ(form().Edit1.Text(), "reset");
}

}  // namespace
}  // namespace zelvora
