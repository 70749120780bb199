// I/O errors inside the handlers: the error ends the running handler and every handler it runs
// inside at that step, nothing already changed is undone, and one message box shows it.
#include <gtest/gtest.h>

#include <filesystem>

#include "form_fixture.h"
#include "headless/replay_commands.h"
#include "support/dictionary_fixture.h"

namespace zelvora {
namespace {

using testing::FormInFolder;

TEST(HandlerErrors, AMissingDictionaryEndsTheDirectionChangeAtTheListFill) {
  FormInFolder f(40, 30);
  MainForm& form = f.Start();
  ASSERT_TRUE(f.host.errors.empty());
  RunReplayCommand(f.view(), "key PgDn");
  std::filesystem::remove(f.dir().File("g_e.lib"));
  RunReplayCommand(f.view(), "tab 1");

  EXPECT_EQ(f.host.errors, std::vector<std::string>{"File not found."});
  const BrowsingState& s = form.state();
  // Steps 1 to 5 ran up to the failing open...
  EXPECT_FALSE(form.EnglishGerman.Checked());
  EXPECT_TRUE(form.GermanEnglish.Checked());
  EXPECT_EQ(s.CurrentDirection, 1);
  EXPECT_EQ(form.ScrollBar1.Max(), 18);
  EXPECT_EQ(s.CurrentIndex, 0);
  EXPECT_EQ(s.LastShownIndex, -1);
  EXPECT_TRUE(form.ListBox1.Items().empty());
  // ...and nothing after it: the tab strip, the search box and the translation are as before.
  EXPECT_EQ(form.TabSet1.TabIndex(), 0);
  EXPECT_EQ(form.Edit1.Text(), "eaaal");
  EXPECT_EQ(form.ListBox2.Items(), std::vector<std::string>{"e11"});
}

TEST(HandlerErrors, RowsReadBeforeAFailureStayInTheList) {
  FormInFolder f(40, 30);
  MainForm& form = f.Start();
  RunReplayCommand(f.view(), "key Down");
  // Cut the file at the start of entry 33: a list from 28 on reads five rows, then fails.
  const std::string path = f.dir().File("e_g.lib");
  const std::string bytes = testing::ReadBytes(path);
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * (33 + 1);
  const std::size_t cut = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::size_t>(b[3]) << 24;
  testing::WriteBytes(path, bytes.substr(0, cut));

  RunReplayCommand(f.view(), "scroll bottom");
  EXPECT_EQ(f.host.errors, std::vector<std::string>{"Read beyond end of file."});
  EXPECT_EQ(form.ListBox1.Items(),
            (std::vector<std::string>{"eaabc", "eaabd", "eaabe", "eaabf", "eaabg"}));
  EXPECT_EQ(form.state().WindowTop[0], 28);
  EXPECT_EQ(form.ScrollBar1.Position(), 28);
  EXPECT_EQ(form.state().CurrentIndex, 1);
  EXPECT_EQ(form.ListBox2.Items(), std::vector<std::string>{"e1"});
  // The focus would have gone back to the search box after the list fill.
  EXPECT_EQ(form.focus.focused(), &form.ScrollBar1);
}

TEST(HandlerErrors, AFailedSearchKeepsTheTypedTextAndTheCurrentEntry) {
  FormInFolder f(40, 30);
  MainForm& form = f.Start();
  RunReplayCommand(f.view(), "key End");
  std::filesystem::remove(f.dir().File("e_g.lib"));
  RunReplayCommand(f.view(), "type x");
  EXPECT_EQ(f.host.errors, std::vector<std::string>{"File not found."});
  EXPECT_EQ(form.Edit1.Text(), "x");
  EXPECT_EQ(form.state().CurrentIndex, 39);
  EXPECT_EQ(form.ListBox1.ItemIndex(), 11);
}

TEST(HandlerErrors, AnAbortIsDroppedSilently) {
  FormInFolder f(40, 30);
  MainForm& form = f.Start();
  EXPECT_FALSE(form.RunEvent([] { throw EAbort(); }));
  EXPECT_FALSE(form.RunEvent([] { throw std::runtime_error("Disk full"); }));
  EXPECT_EQ(f.host.errors, std::vector<std::string>{"Disk full."});
}

}  // namespace
}  // namespace zelvora
