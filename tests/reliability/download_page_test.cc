// The download page in a temporary folder that others can write to: whatever another user (or
// a program) planted there beforehand, the page is written only inside this user's own
// folder, and no link at its path is followed.
#include "shell/download_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "dictionary/io_error.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's span (unset with nullptr).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Writes the page the way the About box does: folder, then the page in it.
std::string WritePage() {
  const platform::NativePath path = DownloadPagePath();
  WriteDownloadPage(path);
  return path.native();
}

std::string PrivateName() {
  return "zelvora-" + std::to_string(::getuid());
}

class DownloadPageHostileTest : public ::testing::Test {
 protected:
  DownloadPageHostileTest()
      : runtime_("XDG_RUNTIME_DIR", nullptr), tmp_("TMPDIR", shared_.path().c_str()) {
    fs::permissions(shared_.path(), fs::perms::all | fs::perms::sticky_bit);
    testing::WriteBytes(victim_.File("victim"), "precious");
  }

  // Nothing was written outside the user's own folder: the victim is untouched and the shared
  // folder holds only what was planted.
  void ExpectNothingWrittenOutside(std::size_t planted) {
    EXPECT_EQ(testing::ReadBytes(victim_.File("victim")), "precious");
    EXPECT_EQ(std::distance(fs::directory_iterator(victim_.path()), {}), 1);
    std::size_t entries = 0;
    for (const auto& e : fs::directory_iterator(shared_.path())) {
      ++entries;
      EXPECT_NE(e.path().filename(), kDownloadPageName) << "page written into the shared folder";
    }
    EXPECT_LE(entries, planted);
  }

  testing::TempDir shared_;  // stands for /tmp
  testing::TempDir victim_;  // a folder of files an attacker would like overwritten
  ScopedVariable runtime_;
  ScopedVariable tmp_;
};

TEST_F(DownloadPageHostileTest, WithNothingPlantedThePageGoesIntoAPrivateFolder) {
  const std::string path = WritePage();
  EXPECT_EQ(path, shared_.File(PrivateName()) + "/homepage.htm");
  struct stat st {};
  ASSERT_EQ(::lstat(shared_.File(PrivateName()).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
  ExpectNothingWrittenOutside(1);
}

TEST_F(DownloadPageHostileTest, LinksPlantedAtThePagesPathAreNotFollowed) {
  WritePage();  // the private folder exists now; a link goes in where the page goes
  const std::string page = shared_.File(PrivateName()) + "/homepage.htm";
  const struct {
    const char* what;
    std::string target;
  } links[] = {
      {"a link to an existing file", victim_.File("victim")},
      {"a dangling link", victim_.File("new-file")},
      {"a link to a folder", victim_.path()},
  };
  for (const auto& link : links) {
    SCOPED_TRACE(link.what);
    fs::remove(page);
    fs::create_symlink(link.target, page);
    try {
      WriteDownloadPage(page);
      ADD_FAILURE() << "the page was written through the link";
    } catch (const EInOutError& e) {
      EXPECT_TRUE(e.code() == kInvalidFilename || e.code() == kAccessDenied) << e.what();
    }
    EXPECT_TRUE(fs::is_symlink(page));
    ExpectNothingWrittenOutside(1);
  }
}

TEST_F(DownloadPageHostileTest, AFolderPlantedUnderTheUsersNameIsRefused) {
  const std::string planted = shared_.File(PrivateName());
  const struct {
    const char* what;
    void (*plant)(const std::string& at, const std::string& victim);
    bool needs_root;
  } plants[] = {
      {"a link to the victim's folder",
       [](const std::string& at, const std::string& victim) { fs::create_symlink(victim, at); },
       false},
      {"a folder others may write",
       [](const std::string& at, const std::string&) {
         fs::create_directory(at);
         fs::permissions(at, fs::perms::all);
       },
       false},
      {"another user's private folder",
       [](const std::string& at, const std::string&) {
         fs::create_directory(at);
         fs::permissions(at, fs::perms::owner_all);
         (void)::chown(at.c_str(), 65534, 65534);
       },
       true},
      {"a file", [](const std::string& at, const std::string&) { testing::WriteBytes(at, ""); },
       false},
  };
  for (const auto& p : plants) {
    SCOPED_TRACE(p.what);
    if (p.needs_root && ::geteuid() != 0) continue;  // only root can give a folder away
    fs::remove_all(planted);
    p.plant(planted, victim_.path());
    EXPECT_THROW(WritePage(), EInOutError);
    ExpectNothingWrittenOutside(1);
    if (fs::is_directory(planted) && !fs::is_symlink(planted)) {
      EXPECT_FALSE(fs::exists(planted + "/homepage.htm"));
    }
  }
}

}  // namespace
}  // namespace zelvora
