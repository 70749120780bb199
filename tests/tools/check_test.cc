// The format check on sound files and on files damaged in each way the format forbids.
#include "dictionary/dictionary_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "dictionary/format.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora::testing {
namespace {

// Stored text bytes of one line "t" and the text end.
std::string OneLineText() {
  // The braces build the string from two chars, so the zero byte is kept; a plain literal
  // converted to a string would stop before it. EncodeLine adds no line end itself, hence the byte
  // 4 before the closing 0.
  return EncodeLine("t") + std::string{'\x04', '\0'};
}

// Twelve is the smallest number of entries the check accepts, so the default gives the shortest
// sound file. The generated headwords rise with the index: entry 3 has the key "waaaaad" and entry
// 8 "waaaaai", which the cases on key order rely on.
std::vector<std::string> SoundEntries(int count = 12) {
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i)
    entries.push_back(StoredEntry(GeneratedHeadword(i), OneLineText()));
  return entries;
}

// A headword's stored bytes without the headword end.
std::string EncodeHeadwordOnly(std::string_view headword) {
  std::string out;
  // Each char goes through uint8_t first, so a byte such as 0xC4 reaches the encoder as 196 and
  // not as a negative number.
  for (char c : headword)
    out.push_back(static_cast<char>(EncodeHeadwordByte(static_cast<std::uint8_t>(c))));
  return out;
}

// Overwrites the offset table value `index` of a raw file.
void SetOffset(std::string& file, int index, std::int32_t value) {
  // The first 4 bytes hold the number of offset values, so value 0 sits at byte 4 and value 12 at
  // byte 52. Replacing 4 bytes by 4 keeps the file's length and leaves the entries where they are.
  file.replace(4 * (index + 1), 4, Le32(value));
}
std::int32_t Offset(const std::string& file, int index) {
  // Reads the little-endian value from its highest byte down. The cast to uint8_t keeps a byte of
  // 0x80 or more from setting the higher bits when it is or-ed in.
  std::int32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(file[4 * (index + 1) + i]);
  return v;
}

// The check runs to its end inside the return statement, before `dir` is destroyed, so the file is
// in place for as long as it is read.
CheckResult CheckBytes(const std::string& bytes) {
  TempDir dir;
  WriteBytes(dir.File("d.lib"), bytes);
  return CheckDictionary(dir.File("d.lib"));
}

TEST(CheckDictionaryTest, SoundFilesPass) {
  struct Case {
    const char* name;
    std::string bytes;
    std::int64_t entries;
  };
  // Entries 5 to 7 differ in spelling but share the key "bar". The rest is rebuilt around them so
  // that the keys never fall: "a0" to "a4" before, "bari" to "barl" after. Only a falling key is
  // an error, not a repeated one.
  std::vector<std::string> equal_keys = SoundEntries();
  equal_keys[5] = StoredEntry("B\xE4r", OneLineText());  // "bar"
  equal_keys[6] = StoredEntry("bar", OneLineText());
  equal_keys[7] = StoredEntry("Bar", OneLineText());
  for (int i = 8; i < 12; ++i) {
    equal_keys[i] = StoredEntry("bar" + std::string(1, static_cast<char>('a' + i)), OneLineText());
  }
  for (int i = 0; i < 5; ++i) equal_keys[i] = StoredEntry("a" + std::to_string(i), OneLineText());
  std::string trailing = RawDictionary(SoundEntries());
  trailing += "bytes after the last entry are never read";
  const std::string written = DictionaryWriter::Serialize(GeneratedEntries(5000));
  // An entry of exactly 3001 bytes, its text end the last byte.
  std::vector<std::string> full = SoundEntries();
  // The headword has 7 bytes and its end 1, then come 2991 text bytes, the line end and the text
  // end: 7 + 1 + 2991 + 2 = 3001, the most an entry may take.
  full[11] =
      StoredEntry(GeneratedHeadword(11), std::string(2991, '\x30') + std::string{'\x04', '\0'});
  const Case cases[] = {
      {"twelve entries", RawDictionary(SoundEntries()), 12},
      {"equal keys in any order", RawDictionary(equal_keys), 12},
      {"bytes after the last entry", trailing, 12},
      {"the writer's output", written, 5000},
      {"an entry of 3001 bytes", RawDictionary(full), 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckResult r = CheckBytes(c.bytes);
    EXPECT_TRUE(r.ok) << r.entry_index << ": " << r.problem;
    EXPECT_EQ(r.entries, c.entries);
  }
}

// Entry -1 marks a problem of the file as a whole, found before any entry is looked at. The other
// cases expect the index of the entry at fault. Only the start of the message is compared, so
// sizes further on in it need not be spelled out.
TEST(CheckDictionaryTest, DamagedFilesNameTheFirstProblemAndItsEntry) {
  struct Case {
    const char* name;
    // A function, so each damaged file is built only when its case runs. The lambdas refer to
    // `sound` and `with_entry`, which live until the loop is over.
    std::function<std::string()> bytes;
    std::int64_t entry;
    std::string problem_begins;
  };
  const std::string sound = RawDictionary(SoundEntries());
  // Swaps one stored entry and builds the whole file anew, so the offsets fit the new lengths and
  // only the entry's content is wrong. SetOffset does the reverse: it damages the table and leaves
  // the entries alone.
  auto with_entry = [](int index, std::string stored) {
    std::vector<std::string> e = SoundEntries();
    e[index] = std::move(stored);
    return RawDictionary(e);
  };
  const Case cases[] = {
      {"shorter than 4 bytes", [] { return std::string("\x0D\0", 2); }, -1,
       "the file is shorter than 4 bytes"},
      {"empty file", [] { return std::string(); }, -1, "the file is shorter than 4 bytes"},
      {"eleven entries", [] { return RawDictionary(SoundEntries(11)); }, -1,
       "the file states 11 entries, fewer than 12"},
      {"negative count", [&] { return Le32(-5) + sound.substr(4); }, -1, "the file states -6"},
      {"table past the end", [&] { return Le32(100000) + sound.substr(4); }, -1,
       "the offset table of 100000 values runs past the end"},
      {"first entry inside the table",
       [&] {
         std::string f = sound;
         // Twelve entries need 13 offset values, the last being the end of the last entry. With
         // the count before them the table fills bytes 0 to 55, so 8 points into it.
         SetOffset(f, 0, 8);
         return f;
       },
       0, "the entry starts at 8, inside the offset table"},
      {"first entry past the end",
       [&] {
         std::string f = sound;
         SetOffset(f, 0, static_cast<std::int32_t>(f.size()) + 10);
         return f;
       },
       0, "the entry starts at"},
      {"falling offsets",
       [&] {
         std::string f = sound;
         // Offset 5 is both the end of entry 4 and the start of entry 5. Set below the start of
         // entry 4, it is reported for entry 4, whose end it is.
         SetOffset(f, 5, Offset(f, 4) - 1);
         return f;
       },
       4, "the offsets do not rise"},
      {"an entry of no bytes",
       [&] {
         std::string f = sound;
         // Equal offsets would make entry 4 zero bytes long, so the offsets must rise strictly.
         SetOffset(f, 5, Offset(f, 4));
         return f;
       },
       4, "the offsets do not rise"},
      {"last entry past the end",
       [&] {
         std::string f = sound;
         // Value 12 is the end of entry 11. One more than before puts that end past the last byte
         // of the file.
         SetOffset(f, 12, Offset(f, 12) + 1);
         return f;
       },
       11, "the entry ends at"},
      {"entry over 3001 bytes",
       [&] {
         // One byte over the limit: headword 1, its end 1, text 2998, line end and text end 2,
         // together 3002.
         return with_entry(3,
                           StoredEntry("w", std::string(2998, '\x30') + std::string{'\x04', '\0'}));
       },
       3, "the entry takes 3002 bytes, more than 3001"},
      {"empty headword", [&] { return with_entry(2, "\x08" + OneLineText()); }, 2,
       "the headword is empty"},
      {"headword ended by a line end",
       [&] { return with_entry(2, EncodeHeadwordOnly("waaaac") + "\x04" + OneLineText()); }, 2,
       "the headword ends with byte 4 instead of 8"},
      {"headword without end", [&] { return with_entry(11, EncodeHeadwordOnly("wzzzzzz")); }, 11,
       "the headword has no end byte"},
      {"text without end",
       [&] {
         // The line end is there but the zero byte that closes the text is not.
         return with_entry(6, StoredEntry(GeneratedHeadword(6), EncodeLine("text") + "\x04"));
       },
       6, "the text has no end byte"},
      {"last entry's text without end",
       [&] { return with_entry(11, StoredEntry(GeneratedHeadword(11), EncodeLine("t"))); }, 11,
       "the text has no end byte"},
      {"empty text",
       [&] { return with_entry(7, StoredEntry(GeneratedHeadword(7), std::string(1, '\0'))); }, 7,
       "the text is empty"},
      {"keys out of order",
       [&] {
         std::vector<std::string> e = SoundEntries();
         // After the swap entry 8 has the key "waaaaaj" and entry 9 "waaaaai". The later of the
         // two is the one named.
         std::swap(e[8], e[9]);
         return RawDictionary(e);
       },
       9, "the key \"waaaaai\" sorts before the previous entry's \"waaaaaj\""},
      {"umlaut folds below its neighbour",
       [&] {
         // The key of entry 3 is "waaaaad". The new key "waaaaa" is a prefix of it and so sorts
         // before it. The literal is split because the letters after \xC4 are hex digits and would
         // be read as part of the escape.
         return with_entry(4, StoredEntry("w\xC4"
                                          "aaaa",
                                          OneLineText()));  // key "waaaaa"
       },
       4, "the key \"waaaaa\" sorts before the previous entry's \"waaaaad\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckResult r = CheckBytes(c.bytes());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.entry_index, c.entry);
    EXPECT_TRUE(r.problem.starts_with(c.problem_begins)) << r.problem;
  }
}

// The two codes tell what is missing: the file in a folder that exists gives 2, the folder itself
// gives 3.
TEST(CheckDictionaryTest, AFileThatCannotBeOpenedIsAnIoError) {
  TempDir dir;
  EXPECT_IO_ERROR(CheckDictionary(dir.File("missing.lib")), 2, "File not found");
  EXPECT_IO_ERROR(CheckDictionary(dir.File("no/such/folder.lib")), 3, "Invalid filename");
}

}  // namespace
}  // namespace zelvora::testing
