// Damaged dictionary files: every request either raises one of the reader's errors or gives
// output bounded by what it read; never a crash, an overrun or a hang. The sanitizer build
// turns any stray access here into a failure.
#include <gtest/gtest.h>

#include <functional>

#include "dictionary/dictionary_reader.h"
#include "dictionary/format.h"
#include "dictionary/search.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::Le32;
using testing::StoredEntry;

std::string TextLine(const std::string& s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(EncodeTextByte(c)));
  return out + "\x04";
}

std::vector<std::string> TwelveEntries() {
  std::vector<std::string> e;
  for (int i = 0; i < 12; ++i) {
    e.push_back(
        StoredEntry("word" + std::string(1, static_cast<char>('a' + i)), TextLine("text") + '\0'));
  }
  return e;
}

std::string Patch(std::string bytes, std::size_t at, const std::string& with) {
  bytes.replace(at, with.size(), with);
  return bytes;
}

const std::string kGood = testing::RawDictionary(TwelveEntries());
const std::int32_t kFirstEntry = 4 * 14;

// 0 means the request succeeds.
struct Hostile {
  const char* fault;
  std::string bytes;
  int counts;
  int window;
  int entry0;
  int search;
};

const std::vector<Hostile>& HostileFiles() {
  static const std::vector<Hostile> files = {
      {"well formed", kGood, 0, 0, 0, 0},
      // The count was not read, so the search has nothing to land on and reads nothing.
      {"empty file", "", 100, 100, 100, 0},
      {"one byte", "\x0D", 100, 100, 100, 0},
      {"three bytes", std::string("\x0D\0\0", 3), 100, 100, 100, 0},
      {"count zero", Patch(kGood, 0, Le32(0)), 0, 0, 0, 0},
      {"count negative", Patch(kGood, 0, Le32(-5)), 0, 0, 0, 0},
      {"count most negative", Patch(kGood, 0, Le32(INT32_MIN)), 0, 0, 0, 100},
      {"count huge", Patch(kGood, 0, Le32(INT32_MAX)), 0, 0, 0, 100},
      {"first offset past the end", Patch(kGood, 4, Le32(1 << 28)), 0, 100, 100, 100},
      {"first offset negative", Patch(kGood, 4, Le32(-100)), 0, 100, 100, 100},
      {"offset into the table", Patch(kGood, 4, Le32(0)), 0, 0, 0, 0},
      {"offsets falling", Patch(kGood, 8, Le32(kFirstEntry - 20)), 0, 0, 0, 0},
      {"entry claims more than the buffer", Patch(kGood, 8, Le32(kFirstEntry + 5000)), 0, 100, 0,
       100},
      // The file really holds the bytes the table claims, so a read that trusted the size
      // would run past the whole list buffer.
      {"entry claims more than a whole list",
       Patch(kGood, 8, Le32(kFirstEntry + 100000)) + std::string(100000, 'Q'), 0, 0, 0, 100},
      {"truncated in the table", kGood.substr(0, 30), 0, 100, 100, 100},
      {"truncated in the last entry", kGood.substr(0, kGood.size() - 4), 0, 100, 0, 0},
      {"no headword end",
       testing::RawDictionary(std::vector<std::string>(12, std::string(40, 'Q'))), 0, 0, 0, 100},
      {"no text end",
       testing::RawDictionary(std::vector<std::string>(12, StoredEntry("w", TextLine("x")))), 0, 0,
       0, 0},
      {"long headword without end",
       testing::RawDictionary(std::vector<std::string>(12, std::string(4000, 'Q'))), 0, 0, 0, 0},
      {"zero length entries", testing::RawDictionary(std::vector<std::string>(12, "")), 0, 0, 0,
       100},
  };
  return files;
}

int CodeOf(const std::function<void()>& request) {
  try {
    request();
  } catch (const EInOutError& e) {
    return e.code();
  }
  return 0;
}

TEST(MalformedFileTest, EachFaultGivesAnErrorOrBoundedOutput) {
  testing::TempDir dir;
  for (const Hostile& h : HostileFiles()) {
    SCOPED_TRACE(h.fault);
    const std::string path = dir.File("e_g.lib");
    testing::WriteBytes(path, h.bytes);
    DictionaryReader reader;
    reader.SetFileName(kEnglishGerman, path);
    reader.SetFileName(kGermanEnglish, path);

    EXPECT_EQ(CodeOf([&] { reader.ReadWordCounts(); }), h.counts);

    std::size_t rows = 0;
    auto row = [&](std::string_view headword) {
      ++rows;
      EXPECT_LE(headword.size(), static_cast<std::size_t>(kEntryBufferSize));
    };
    EXPECT_EQ(CodeOf([&] { reader.ReadHeadwordWindow(kEnglishGerman, 0, row); }), h.window);
    EXPECT_LE(rows, 12u);

    // A text can never render more than the buffer's bytes, each at most one token long.
    std::size_t rendered = 0;
    auto line = [&](std::string_view l) { rendered += l.size() + 1; };
    EXPECT_EQ(CodeOf([&] { reader.ReadEntryLines(kEnglishGerman, 0, line); }), h.entry0);
    EXPECT_LE(rendered, static_cast<std::size_t>(kEntryBufferSize) * 14);

    // The empty key walks down to the first entry, so the search reads entry 0 last.
    EXPECT_EQ(CodeOf([&] { FindHeadword(reader, "", kEnglishGerman); }), h.search);
    // Every other index and position either works or fails cleanly too.
    for (std::int32_t i : {1, 5, 11, 12, 1000, -1, INT32_MAX}) {
      CodeOf([&] { reader.ReadEntryLines(kEnglishGerman, i, line); });
      CodeOf([&] { reader.ReadHeadwordWindow(kEnglishGerman, i, row); });
    }
    for (const char* key : {"", "a", "zzzz", "wordl", "\xFF"}) {
      int code = CodeOf([&] {
        std::int32_t found = FindHeadword(reader, NormalizeKey(key), kEnglishGerman);
        if (reader.WordCount(kEnglishGerman) >= 1) {
          EXPECT_GE(found, 0);
          EXPECT_LT(found, reader.WordCount(kEnglishGerman));
        }
      });
      EXPECT_TRUE(code == 0 || code == 100) << code;
    }
  }
}

TEST(MalformedFileTest, SearchOfAWellFormedFileFindsItsEntries) {
  testing::TempDir dir;
  testing::WriteBytes(dir.File("e_g.lib"), kGood);
  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, dir.File("e_g.lib"));
  reader.SetFileName(kGermanEnglish, dir.File("e_g.lib"));
  reader.ReadWordCounts();
  EXPECT_EQ(FindHeadword(reader, "wordf", kEnglishGerman), 5);
}

}  // namespace
}  // namespace zelvora
