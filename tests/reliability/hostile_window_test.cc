// Hostile dictionary files, one per rule of the format, through the whole window logic: the
// start-up and a walk over every kind of user action. Each action either works or shows the
// reader's error; the lists stay bounded and nothing escapes the window's error display.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "dictionary/format.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"
#include "window_session.h"

namespace zelvora {
namespace {

using testing::Le32;
using testing::RawDictionary;
using testing::StoredEntry;

// Encodes the text byte by byte, then adds 0x04 to end the line. That byte is added after the loop
// because it is stored unencoded. The cast to unsigned keeps bytes above 0x7F from turning
// negative where char is signed.
std::string Line(const std::string& s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(EncodeTextByte(static_cast<std::uint8_t>(c))));
  return out + "\x04";
}

std::vector<std::string> Entries(int count) {
  std::vector<std::string> e;
  for (int i = 0; i < count; ++i) {
    // Each text is a single line, so entry 7 holds "t7". The '\0' that ends the text is added as a
    // char; a "\0" literal would add nothing.
    e.push_back(StoredEntry(testing::GeneratedHeadword(i), Line("t" + std::to_string(i)) + '\0'));
  }
  return e;
}

// Overwrites bytes in place, so the file keeps its length and all other fields keep their
// positions. `at` must not lie past the end, or replace throws.
std::string Patch(std::string bytes, std::size_t at, const std::string& with) {
  return bytes.replace(at, with.size(), with);
}

const std::string kGood = RawDictionary(Entries(40));
// 42 four-byte words come before the entries, the count in word 0 and the offsets in words 1 to
// 41, so the first entry starts at byte 168.
const std::int32_t kFirstEntry = 4 * 42;

// `rule` labels the failure trace and also picks out the intact file, so "well formed" must match
// the comparison in the test.
struct HostileFile {
  const char* rule;
  std::string bytes;
};

const std::vector<HostileFile>& HostileFiles() {
  // Patches address four-byte words: 4 * 6 is word 6, and its new value 168 points back to the
  // first entry, below the offset before it. Strings holding zero bytes need an explicit length,
  // since a plain literal would end at the first zero.
  static const std::vector<HostileFile> files = {
      {"well formed", kGood},
      {"empty file", ""},
      {"one byte", "\x29"},
      {"two bytes", std::string("\x29\0", 2)},
      {"three bytes", std::string("\x29\0\0", 3)},
      {"count below 12", RawDictionary(Entries(5))},
      {"count 12 claimed by a file of 5", Patch(RawDictionary(Entries(5)), 0, Le32(13))},
      {"count zero", Patch(kGood, 0, Le32(0))},
      {"count one", Patch(kGood, 0, Le32(1))},
      {"count negative", Patch(kGood, 0, Le32(-7))},
      {"count most negative", Patch(kGood, 0, Le32(INT32_MIN))},
      {"count huge", Patch(kGood, 0, Le32(INT32_MAX))},
      {"count past 16 bits", Patch(kGood, 0, Le32(70000))},
      {"offsets falling", Patch(kGood, 4 * 6, Le32(kFirstEntry))},
      {"offset before the table", Patch(kGood, 4 * 3, Le32(2))},
      {"offset negative", Patch(kGood, 4 * 3, Le32(-4000))},
      {"offset past the end", Patch(kGood, 4 * 20, Le32(1 << 30))},
      {"last offset past the end", Patch(kGood, 4 * 41, Le32(1 << 30))},
      {"entry over 3001 bytes",
       [] {
         // Only entry 3 is oversized: its 3100 text bytes alone pass the limit of 3001, while the
         // other entries stay well formed.
         auto e = Entries(40);
         e[3] = StoredEntry(
             "w", std::string(3100, static_cast<char>(EncodeTextByte('x'))) + "\x04" + '\0');
         return RawDictionary(e);
       }()},
      {"no headword end", RawDictionary(std::vector<std::string>(40, std::string(50, 'Q')))},
      {"no text end", RawDictionary(std::vector<std::string>(40, StoredEntry("w", Line("x"))))},
      {"text end first",
       RawDictionary(std::vector<std::string>(40, StoredEntry("w", std::string(1, '\0'))))},
      {"zero length entries", RawDictionary(std::vector<std::string>(40, ""))},
      {"truncated in the table", kGood.substr(0, 50)},
      {"truncated in an entry", kGood.substr(0, kFirstEntry + 30)},
      {"truncated in the last entry", kGood.substr(0, kGood.size() - 3)},
  };
  return files;
}

// Every kind of user action, with the moves that reach the last list position and back.
const char* const kActions[] = {
    "scroll bottom",
    "scroll top",
    "scroll page-down",
    "scroll line-down",
    "scroll to 9",
    "key Down",
    "key PgDn",
    "key End",
    "key Up",
    "key Home",
    "key PgUp",
    "key Esc",
    "type waab",
    "key Backspace",
    "type zz",
    "click 11",
    "click 0",
    "click-translation 0",
    "tab 1",
    "tab 0",
    "menu german-english",
    "menu english-german",
    "alt g",
    "alt e",
};

TEST(HostileWindowTest, EveryActionOnAHostileFileWorksOrShowsTheReadersError) {
  // The reader's error, and the scroll bar's refusal of a maximum below its minimum, which a
  // count under twelve brings.
  const std::set<std::string> reader_errors = {"Read beyond end of file.",
                                               "Scrollbar property out of range."};
  int actions_run = 0;
  for (const HostileFile& file : HostileFiles()) {
    SCOPED_TRACE(file.rule);
    testing::TempDir dir;
    // Both directions get the same bytes, so the tab, menu and alt actions that switch direction
    // meet the same broken rule again.
    testing::WriteBytes(dir.File("e_g.lib"), file.bytes);
    testing::WriteBytes(dir.File("g_e.lib"), file.bytes);
    testing::WindowSession session(dir.path());
    // Start-up errors join the list, so the check after the walk covers opening the files too.
    std::vector<std::string> errors = session.TakeErrors();
    for (const char* action : kActions) {
      SCOPED_TRACE(action);
      for (const std::string& e : session.Act(action)) errors.push_back(e);
      MainForm& form = session.form();
      EXPECT_LE(form.ListBox1.Items().size(), static_cast<std::size_t>(kListRows));
      std::size_t shown = 0;
      // The extra 1 per row makes empty lines count as well: rows "ab" and "" add up to 4.
      for (const auto& l : form.ListBox2.Items()) shown += l.size() + 1;
      EXPECT_LE(shown, static_cast<std::size_t>(kEntryBufferSize) * 14);
      ++actions_run;
    }
    for (const std::string& e : errors) EXPECT_EQ(reader_errors.count(e), 1u) << e;
    // The intact file is the control: any error here would come from the actions or the setup, not
    // from a broken rule.
    if (std::string(file.rule) == "well formed") {
      EXPECT_TRUE(errors.empty());
    }
  }
  std::printf("%zu hostile files, %d actions\n", HostileFiles().size(), actions_run);
}

}  // namespace
}  // namespace zelvora
