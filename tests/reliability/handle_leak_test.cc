// 10,000 failing requests leave the process with as many open files as before: every failure
// path of the reader, the search and the window closes what it opened.
#include <gtest/gtest.h>

#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "file_changes.h"
#include "open_handles.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"
#include "window_session.h"

namespace zelvora {
namespace {

constexpr int kFailingRequests = 10000;

TEST(HandleLeakTest, TenThousandFailingReaderRequestsLeaveNoHandleOpen) {
  testing::TempDir dir;
  DictionaryWriter::Write(dir.File("e_g.lib"), testing::GeneratedEntries(200));
  DictionaryWriter::Write(dir.File("g_e.lib"), testing::GeneratedEntries(200));
  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, dir.File("e_g.lib"));
  reader.SetFileName(kGermanEnglish, dir.File("g_e.lib"));
  reader.ReadWordCounts();
  // One file goes away, the other is cut short: opens fail, and so do reads after the open.
  testing::FileChanges()[1].apply(dir.File("e_g.lib"));
  testing::FileChanges()[0].apply(dir.File("g_e.lib"));

  const int before = testing::OpenHandleCount();
  int failures = 0;
  for (int i = 0; i < kFailingRequests; ++i) {
    const int direction = i % 2;
    try {
      switch (i / 2 % 3) {
        case 0:
          reader.ReadHeadwordWindow(direction, 188, [](auto) {});
          break;
        case 1:
          reader.ReadEntryLines(direction, 150, [](auto) {});
          break;
        default:
          FindHeadword(reader, "wzzzz", direction);
      }
    } catch (const EInOutError&) {
      ++failures;
    }
  }
  EXPECT_EQ(failures, kFailingRequests);
  EXPECT_EQ(testing::OpenHandleCount(), before);
}

TEST(HandleLeakTest, TenThousandFailingWindowActionsLeaveNoHandleOpen) {
  testing::TempDir dir;
  DictionaryWriter::Write(dir.File("e_g.lib"), testing::GeneratedEntries(200));
  DictionaryWriter::Write(dir.File("g_e.lib"), testing::GeneratedEntries(200));
  testing::WindowSession session(dir.path());
  ASSERT_EQ(session.TakeErrors(), std::vector<std::string>{});
  ASSERT_EQ(session.Act("tab 0"), std::vector<std::string>{});
  testing::FileChanges()[0].apply(dir.File("e_g.lib"));  // the shorter file

  const int before = testing::OpenHandleCount();
  // Each of these reads the file and so shows at least one error.
  const char* actions[] = {"key End", "type w", "key Home", "scroll page-down"};
  int errors = 0;
  for (int i = 0; i < kFailingRequests; ++i) {
    errors += static_cast<int>(session.Act(actions[i % 4]).size());
  }
  EXPECT_GE(errors, kFailingRequests * 3 / 4);
  EXPECT_EQ(testing::OpenHandleCount(), before);
}

}  // namespace
}  // namespace zelvora
