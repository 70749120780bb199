// A write that the disk refuses leaves the old file intact and reports the error: a real full
// file system (a small tmpfs, where the test may mount one) gives "Disk full"; a file size
// limit, which needs no privileges, gives the system's write error.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "browser/settings/profile_file.h"
#include "browser/settings/settings.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/io_error.h"
#include "shell/download_page.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

namespace fs = std::filesystem;

// A tmpfs of `bytes` mounted on a fresh folder for the test's span; mounted() is false where
// the process may not mount.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes) : folder_(dir_.File("disk")) {
    fs::create_directory(folder_);
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  std::string File(const std::string& name) const { return folder_ + "/" + name; }
  std::size_t Files() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

 private:
  testing::TempDir dir_;
  std::string folder_;
  bool mounted_ = false;
};

void FillToTheLastByte(const SmallDisk& disk) {
  std::string block(4096, 'x');
  FILE* filler = std::fopen(disk.File("filler").c_str(), "wb");
  ASSERT_NE(filler, nullptr);
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
  }
  std::fclose(filler);
}

TEST(FullDiskTest, DictionaryWriteOnAFullDiskKeepsTheOldFileAndSaysDiskFull) {
  SmallDisk disk(256 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a tmpfs here";
  const std::string target = disk.File("g_e.lib");
  DictionaryWriter::Write(target, testing::GeneratedEntries(3000));
  const std::string old_bytes = testing::ReadBytes(target);
  ASSERT_GT(old_bytes.size(), 40000u);

  EXPECT_IO_ERROR(DictionaryWriter::Write(target, testing::GeneratedEntries(20000)), kDiskFull,
                  "Disk full");
  EXPECT_EQ(testing::ReadBytes(target), old_bytes);
  EXPECT_EQ(disk.Files(), 1u) << "the refused write's temporary file stayed";
  // The space is given back: a write that fits goes through afterwards.
  DictionaryWriter::Write(target, testing::GeneratedEntries(2000));
  EXPECT_NE(testing::ReadBytes(target), old_bytes);
}

TEST(FullDiskTest, SettingsWriteOnAFullDiskKeepsTheOldFileAndNamesIt) {
  SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a tmpfs here";
  const std::string path = disk.File("zelvora.ini");
  const std::string old_text = "[Zelvora]\nLeft=1\nTop=2\nDirection=German-English\n; note\n";
  testing::WriteBytes(path, old_text);
  FillToTheLastByte(disk);
  try {
    SettingsFile(path).WriteSettings(500, 600, kEnglishGerman);
    ADD_FAILURE() << "the write on a full disk went through";
  } catch (const EIniFileError& e) {
    EXPECT_STREQ(e.what(), "Unable to write to zelvora.ini");
  }
  EXPECT_EQ(testing::ReadBytes(path), old_text);
  EXPECT_EQ(disk.Files(), 2u);
  const Settings kept = SettingsFile(path).ReadSettings();
  EXPECT_EQ(kept.left, 1);
  EXPECT_EQ(kept.direction, "German-English");
}

// Runs `write` in a child limited to files of `limit` bytes and returns the message of the
// EInOutError it raised ("" when it raised none).
std::string MessageUnderFileSizeLimit(rlim_t limit, const std::function<void()>& write) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_ends[0]);
    ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending the process
    const rlimit rl{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &rl);
    std::string message;
    try {
      write();
    } catch (const EInOutError& e) {
      message = e.what();
    }
    (void)::write(pipe_ends[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  std::string message;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0) message.append(buffer, n);
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return message;
}

TEST(FullDiskTest, DictionaryWriteOverTheFileSizeLimitKeepsTheOldFileAndReportsTheError) {
  testing::TempDir dir;
  const std::string target = dir.File("e_g.lib");
  DictionaryWriter::Write(target, testing::GeneratedEntries(500));
  const std::string old_bytes = testing::ReadBytes(target);

  const std::string message = MessageUnderFileSizeLimit(
      64 * 1024, [&] { DictionaryWriter::Write(target, testing::GeneratedEntries(20000)); });
  EXPECT_EQ(message, "I/O error " + std::to_string(EFBIG));
  EXPECT_EQ(testing::ReadBytes(target), old_bytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

// The download page's messages keep no code of their own for a full disk: it gives "I/O error
// N" with the system's code. (The reader's and the settings' mapping keep "Disk full"; the
// file size limit's EFBIG is covered by the shell's tests.)
TEST(FullDiskTest, DownloadPageWriteOnAFullDiskGivesTheSystemsCode) {
  SmallDisk disk(16 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a tmpfs here";
  FillToTheLastByte(disk);
  try {
    WriteDownloadPage(disk.File("homepage.htm"));
    ADD_FAILURE() << "the page was written on a full disk";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.code(), ENOSPC);
    EXPECT_STREQ(e.what(), ("I/O error " + std::to_string(ENOSPC)).c_str());
  }
}

}  // namespace
}  // namespace zelvora
