// The writer: what it refuses, how it orders and codes entries, and that a failed write never
// leaves a half file under the target name.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <tuple>

#include "dictionary/atomic_file.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/format.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::GeneratedEntries;
using testing::TempDir;

// Counts whatever stands directly in the folder, so a leftover temporary file shows up as well as
// a target file.
std::size_t FilesIn(const std::string& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(WriterTest, RefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* fault;
    std::vector<DictionaryEntry> entries;
    const char* message_part;
  };
  // One entry of an otherwise valid list is exchanged, so the refusal can come only from that
  // entry and not from the number of entries.
  auto with = [](int index, DictionaryEntry e) {
    auto entries = GeneratedEntries(20);
    entries[index] = std::move(e);
    return entries;
  };
  // The long entry is one byte over the limit: "wlong" takes 5 bytes, and the ends of headword,
  // line and text take 3, so 2994 letters bring it to 3002. The split literals keep the "b" and
  // the "a" out of the hex escapes before them.
  const std::vector<Case> cases = {
      {"eleven entries", GeneratedEntries(11), "at least 12 entries"},
      {"no entries", {}, "at least 12 entries"},
      {"entry of 3002 bytes", with(4, {"wlong", {{std::string(3002 - 8, 'x')}}}), "more than 3001"},
      {"empty headword", with(0, {"", {{"x"}}}), "empty headword"},
      {"no translation", with(0, {"word", {}}), "no translation"},
      {"control character in a headword",
       with(0, {"a\x17"
                "b",
                {{"x"}}}),
       "cannot be stored in a headword"},
      {"unstorable character in a text",
       with(0, {"word",
                {{"fa\xE7"
                  "ade"}}}),
       "cannot be stored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    TempDir dir;
    try {
      DictionaryWriter::Write(dir.File("out.lib"), c.entries);
      // This records the failure without leaving the test, so the remaining cases still run. An
      // exception of another type is not caught here and fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const DictionaryFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
    // The folder is new for each case, so a count of zero rules out both a target file and a
    // temporary one.
    EXPECT_EQ(FilesIn(dir.path()), 0u) << "nothing may be written";
  }
}

TEST(WriterTest, SortsStablyBySearchKey) {
  std::vector<DictionaryEntry> entries = testing::EntriesFor(
      {"Zebra", "haus", "Apfel", "Haus", "\xC4rger", "arger", "b", "c", "d", "e", "f", "g"});
  // "haus" and "Haus" have equal keys, so these texts mark which of the two came first in the
  // input.
  entries[1].lines = {{"first"}};
  entries[3].lines = {{"second"}};
  DictionaryWriter::SortByKey(entries);
  std::vector<std::string> order;
  for (auto& e : entries) order.push_back(e.headword);
  // Equal keys keep their input order: "\xC4rger" stays before "arger", and "haus" before "Haus".
  // A sort that is not stable could swap either pair.
  EXPECT_EQ(order, (std::vector<std::string>{"Apfel", "\xC4rger", "arger", "b", "c", "d", "e", "f",
                                             "g", "haus", "Haus", "Zebra"}));
  EXPECT_EQ(entries[9].lines[0].text, "first");
}

TEST(WriterTest, TokensAreStoredAsCodesAndRenderBack) {
  std::string all_tokens;
  // The bar after each token keeps neighbouring tokens from running together and gives the size
  // check below one plain byte per token.
  for (const Token& t : TokenTable) all_tokens += std::string(t.text) + "|";
  DictionaryEntry entry{"w", {{all_tokens}, {"Haus [n.]; house see also home"}}};
  std::string stored = EncodeEntry(entry);
  // Each token shrinks to one byte.
  // headword, end; 32 tokens and 32 bars, line end; "Haus" [n.] "; house " see-also " home", line
  // end; text end
  EXPECT_EQ(stored.size(), 1 + 1 + (32 + 32 + 1) + (4 + 1 + 8 + 1 + 5 + 1) + 1);
  std::vector<std::string> lines;
  RenderEntryText(stored, [&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(lines, (std::vector<std::string>{entry.lines[0].text, entry.lines[1].text}));
}

TEST(WriterTest, WrittenFileReadsBack) {
  TempDir dir;
  auto entries = GeneratedEntries(30);
  // The separator is a single line in the entry but comes back as three: an empty line, the dashes
  // and another empty line.
  entries[7].lines = {{"eins"}, EntryLine::Separator(), {"zwei"}};
  DictionaryWriter::Write(dir.File("e_g.lib"), entries);
  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, dir.File("e_g.lib"));
  reader.SetFileName(kGermanEnglish, dir.File("e_g.lib"));
  reader.ReadWordCounts();
  EXPECT_EQ(reader.WordCount(kEnglishGerman), 30);
  std::vector<std::string> lines;
  reader.ReadEntryLines(kEnglishGerman, 7, [&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(lines, (std::vector<std::string>{"eins", "", "------", "", "zwei"}));
  EXPECT_EQ(FilesIn(dir.path()), 1u) << "no temporary file is left behind";
}

TEST(AtomicFileTest, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string target = dir.File("e_g.lib");
  testing::WriteBytes(target, "old complete file");
  {
    // The inner scope makes the destructor run before the checks. Without a commit it must drop
    // the new text and leave the target as it was.
    AtomicFile file(target);
    file.Write("new but never committed");
  }  // abandoned, as when an error leaves the writer
  EXPECT_EQ(testing::ReadBytes(target), "old complete file");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  // The same target can still be replaced after the abandoned attempt.
  WriteFileAtomically(target, "new");
  EXPECT_EQ(testing::ReadBytes(target), "new");
}

TEST(AtomicFileTest, WriteIntoAMissingFolderIsAnIoError) {
  // Writing into a missing folder gives the same code and text as reading from one.
  EXPECT_IO_ERROR(WriteFileAtomically("/nonexistent-zelvora/x.lib", "x"), 3, "Invalid filename");
}

TEST(IoErrorTest, SystemErrorsMapToTheFileLayerCodes) {
#ifdef _WIN32
  // GetLastError() codes: 2 ... 5 are the file layer's own, the rest keep their number.
  const std::vector<std::tuple<int, int, const char*>> cases = {
      {2, 2, "File not found"},     {3, 3, "Invalid filename"}, {4, 4, "Too many open files"},
      {5, 5, "File access denied"}, {112, 101, "Disk full"},  // ERROR_DISK_FULL
      {39, 101, "Disk full"},                                 // ERROR_HANDLE_DISK_FULL
      {32, 32, "I/O error 32"},                               // a sharing violation
      {123, 123, "I/O error 123"},                            // an invalid name
  };
#else
  // Errors without a code of their own keep the system's number. EIO is 5 and so shares its code
  // with "File access denied", which means that the message has to be chosen from the system error
  // and not from the resulting code.
  const std::vector<std::tuple<int, int, const char*>> cases = {
      {ENOENT, 2, "File not found"},
      {ENOTDIR, 3, "Invalid filename"},
      {ENAMETOOLONG, 3, "Invalid filename"},
      {EMFILE, 4, "Too many open files"},
      {ENFILE, 4, "Too many open files"},
      {EACCES, 5, "File access denied"},
      {EPERM, 5, "File access denied"},
      {EISDIR, 5, "File access denied"},
      {ENOSPC, 101, "Disk full"},
      {EDQUOT, 101, "Disk full"},
      {EIO, EIO, "I/O error 5"},
      {EBUSY, EBUSY, "I/O error 16"},
  };
#endif
  for (const auto& [err, code, message] : cases) {
    SCOPED_TRACE(err);
    EInOutError e = IoErrorFromOsError(err);
    EXPECT_EQ(e.code(), code);
    EXPECT_STREQ(e.what(), message);
  }
  // These two codes are built directly, as they do not come from a system error.
  EXPECT_STREQ(EInOutError(100).what(), "Read beyond end of file");
  EXPECT_STREQ(EInOutError(106).what(), "Invalid numeric input");
}

}  // namespace
}  // namespace zelvora
