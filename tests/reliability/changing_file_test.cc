// Dictionary files that change under the running program: replaced by a shorter file, deleted
// or made unreadable between two actions. Each action then reports its error and the program
// goes on; once the file is back, the same actions work again.
#include <gtest/gtest.h>

#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "file_changes.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"
#include "window_session.h"

namespace zelvora {
namespace {

using testing::FileChanges;
using testing::GeneratedHeadword;
using testing::PutBack;

constexpr int kEntries = 100;

class ChangingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DictionaryWriter::Write(dir_.File("e_g.lib"), testing::GeneratedEntries(kEntries));
    DictionaryWriter::Write(dir_.File("g_e.lib"), testing::GeneratedEntries(kEntries));
    original_ = testing::ReadBytes(dir_.File("e_g.lib"));
  }

  testing::TempDir dir_;
  std::string original_;
};

TEST_F(ChangingFileTest, ReaderReportsEachChangeAndRecoversWhenTheFileIsBack) {
  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, dir_.File("e_g.lib"));
  reader.SetFileName(kGermanEnglish, dir_.File("g_e.lib"));
  reader.ReadWordCounts();
  for (const auto& change : FileChanges()) {
    SCOPED_TRACE(change.what);
    change.apply(dir_.File("e_g.lib"));
    // Requests that reach past the first 40 bytes, as the short file must fail them too.
    EXPECT_IO_ERROR(reader.ReadHeadwordWindow(kEnglishGerman, kEntries - 12, [](auto) {}),
                    change.code, change.message.substr(0, change.message.size() - 1).c_str());
    EXPECT_IO_ERROR(reader.ReadEntryLines(kEnglishGerman, kEntries - 1, [](auto) {}), change.code,
                    change.message.substr(0, change.message.size() - 1).c_str());
    EXPECT_IO_ERROR(FindHeadword(reader, GeneratedHeadword(70), kEnglishGerman), change.code,
                    change.message.substr(0, change.message.size() - 1).c_str());
    // The other direction's file is untouched and keeps working meanwhile.
    EXPECT_EQ(FindHeadword(reader, GeneratedHeadword(70), kGermanEnglish), 70);

    PutBack(dir_.File("e_g.lib"), original_);
    const auto rows = testing::Collect(
        [&](const auto& sink) { reader.ReadHeadwordWindow(kEnglishGerman, kEntries - 12, sink); });
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front(), GeneratedHeadword(kEntries - 12));
    EXPECT_EQ(rows.back(), GeneratedHeadword(kEntries - 1));
    EXPECT_EQ(testing::Collect([&](const auto& sink) {
                reader.ReadEntryLines(kEnglishGerman, kEntries - 1, sink);
              }),
              std::vector<std::string>{"t" + std::to_string(kEntries - 1)});
    EXPECT_EQ(FindHeadword(reader, GeneratedHeadword(70), kEnglishGerman), 70);
  }
}

TEST_F(ChangingFileTest, WindowShowsOneErrorPerActionGoesOnAndRecovers) {
  testing::WindowSession session(dir_.path());
  ASSERT_EQ(session.TakeErrors(), std::vector<std::string>{});
  MainForm& form = session.form();
  ASSERT_EQ(form.state().WordCount[kEnglishGerman], kEntries);
  ASSERT_EQ(session.Act("tab 0"), std::vector<std::string>{});  // the file that will change

  for (const auto& change : FileChanges()) {
    SCOPED_TRACE(change.what);
    change.apply(dir_.File("e_g.lib"));
    // Each of these reads the file; a typed character searches once per keystroke.
    for (const char* action : {"key End", "key Home", "type w", "key End", "type xy"}) {
      SCOPED_TRACE(action);
      const auto errors = session.Act(action);
      EXPECT_FALSE(errors.empty());
      for (const auto& e : errors) EXPECT_EQ(e, change.message);
    }
    // The other direction keeps working while this file is away, and back again.
    EXPECT_EQ(session.Act("tab 1"), std::vector<std::string>{});
    EXPECT_EQ(form.ListBox1.Items().size(), 12u);
    EXPECT_EQ(session.Act("tab 0"), std::vector<std::string>{change.message});

    // The failed change of direction left the tab strip on the other tab; choosing this one
    // again fills the list afresh, as any reading action does once the file is back.
    PutBack(dir_.File("e_g.lib"), original_);
    EXPECT_EQ(session.Act("tab 1"), std::vector<std::string>{});
    EXPECT_EQ(session.Act("tab 0"), std::vector<std::string>{});
    ASSERT_EQ(form.ListBox1.Items().size(), 12u);
    EXPECT_EQ(form.ListBox1.Items().front(), GeneratedHeadword(0));
    EXPECT_EQ(session.Act("key End"), std::vector<std::string>{});
    ASSERT_EQ(form.ListBox1.Items().size(), 12u);
    EXPECT_EQ(form.ListBox1.Items().back(), GeneratedHeadword(kEntries - 1));
    EXPECT_EQ(form.ListBox2.Items(), std::vector<std::string>{"t" + std::to_string(kEntries - 1)});
    EXPECT_EQ(session.Act("type " + GeneratedHeadword(30)), std::vector<std::string>{});
    EXPECT_EQ(form.state().CurrentIndex, 30);
    EXPECT_EQ(form.ListBox2.Items(), std::vector<std::string>{"t30"});
  }
}

}  // namespace
}  // namespace zelvora
