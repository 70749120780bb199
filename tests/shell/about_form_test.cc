/*
 * Exercises the About form against a recording host, so that opened pages and shown errors can be
 * compared as plain values. The fixture points the page folder variable at a temporary folder and
 * gives the form a callback that reads the word counts. Each test then activates the form or
 * clicks its button, and checks the captions, the page's bytes or the journal.
 */
#include "shell/about_form.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "platform/path.h"
#include "recording_application.h"
#include "shell/download_page.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::Journal;
using testing::ReadBytes;
using testing::RecordingAboutBox;
using testing::ScopedEnv;
using testing::TempDir;

// The variable that names the download page's folder: the per-user temporary folder on
// Windows follows TMP.
#ifdef _WIN32
constexpr const char* kPageFolderVariable = "TMP";
#else
constexpr const char* kPageFolderVariable = "XDG_RUNTIME_DIR";
#endif

class AboutFormTest : public ::testing::Test {
 protected:
  // The host and the form refer to each other: form_ takes host_ in its initializer, and the
  // pointer back is set here, once both exist.
  AboutFormTest() { host_.form = &form_; }

  // The order of these members matters: runtime_env_ reads runtime_'s path, and form_ needs host_,
  // which needs journal_.
  TempDir runtime_;
  ScopedEnv runtime_env_{kPageFolderVariable, runtime_.path().c_str()};
  std::array<std::int32_t, 2> counts_{0, 0};
  Journal journal_;
  RecordingAboutBox host_{journal_};
  AboutForm form_{host_, [this](int direction) { return counts_.at(direction); }};
};

TEST_F(AboutFormTest, EveryActivationWritesTheCountsAsTheyAreThen) {
  EXPECT_EQ(form_.N_EG.Caption(), "") << "empty until the first showing";
  // The last case writes the smallest 32-bit value as -2147483647 - 1, because 2147483648 does not
  // fit an int before the minus is applied.
  const struct {
    std::array<std::int32_t, 2> counts;
    const char* english_german;
    const char* german_english;
  } cases[] = {
      {{123456, 0}, "123456 words", "0 words"},
      {{-5, 2147483647}, "-5 words", "2147483647 words"},
      {{1, -2147483647 - 1}, "1 words", "-2147483648 words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english_german);
    counts_ = c.counts;
    form_.FormActivate();
    EXPECT_EQ(form_.N_EG.Caption(), c.english_german);
    EXPECT_EQ(form_.N_GE.Caption(), c.german_english);
  }
}

TEST_F(AboutFormTest, DownloadWritesThePageAndOpensItByNameInItsFolderEveryTime) {
  const std::string folder = platform::JoinPath(runtime_.path(), "");
  std::string expected;
  for (std::string_view line : DownloadPageLines()) expected += std::string(line) + "\r\n";
  EXPECT_TRUE(form_.RunEvent([&] { form_.Button1Click(); }));
  EXPECT_EQ(ReadBytes(folder + "homepage.htm"), expected);
  // Without this removal the page of the first click would satisfy the second comparison.
  std::filesystem::remove(folder + "homepage.htm");
  EXPECT_TRUE(form_.RunEvent([&] { form_.Button1Click(); }));
  EXPECT_EQ(ReadBytes(folder + "homepage.htm"), expected) << "written again";
  EXPECT_EQ(host_.opened,
            (std::vector<std::string>{folder + "homepage.htm", folder + "homepage.htm"}));
  EXPECT_TRUE(journal_.empty()) << "no error box";
}

TEST_F(AboutFormTest, AFailedWriteIsShownAndThePageIsNotOpened) {
  // Overrides the fixture's variable for this test with a folder that was not created, so the
  // write has no place to go.
  const ScopedEnv gone(kPageFolderVariable, (runtime_.path() + "/gone").c_str());
  EXPECT_FALSE(form_.RunEvent([&] { form_.Button1Click(); }));
  EXPECT_EQ(journal_, Journal{"error Invalid filename."});
  EXPECT_TRUE(host_.opened.empty());
}

}  // namespace
}  // namespace zelvora
