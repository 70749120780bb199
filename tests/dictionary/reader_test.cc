// The reader against files written by the real writer: counts, list positions, entries, and
// the I/O errors of the file layer.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <filesystem>

#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "platform/file.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::GeneratedEntries;
using testing::GeneratedHeadword;
using testing::TempDir;

// The rows are local, so they are lost if the read throws. A test that wants the rows delivered
// before an error has to collect them in a vector of its own.
std::vector<std::string> Window(DictionaryReader& reader, int direction, std::int32_t top) {
  std::vector<std::string> rows;
  reader.ReadHeadwordWindow(direction, top, [&](std::string_view h) { rows.emplace_back(h); });
  return rows;
}

std::vector<std::string> Lines(DictionaryReader& reader, int direction, std::int32_t index) {
  std::vector<std::string> lines;
  reader.ReadEntryLines(direction, index, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

#ifndef _WIN32
// The listing itself holds a descriptor, which is counted too. That adds the same amount to each
// call, so results are good for comparing with each other and not as an exact number.
int OpenFileCount() {
  int n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}
#endif

#ifdef _WIN32
// True when nobody holds `path` open: Windows has no descriptor list to count (and Wine's
// handle count is a stub), but a file held open cannot be replaced there.
bool NobodyHolds(const std::string& path) {
  // The copy has the same bytes, so a successful replacement leaves the content of `path`
  // unchanged. The removal matters when the rename fails and the copy is still there.
  const std::string copy = path + ".copy";
  testing::WriteBytes(copy, testing::ReadBytes(path));
  const bool replaced = platform::ReplaceByRename(copy, path) == 0;
  platform::RemoveFile(copy);
  return replaced;
}
#endif

// Members are destroyed in reverse order, so reader_ goes before dir_, the folder its files are
// in.
class ReaderTest : public ::testing::Test {
 protected:
  // This writes the files and names them to the reader but reads no counts. A test that looks at
  // WordCount calls ReadWordCounts first.
  void WriteBoth(std::int64_t eg_count, std::int64_t ge_count) {
    DictionaryWriter::Write(dir_.File("e_g.lib"), GeneratedEntries(eg_count));
    DictionaryWriter::Write(dir_.File("g_e.lib"), GeneratedEntries(ge_count));
    reader_.SetFileName(kEnglishGerman, dir_.File("e_g.lib"));
    reader_.SetFileName(kGermanEnglish, dir_.File("g_e.lib"));
  }
  TempDir dir_;
  DictionaryReader reader_;
};

TEST_F(ReaderTest, DefaultFileNamesAreBare) {
  DictionaryReader fresh;
  EXPECT_EQ(fresh.FileName(kEnglishGerman), "e_g.lib");
  EXPECT_EQ(fresh.FileName(kGermanEnglish), "g_e.lib");
  EXPECT_EQ(fresh.WordCount(kEnglishGerman), 0);
}

// The table has one offset more than there are entries, the last marking the end of the final
// entry. A file of 12 entries therefore starts with the number 13.
TEST_F(ReaderTest, CountsAreTableSizeMinusOne) {
  WriteBoth(12, 100);
  reader_.ReadWordCounts();
  EXPECT_EQ(reader_.WordCount(kEnglishGerman), 12);
  EXPECT_EQ(reader_.WordCount(kGermanEnglish), 100);
}

// English-German is read first, so its count of 40 is already stored when opening the second file
// fails.
TEST_F(ReaderTest, MissingGermanEnglishLeavesItsCountZero) {
  WriteBoth(40, 12);
  std::filesystem::remove(dir_.File("g_e.lib"));
  EXPECT_IO_ERROR(reader_.ReadWordCounts(), 2, "File not found");
  EXPECT_EQ(reader_.WordCount(kEnglishGerman), 40);
  EXPECT_EQ(reader_.WordCount(kGermanEnglish), 0);
}

// The failure on the first file ends the request, so the second count stays 0 although its file is
// present and readable.
TEST_F(ReaderTest, MissingEnglishGermanReadsNeitherCount) {
  WriteBoth(40, 12);
  std::filesystem::remove(dir_.File("e_g.lib"));
  EXPECT_IO_ERROR(reader_.ReadWordCounts(), 2, "File not found");
  EXPECT_EQ(reader_.WordCount(kEnglishGerman), 0);
  EXPECT_EQ(reader_.WordCount(kGermanEnglish), 0);
}

// The last position is the count less the twelve rows: 100 - 12 = 88, which shows entries 88 to
// 99. No counts are read here, so the window has to work from the file alone.
TEST_F(ReaderTest, ListPositionsReadTwelveRowsUpToTheLastPosition) {
  WriteBoth(100, 12);
  for (std::int32_t top : {0, 1, 50, 88}) {
    SCOPED_TRACE(top);
    auto rows = Window(reader_, kEnglishGerman, top);
    ASSERT_EQ(rows.size(), 12u);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(rows[r], GeneratedHeadword(top + r));
  }
  // A file of exactly 12 entries has one position, whose last row ends at the table's end.
  auto rows = Window(reader_, kGermanEnglish, 0);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[11], GeneratedHeadword(11));
}

// An index cut to 16 bits would turn 69988 into 4452 and show valid but wrong headwords, so the
// rows are compared by name and not just counted.
TEST_F(ReaderTest, ListPositionsBeyond65535) {
  WriteBoth(70000, 12);
  auto rows = Window(reader_, kEnglishGerman, 69988);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows.front(), GeneratedHeadword(69988));
  EXPECT_EQ(rows.back(), GeneratedHeadword(69999));
  EXPECT_EQ(Lines(reader_, kEnglishGerman, 69999), std::vector<std::string>{"t69999"});
}

// The longer entry 5 shifts the start of all entries after it. Reading the first and the last as
// well shows that each is still bounded by its own offsets.
TEST_F(ReaderTest, EntriesRenderTheirOwnLinesOnly) {
  std::vector<DictionaryEntry> entries = GeneratedEntries(20);
  entries[5].lines = {{"Haus [n.]"}, EntryLine::Separator(), {"house"}};
  DictionaryWriter::Write(dir_.File("e_g.lib"), entries);
  reader_.SetFileName(kEnglishGerman, dir_.File("e_g.lib"));
  EXPECT_EQ(Lines(reader_, kEnglishGerman, 5),
            (std::vector<std::string>{"Haus [n.]", "", "------", "", "house"}));
  EXPECT_EQ(Lines(reader_, kEnglishGerman, 0), std::vector<std::string>{"t0"});
  // The last entry is read up to the end of the file, fewer than 3001 bytes.
  EXPECT_EQ(Lines(reader_, kEnglishGerman, 19), std::vector<std::string>{"t19"});
}

TEST_F(ReaderTest, EntryOfExactlyTheBufferSize) {
  std::vector<DictionaryEntry> entries = GeneratedEntries(12);
  // headword (7) + end (1) + text + line end (1) + text end (1) = 3001
  entries[3].lines = {{std::string(3001 - 10, 'x')}};
  // This guards the sum above: if generated headwords changed length, the entry would miss the
  // limit and the test would pass without trying it.
  ASSERT_EQ(EncodeEntry(entries[3]).size(), 3001u);
  DictionaryWriter::Write(dir_.File("e_g.lib"), entries);
  reader_.SetFileName(kEnglishGerman, dir_.File("e_g.lib"));
  EXPECT_EQ(Lines(reader_, kEnglishGerman, 3), std::vector<std::string>{entries[3].lines[0].text});
  EXPECT_EQ(Window(reader_, kEnglishGerman, 0)[3], GeneratedHeadword(3));
}

// Unlike the window and entry requests, a probe takes no direction. It reads from the dictionary
// opened before it, and one open serves several probes until the close.
TEST_F(ReaderTest, SearchProbeReadsTheHeadwordOnly) {
  WriteBoth(30, 12);
  reader_.OpenDictionary(kEnglishGerman);
  EXPECT_EQ(reader_.ReadHeadword(0), GeneratedHeadword(0));
  EXPECT_EQ(reader_.ReadHeadword(29), GeneratedHeadword(29));
  reader_.CloseDictionary();
}

TEST_F(ReaderTest, FileLayerErrors) {
  WriteBoth(12, 12);
  std::filesystem::create_directory(dir_.File("folder.lib"));
  testing::WriteBytes(dir_.File("short.lib"), "\x0D\x00\x00");
  struct Case {
    std::string file;
    int code;
    const char* message;
  };
  // Code 2 is a missing file in an existing folder. Code 3 is a path whose folder part is missing
  // or is itself a file. The short file does open, but ends before its four-byte count is
  // complete.
  std::vector<Case> cases = {
      {dir_.File("absent.lib"), 2, "File not found"},
      {dir_.File("no-such-folder/e_g.lib"), 3, "Invalid filename"},
      {dir_.File("e_g.lib/inside"), 3, "Invalid filename"},
      {dir_.File("folder.lib"), 5, "File access denied"},
      {dir_.File("short.lib"), 100, "Read beyond end of file"},
  };
#ifdef _WIN32
  // Windows forms of the same faults: a file that a writer holds (the reader's deny-write
  // share mode gives a sharing violation) and a name the system refuses keep their own codes.
  platform::File writer;
  // The writer is declared outside the loop so that it still holds the file while the cases run.
  ASSERT_EQ(writer.CreateForWriting(dir_.File("held.lib"), platform::NewFileAccess::kUsual), 0);
  cases.push_back({dir_.File("held.lib"), 32, "I/O error 32"});
  cases.push_back({dir_.File("bad?name.lib"), 123, "I/O error 123"});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    DictionaryReader reader;
    // Setting one name is enough: ReadWordCounts starts with English-German and fails there,
    // before it gets to the other file.
    reader.SetFileName(kEnglishGerman, c.file);
    EXPECT_IO_ERROR(reader.ReadWordCounts(), c.code, c.message);
    // An error in opening is the same for every request. Code 100 comes from a read after a
    // successful open, so the other requests are not held to it.
    if (c.code != 100) {
      EXPECT_IO_ERROR(Window(reader, kEnglishGerman, 0), c.code, c.message);
      EXPECT_IO_ERROR(Lines(reader, kEnglishGerman, 0), c.code, c.message);
      EXPECT_IO_ERROR(reader.OpenDictionary(kEnglishGerman), c.code, c.message);
    }
  }
}

#ifndef _WIN32
// The folder is opened up to other users so that the child, once unprivileged, is refused by the
// file's own mode. The group is dropped before the user, because without root the process could no
// longer change its group.
TEST_F(ReaderTest, UnreadableFileIsAccessDenied) {
  WriteBoth(12, 12);
  ::chmod(dir_.path().c_str(), 0755);
  ::chmod(dir_.File("e_g.lib").c_str(), 0);
  // Root reads any file, so the check runs as an unprivileged user in a child process.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(90);
        try {
          reader_.ReadWordCounts();
        } catch (const EInOutError& e) {
          // The exit status carries the error code to the parent: 5 is the expected refusal, 0 a
          // read that succeeded, 90 a failure to drop privileges. _Exit runs no destructors, which
          // leaves clean-up to the parent.
          std::_Exit(e.code());
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(5), "");
}
#endif

TEST_F(ReaderTest, FailedRequestsLeaveNoFileOpen) {
  WriteBoth(12, 12);
  // Entry start past the end: the open succeeds, the read fails.
  std::string bytes = testing::ReadBytes(dir_.File("e_g.lib"));
  // Bytes 4 to 7 hold the start of entry 0, directly after the count. The new value lies far past
  // the end of this small file.
  bytes.replace(4, 4, testing::Le32(1 << 30));
  testing::WriteBytes(dir_.File("e_g.lib"), bytes);
#ifdef _WIN32
  // With the dictionary open the check must say that the file is held. Otherwise its answer at the
  // end would prove nothing.
  reader_.OpenDictionary(kEnglishGerman);
  ASSERT_FALSE(NobodyHolds(dir_.File("e_g.lib"))) << "the check sees an open file";
  reader_.AbandonDictionary();
#else
  const int before = OpenFileCount();
#endif
  // Each turn has three failing requests, so one descriptor leaked per failure would add up to
  // 1500 and could not be missed.
  for (int i = 0; i < 500; ++i) {
    EXPECT_THROW(Lines(reader_, kEnglishGerman, 0), EInOutError);
    EXPECT_THROW(Window(reader_, kEnglishGerman, 0), EInOutError);
    // Here the caller opened the file, so after the failed probe the caller also gives it up. The
    // two requests above open and release it themselves.
    reader_.OpenDictionary(kEnglishGerman);
    EXPECT_THROW(reader_.ReadHeadword(0), EInOutError);
    reader_.AbandonDictionary();
  }
#ifdef _WIN32
  EXPECT_TRUE(NobodyHolds(dir_.File("e_g.lib")));
#else
  EXPECT_EQ(OpenFileCount(), before);
#endif
}

TEST_F(ReaderTest, ListFillFailingPartWayKeepsTheRowsBefore) {
  WriteBoth(12, 12);
  // The start of entry i is stored at 4 * (i + 1), low byte first, so that of entry 7 is at byte
  // 32. Two bytes are enough because twelve short entries stay far below 65536.
  std::string bytes = testing::ReadBytes(dir_.File("e_g.lib"));
  // Cut the file inside entry 7: rows 0 ... 6 arrive, then the read fails.
  std::int32_t start7 =
      static_cast<unsigned char>(bytes[4 * 8]) | static_cast<unsigned char>(bytes[4 * 8 + 1]) << 8;
  testing::WriteBytes(dir_.File("e_g.lib"), bytes.substr(0, start7 + 3));
  std::vector<std::string> rows;
  EXPECT_IO_ERROR(reader_.ReadHeadwordWindow(kEnglishGerman, 0,
                                             [&](std::string_view h) { rows.emplace_back(h); }),
                  100, "Read beyond end of file");
  // Rows are handed over as they are read, so a caller may already have shown some when the error
  // arrives. The broken entry 7 itself must not be delivered.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[6], GeneratedHeadword(6));
}

}  // namespace
}  // namespace zelvora
