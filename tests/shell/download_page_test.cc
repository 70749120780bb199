/*
 * Checks the download page from its fixed lines to the file on disk and the folder it goes to. The
 * content tests read the page back or look at DownloadPageLines directly. The failure tests put
 * obstacles in the page's place and compare the message of the EInOutError raised. The folder
 * tests steer DownloadPageFolder through environment variables, with separate expectations for
 * Windows and for POSIX systems. Work happens in temporary folders, and the tests that need links,
 * user ids or process limits are built for POSIX only.
 */
#include "shell/download_page.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/io_error.h"
#include "platform/file.h"
#include "platform/path.h"
#include "support/foreign_folder.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using zelvora::testing::ReadBytes;
using zelvora::testing::ScopedEnv;
namespace fs = std::filesystem;
using zelvora::testing::TempDir;

fs::path PathOf(const TempDir& dir) {
  return dir.path();
}

// Splits at CR LF pairs and drops the pairs. "a\r\nb\r\n" and "a\r\nb" both give {"a", "b"}, so a
// caller who cares about the last line end must check it separately. A lone CR or LF stays inside
// its line, and empty input gives no lines.
std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));  // a last line without CR LF
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    // Steps over both characters of the pair; if that reaches the end of the input, the loop stops
    // without adding an empty last line.
    start = end + 2;
  }
  return lines;
}

TEST(DownloadPageTest, WritesTheTwentyTwoLinesWithCrLf) {
  TempDir dir;
  const fs::path page = PathOf(dir) / "homepage.htm";
  WriteDownloadPage(page.string());
  const std::string bytes = ReadBytes(page.string());

  // SplitCrLf accepts a last line without its line end, so this check comes first; only then do 22
  // lines mean 22 complete ones.
  ASSERT_TRUE(bytes.ends_with("</html>\r\n"));
  const std::vector<std::string> lines = SplitCrLf(bytes);
  ASSERT_EQ(lines.size(), 22u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos);
    for (unsigned char c : lines[i]) EXPECT_LT(c, 0x80) << "plain 8-bit text";
  }
  // No stray line end: every CR is followed by LF and every LF preceded by CR.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 22);
  // Together with the 22 split lines, which contain neither character, equal counts of 22 leave no
  // room for a stray one.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);
}

TEST(DownloadPageTest, FixedLinesAndThePageConstantsInTheirPlaces) {
  // The tables below number the lines from 1, as a reader of the page would, while the array
  // starts at 0; hence the `- 1` at each access.
  const auto& lines = DownloadPageLines();
  const struct {
    int line;
    const char* exact;
  } fixed[] = {
      {1, "<html>"},
      {2, ""},
      {3, "<head>"},
      {5, "</head>"},
      {6, ""},
      {7, "<body link=\"#0000FF\" vlink=\"#800080\">"},
      {9, "<hr size=3 width=80%>"},
      {12, "<hr size=3 width=80%>"},
      {13, "<FONT SIZE=+2>"},
      {15, "</FONT>"},
      {16, "<hr size=1>"},
      {20, "</body>"},
      {21, ""},
      {22, "</html>"},
  };
  for (const auto& f : fixed) {
    SCOPED_TRACE("line " + std::to_string(f.line));
    EXPECT_EQ(lines[f.line - 1], f.exact);
  }

  const struct {
    int line;
    const char* starts;
    const char* contains;
    const char* ends;
  } shaped[] = {
      {4, "<title>Download programs of ", "Zelvora", "</title>"},
      {8, "<h1 align=center>", "Zelvora, ", "</h1>"},
      {10, "<p align=center><a href=\"https://www.example.org/",
       "\"><font size=5><strong>Download latest shareware programs ...</strong></font></a></p>",
       "</a></p>"},
      {11, "<h2 align=center><a href=\"mailto:",
       "\"><strong>Contact us per e-mail ...</strong></a></h2>", "</a></h2>"},
      {14, "<p align=center><a href=\"", "\"><Marquee width=80%>", ". </MARQUEE></a>"},
      {17, "<p align=left>The <a href=\"", "\">Web-Counter</a> says there have been <img src=\"",
       "\" alt=\"0000\" align=bottom hspace=10> visitors to this page since May 5, 1996.</p>"},
      {18, "<p><font size=2><i>", "1996 by </i></font><a href=\"mailto:",
       "<font size=2><i>, Example City, </i></font><a href=\"https://www.example.org/zelvora/"
       "country.htm\">"},
      {19, "<font size=2><i>", ".</i></font></a></p>", "</i></font></a></p>"},
  };
  for (const auto& s : shaped) {
    SCOPED_TRACE("line " + std::to_string(s.line));
    const std::string_view line = lines[s.line - 1];
    EXPECT_TRUE(line.starts_with(s.starts)) << line;
    EXPECT_NE(line.find(s.contains), std::string_view::npos) << line;
    EXPECT_TRUE(line.ends_with(s.ends)) << line;
  }
  // Line 14 opens a paragraph that no line closes.
  EXPECT_EQ(lines[13].find("</p>"), std::string_view::npos);
  // The footer's mail link and the heading's contact address are the same one.
  const std::string_view contact = lines[10];
  // Keeps the text from "mailto:" up to the quote that closes the attribute, so the comparison
  // covers the scheme and the address. If "mailto:" were missing, substr would throw and fail the
  // test.
  const auto mail = contact.substr(contact.find("mailto:"));
  const auto address = mail.substr(0, mail.find('"'));
  EXPECT_NE(lines[17].find(address), std::string_view::npos);
  // Every address lies on a domain reserved for examples.
  for (std::string_view line : lines) {
    // Visits each "://" in the line, as one line may hold several links. The search goes on 3
    // characters later, past the separator just handled.
    for (auto pos = line.find("://"); pos != std::string_view::npos;
         pos = line.find("://", pos + 3)) {
      // The host runs from behind "://" to the next slash. With "://" at 20 and the slash at 38 it
      // starts at 23 and is 38 - 20 - 3 = 15 characters long. Without a slash the length becomes
      // huge and substr stops at the end of the line.
      const auto host = line.substr(pos + 3, line.find('/', pos + 3) - pos - 3);
      SCOPED_TRACE(std::string(host));
      EXPECT_TRUE(host.ends_with("example.org") || host.ends_with("example.com") ||
                  host.ends_with("example.net"));
    }
  }
}

TEST(DownloadPageTest, ReplacesAnExistingLongerPage) {
  TempDir dir;
  const fs::path page = PathOf(dir) / "homepage.htm";
  // The old content is far longer than the page, so a write that did not shorten the file would
  // leave a tail of x's.
  std::ofstream(page) << std::string(20000, 'x');
  WriteDownloadPage(page.string());
  // The second call replaces a page that the function wrote itself.
  WriteDownloadPage(page.string());
  const std::string bytes = ReadBytes(page.string());
  EXPECT_EQ(SplitCrLf(bytes).size(), 22u);
  // Looks for eleven x's in a row, a run that the page's own text does not contain but a leftover
  // tail would.
  EXPECT_EQ(bytes.find('x' + std::string(10, 'x')), std::string::npos);
}

#ifndef _WIN32  // making a symbolic link needs a privilege on Windows
TEST(DownloadPageTest, DoesNotFollowASymbolicLinkPlantedAtThePagesName) {
  TempDir dir;
  const fs::path victim = PathOf(dir) / "victim.txt";
  std::ofstream(victim) << "precious";
  const fs::path page = PathOf(dir) / "homepage.htm";
  // The link's target exists and is writable, so a plain open for writing would succeed and
  // overwrite it.
  fs::create_symlink(victim, page);
  try {
    WriteDownloadPage(page.string());
    FAIL() << "the link was followed";
  } catch (const EInOutError& e) {
    // The exception's text has no full stop; the error box in the About form's test shows the same
    // message with one.
    EXPECT_STREQ(e.what(), "Invalid filename");
  }
  // The message alone would not show whether the target had been emptied before the error was
  // raised.
  EXPECT_EQ(ReadBytes(victim.string()), "precious");
}
#endif

TEST(DownloadPageTest, FailuresRaiseTheFileLayersMessages) {
  TempDir dir;
  const fs::path read_only = PathOf(dir) / "read-only.htm";
  std::ofstream(read_only) << "old";
  fs::permissions(read_only, fs::perms::owner_read);
#ifdef _WIN32
  const bool root = true;  // Wine run by root ignores the read-only attribute
#else
  // Root passes the permission check, so the read-only case cannot fail for it. A null message
  // marks that case as skipped.
  const bool root = ::geteuid() == 0;
#endif
  struct Case {
    std::string path;
    const char* message;
  };
  std::vector<Case> cases = {
      {(PathOf(dir) / "no-such-folder" / "homepage.htm").string(), "Invalid filename"},
      {dir.path(), "File access denied"},  // a folder in the page's place
      {read_only.string(), root ? nullptr : "File access denied"},
  };
#ifdef _WIN32
  // Windows forms: a page that a reader holds open (its share mode denies writers) and a name
  // the system refuses keep the system's codes.
  const std::string held = (PathOf(dir) / "held.htm").string();
  // The unnamed stream closes at the end of this statement, so it is not the one holding the file
  // when the reader opens it.
  std::ofstream(held) << "old";
  // Declared outside the loop so that it keeps the file open until the test ends, while the loop
  // tries to write to it.
  platform::File reader;
  std::int64_t size = 0;
  ASSERT_EQ(reader.OpenForReading(held, size), 0);
  cases.push_back({held, "I/O error 32"});
  cases.push_back({(PathOf(dir) / "bad?name.htm").string(), "I/O error 123"});
#endif
  for (const auto& c : cases) {
    if (c.message == nullptr) continue;  // root may write anything
    SCOPED_TRACE(c.path);
    try {
      WriteDownloadPage(c.path);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // The refused write must not have emptied the file first.
  if (!root) {
    EXPECT_EQ(ReadBytes(read_only.string()), "old");
  }
}

#ifndef _WIN32
TEST(DownloadPageTest, APartlyWrittenPageStaysWhenTheDiskRefusesMore) {
  // A file size limit makes the write fail part-way, as a full disk would. The limit applies to
  // the whole process, so the write runs in a child.
  TempDir dir;
  const fs::path page = PathOf(dir) / "homepage.htm";
  int to_parent[2];
  // The child's assertions would not reach the parent's test result, so the child sends the
  // message it caught through this pipe.
  ASSERT_EQ(::pipe(to_parent), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child ends with _exit, which skips destructors. A normal return would run TempDir's
  // destructor and the rest of the test program a second time, in the child.
  if (child == 0) {
    ::close(to_parent[0]);
    // By default this signal ends the process when the limit is passed. Ignored, it lets the write
    // fail with EFBIG instead, which the file layer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit are 100 bytes, less than the page needs.
    rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Sent unchanged if the write succeeds, so the parent sees a readable mismatch rather than an
    // empty pipe.
    std::string message = "no error";
    try {
      WriteDownloadPage(page.string());
    } catch (const EInOutError& e) {
      message = e.what();
    }
    (void)!::write(to_parent[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(to_parent[1]);
  char buffer[64] = {};
  // Waits until the child writes or ends. The parent has closed its own writing end, so a child
  // that dies silently gives 0 here instead of blocking forever. The byte left unread keeps the
  // zeroed buffer terminated.
  const ssize_t got = ::read(to_parent[0], buffer, sizeof buffer - 1);
  ::close(to_parent[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_GT(got, 0);
  EXPECT_STREQ(buffer, ("I/O error " + std::to_string(EFBIG)).c_str());
  const std::string bytes = ReadBytes(page.string());
  EXPECT_EQ(bytes.size(), 100u);
  std::string expected;
  for (std::string_view line : DownloadPageLines()) expected += std::string(line) + "\r\n";
  // The 100 bytes that fitted are the true beginning of the page: the failed write neither removes
  // the file nor restores anything.
  EXPECT_EQ(bytes, expected.substr(0, 100));
}

#endif

// A temporary folder whose name the program's text cannot spell ("Ваня 日本", as under a
// profile folder in Cyrillic or CJK letters): the page goes there, its path in the system's form.
TEST(DownloadPageFolderTest, WritesThePageIntoAFolderOutsideWindows1252) {
  TempDir dir;
  const platform::NativePath foreign = testing::MakeForeignFolder(dir.path());
  const testing::ScopedPageFolder page_folder(foreign);
  // The folder is returned with its separator at the end, while the foreign path has none, so one
  // is added before comparing.
  const platform::NativePath expected_folder =
      foreign.WithSuffix(std::string(1, platform::kPathSeparator));
  EXPECT_EQ(DownloadPageFolder().native(), expected_folder.native());
  const platform::NativePath page = DownloadPagePath();
  EXPECT_EQ(page.native(), foreign.Join("homepage.htm").native());
  WriteDownloadPage(page);
  // Opened through the native path because the folder's name has no faithful form as program text,
  // which the string-based ReadBytes would need.
  std::ifstream in(fs::path(page.native()), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(SplitCrLf(bytes).size(), 22u);
  EXPECT_TRUE(bytes.ends_with("</html>\r\n"));
}

#ifdef _WIN32
TEST(DownloadPageFolderTest, IsTheUsersTemporaryFolder) {
  const std::string folder = DownloadPageFolder().Text();
  SCOPED_TRACE(folder);
  // Guards the substr and back calls below. The shortest accepted form is a drive, ":\", and at
  // least one more character.
  ASSERT_GE(folder.size(), 4u);
  EXPECT_EQ(folder.substr(1, 2), ":\\");
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(DownloadPagePath().Text(), folder + "homepage.htm");
}
#else
TEST(DownloadPageFolderTest, UsesTheRuntimeFolderWhenSet) {
  // The folder is not created here; the test checks only how the name is formed, with the
  // separator added.
  ScopedEnv runtime("XDG_RUNTIME_DIR", "/run/user/4242");
  EXPECT_EQ(DownloadPageFolder().Text(), "/run/user/4242/");
}

TEST(DownloadPageFolderTest, OtherwiseMakesAPrivateFolderInTheTemporaryFolder) {
  TempDir dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
  ScopedEnv tmp("TMPDIR", dir.path().c_str());
  // The user id keeps the folders of different users apart in a shared temporary folder: user 1000
  // gets "zelvora-1000/".
  const std::string expected =
      (PathOf(dir) / ("zelvora-" + std::to_string(::getuid()))).string() + "/";
  EXPECT_EQ(DownloadPageFolder().Text(), expected);
  struct stat st {};
  ASSERT_EQ(::lstat(expected.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask drops the file type bits and leaves the permissions, which must be the owner's alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(DownloadPageFolder().Text(), expected) << "an existing private folder is reused";
}

TEST(DownloadPageFolderTest, RefusesAPlantedFolderOrLink) {
  // Must match the name DownloadPageFolder forms itself; otherwise the planted object would not be
  // in its way and the call would succeed.
  const std::string name = "zelvora-" + std::to_string(::getuid());
  const struct {
    const char* what;
    std::function<void(const fs::path& dir)> plant;
  } cases[] = {
      {"a folder open to others",
       [&](const fs::path& d) {
         fs::create_directory(d / name);
         // Set explicitly because create_directory is subject to the umask, which usually takes
         // write permission from others.
         fs::permissions(d / name, fs::perms::all);
       }},
      {"a link to another folder",
       [&](const fs::path& d) {
         fs::create_directory(d / "elsewhere");
         // The link's target is itself private, so a check that followed the link would find
         // nothing wrong; the refusal has to come from the link.
         fs::permissions(d / "elsewhere", fs::perms::owner_all);
         fs::create_directory_symlink(d / "elsewhere", d / name);
       }},
      {"a plain file", [&](const fs::path& d) { std::ofstream(d / name) << "x"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets an empty temporary folder, since all three plant their object under the same
    // name.
    TempDir dir;
    c.plant(PathOf(dir));
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv tmp("TMPDIR", dir.path().c_str());
    try {
      DownloadPageFolder();
      ADD_FAILURE() << "accepted";
    } catch (const EInOutError& e) {
      EXPECT_STREQ(e.what(), "File access denied");
    }
  }
}
#endif

}  // namespace
}  // namespace zelvora
