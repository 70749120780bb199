// The reading library's problems carry the file, the viewer's reason and the kind of problem,
// which the command line words and check tells apart.
#include "reading/dictionary_file_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reading/mapped_dictionary.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora::testing {
namespace {

using Kind = tool::DictionaryFileError::Kind;

// Opens `path` and reads every entry, as grep does.
void ReadThrough(const std::string& path) {
  tool::MappedDictionary dictionary(path);
  dictionary.ForEachWindow([](const tool::MappedDictionary::Window&) { return true; });
}

TEST(DictionaryFileErrorTest, NamesTheFileTheReasonAndTheKind) {
  TempDir dir;
  std::vector<std::string> entries;
  for (int i = 0; i < 12; ++i) entries.push_back(StoredEntry(GeneratedHeadword(i), "t"));
  std::vector<std::string> too_long = entries;
  too_long[5] = StoredEntry(GeneratedHeadword(5), std::string(4000, 't'));

  const std::string missing = dir.File("missing.lib");
  const std::string empty_count = dir.File("zero.lib");
  const std::string short_file = dir.File("short.lib");
  const std::string damaged = dir.File("damaged.lib");
  WriteBytes(empty_count, Le32(1) + Le32(8));
  WriteBytes(short_file, "ab");
  WriteBytes(damaged, RawDictionary(too_long));
  struct Case {
    std::string path;
    Kind kind;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {missing, Kind::kUnreadable, "File not found"},
      {dir.path(), Kind::kUnreadable, "Is a directory"},
      {empty_count, Kind::kNoEntries, "no entries"},
      {short_file, Kind::kNotDictionary, "not a dictionary file"},
      {damaged, Kind::kDamaged, "Read beyond end of file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      ReadThrough(c.path);
      ADD_FAILURE() << "no error";
    } catch (const tool::DictionaryFileError& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_EQ(e.path(), c.path);
      EXPECT_EQ(e.reason(), c.reason);
      EXPECT_EQ(std::string(e.what()), c.path + ": " + c.reason);
    }
  }
  // The same entries within their limits read through.
  WriteBytes(damaged, RawDictionary(entries));
  EXPECT_NO_THROW(ReadThrough(damaged));
}

}  // namespace
}  // namespace zelvora::testing
