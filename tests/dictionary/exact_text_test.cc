// A typed text that is a headword lands on that headword among the entries of its key: in the
// search, and around a given entry as the search box's change handler asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/search.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

// Equal-key runs: case pairs, umlaut pairs, "to go"/"Togo", a headword split into two
// entries, and a run of 40 spellings of "run" with "Run" at its far end.
std::vector<std::string> Headwords() {
  std::vector<std::string> h = {"arger", "\xC4rger", "\xE4rger", "bar", "B\xE4r", "ba-r",
                                "Togo",  "to go",    "Weg",      "weg", "Weg",    "wegen"};
  for (int i = 0; i < 39; ++i) h.push_back("r" + std::string(i + 1, '-') + "un");
  h.push_back("Run");
  h.push_back("zoo");
  return h;
}

class ExactTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The writer sorts by key; equal keys keep this order.
    DictionaryWriter::Write(dir_.File("d.lib"), testing::EntriesFor(Headwords()));
    reader_.SetFileName(kEnglishGerman, dir_.File("d.lib"));
    reader_.SetFileName(kGermanEnglish, dir_.File("d.lib"));
    reader_.ReadWordCounts();
    reader_.OpenDictionary(kEnglishGerman);
    for (std::int32_t i = 0; i < reader_.WordCount(kEnglishGerman); ++i) {
      stored_.push_back(reader_.ReadHeadword(i));
    }
    reader_.CloseDictionary();
  }
  std::int32_t IndexOf(const std::string& headword) const {
    for (std::size_t i = 0; i < stored_.size(); ++i) {
      if (stored_[i] == headword) return static_cast<std::int32_t>(i);
    }
    return -1;
  }
  std::int32_t Find(const std::string& text) {
    return FindHeadword(reader_, NormalizeKey(text), kEnglishGerman, text);
  }
  zelvora::testing::TempDir dir_;
  DictionaryReader reader_;
  std::vector<std::string> stored_;
};

TEST_F(ExactTextTest, ATypedHeadwordLandsOnItself) {
  for (const std::string text : {"arger", "\xC4rger", "\xE4rger", "bar", "B\xE4r", "ba-r", "Togo",
                                 "to go", "weg", "wegen", "zoo"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Find(text), IndexOf(text));
  }
  // In the long run the probe hits its middle: "Run" lies within reach of it, "r-un" beyond.
  const std::int32_t hit = FindHeadword(reader_, "run", kEnglishGerman);
  ASSERT_LE(IndexOf("Run") - hit, kExactTextReach);
  ASSERT_GT(hit - IndexOf("r-un"), kExactTextReach);
  EXPECT_EQ(Find("Run"), IndexOf("Run"));
  EXPECT_EQ(Find("r-un"), hit);
  // A headword split into consecutive entries lands on its first.
  EXPECT_EQ(Find("Weg"), IndexOf("Weg"));
  EXPECT_EQ(stored_.at(IndexOf("Weg") + 1), "weg");
}

TEST_F(ExactTextTest, WithoutAnExactHeadwordTheSearchKeepsItsResult) {
  for (const std::string text : {"WEG", "BAR", "t-o-g-o", "w", "r", "xyz"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Find(text), FindHeadword(reader_, NormalizeKey(text), kEnglishGerman));
  }
}

TEST_F(ExactTextTest, TheRunIsReadAtMostSixteenHeadwordsEachSide) {
  const std::int32_t first_run = IndexOf("r-un");
  const std::int32_t last = IndexOf("Run");
  ASSERT_EQ(last - first_run, 39);
  struct Case {
    std::int32_t around;
    std::string text;
    std::int32_t found;
  };
  const Case cases[] = {
      {last - kExactTextReach, "Run", last},    // at the bound: found
      {last - kExactTextReach - 1, "Run", -1},  // one beyond: not read
      {first_run + kExactTextReach, "r-un", first_run},
      {first_run + kExactTextReach + 1, "r-un", -1},
      {first_run + 3, "r----un", first_run + 3},   // the entry itself
      {IndexOf("B\xE4r"), "bar", IndexOf("bar")},  // the run stops at another key
      {IndexOf("weg"), "Weg", IndexOf("Weg")},     // the first of two in file order
      {IndexOf("weg"), "wegen", -1},               // another key is not in the run
  };
  reader_.OpenDictionary(kEnglishGerman);
  const HeadwordAt read = [this](std::int32_t i) { return reader_.ReadHeadword(i); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " around " + std::to_string(c.around));
    EXPECT_EQ(ExactTextInKeyRun(read, NormalizeKey(c.text), c.text, c.around, stored_.at(c.around),
                                reader_.WordCount(kEnglishGerman)),
              c.found);
  }
  reader_.CloseDictionary();
  const std::vector<std::string> none;
  EXPECT_EQ(FindExactTextNear(reader_, kEnglishGerman, "bar", IndexOf("B\xE4r"), "B\xE4r", 0, none),
            IndexOf("bar"));
}

TEST_F(ExactTextTest, ListedHeadwordsSpareTheFileUntilTheRunLeavesThem) {
  // Twelve listed rows from "arger" on; the file itself is gone.
  const std::int32_t top = IndexOf("arger");
  const std::vector<std::string> listed(stored_.begin() + top, stored_.begin() + top + 12);
  reader_.SetFileName(kEnglishGerman, dir_.File("missing.lib"));
  // "bar" next to "Bär", both listed, and a key whose run ends inside the list: no file read.
  EXPECT_EQ(
      FindExactTextNear(reader_, kEnglishGerman, "bar", IndexOf("B\xE4r"), "B\xE4r", top, listed),
      IndexOf("bar"));
  EXPECT_EQ(FindExactTextNear(reader_, kEnglishGerman, "B\xC4R", IndexOf("B\xE4r"), "B\xE4r", top,
                              listed),
            -1);
  // The run of "run" goes on past the list's last row: the next entry is read, and the file
  // cannot be opened, which is raised as for a probe.
  ASSERT_EQ(NormalizeKey(listed.back()), "run");
  EXPECT_IO_ERROR(
      FindExactTextNear(reader_, kEnglishGerman, "Run", top + 10, listed[10], top, listed), 2,
      "File not found");
}

}  // namespace
}  // namespace zelvora
