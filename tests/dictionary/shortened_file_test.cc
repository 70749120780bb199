// A dictionary file that ends early, cut at every length: the list fill, which reads its twelve
// entries at once, hands over exactly the rows whose bytes are all in the file and then fails;
// the search probe, which reads through a few cached blocks, gives what reading the headword
// byte by byte gives, or fails where that does.
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <optional>

#include "dictionary/dictionary_reader.h"
#include "dictionary/format.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::GeneratedEntries;
using testing::TempDir;

std::int64_t TableValue(const std::string& bytes, std::int64_t i) {
  return LittleEndianInt32(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 4 * (i + 1));
}

// The headword of entry `index` as a probe reads it one byte at a time; nullopt where the probe
// reads past the end of `bytes`.
std::optional<std::string> BytewiseHeadword(const std::string& bytes, std::int64_t index) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  if (4 * (index + 2) > size) return std::nullopt;
  const std::int64_t start = TableValue(bytes, index);
  std::string headword;
  for (std::int64_t pos = start; pos < start + kEntryBufferSize; ++pos) {
    if (pos < 0 || pos >= size) return std::nullopt;
    const auto b = static_cast<std::uint8_t>(bytes[pos]);
    if (pos + 1 >= size || b == kTextEnd) continue;
    if (b == kHeadwordEnd) return headword;
    headword.push_back(static_cast<char>(DecodeHeadwordByte(b)));
  }
  return headword;
}

constexpr std::int64_t kShortenedEntries = 800;  // about 15 KB: four blocks of 4 KB

class ShortenedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DictionaryWriter::Write(dir_.File("whole.lib"), GeneratedEntries(kEntries));
    whole_ = testing::ReadBytes(dir_.File("whole.lib"));
    reader_.SetFileName(kEnglishGerman, dir_.File("e_g.lib"));
  }
  // Cuts are made longest first: shortening the file in place is much cheaper than
  // rewriting it.
  void WriteCut(std::size_t length) {
    const std::string path = dir_.File("e_g.lib");
    if (length > cut_length_) testing::WriteBytes(path, whole_);
    std::filesystem::resize_file(path, length);
    cut_length_ = length;
  }

  static constexpr std::int64_t kEntries = kShortenedEntries;
  TempDir dir_;
  std::string whole_;
  std::size_t cut_length_ = 0;
  DictionaryReader reader_;
};

TEST_F(ShortenedFileTest, ListFillHandsOverTheRowsThatAreWholeThenFails) {
  for (const std::int32_t top : {0, 13, static_cast<std::int32_t>(kEntries - 12)}) {
    const std::int64_t first = TableValue(whole_, top);
    const std::int64_t end = TableValue(whole_, top + 12);
    for (std::int64_t length = end; length >= first; --length) {
      SCOPED_TRACE("top " + std::to_string(top) + ", file cut at " + std::to_string(length));
      WriteCut(static_cast<std::size_t>(length));
      std::size_t whole_rows = 0;
      while (whole_rows < 12 && TableValue(whole_, top + whole_rows + 1) <= length) ++whole_rows;

      std::vector<std::string> rows;
      auto fill = [&] {
        reader_.ReadHeadwordWindow(kEnglishGerman, top,
                                   [&](std::string_view h) { rows.emplace_back(h); });
      };
      if (whole_rows < 12) {
        EXPECT_IO_ERROR(fill(), 100, "Read beyond end of file");
      } else {
        fill();
      }
      ASSERT_EQ(rows.size(), whole_rows);
      for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k], testing::GeneratedHeadword(top + k));
      }
    }
  }
}

TEST_F(ShortenedFileTest, EmptyRowsAtTheEndOfTheFileAreHandedOver) {
  // Entries of size 0 that start exactly at the end of the file read nothing and do not fail.
  std::vector<std::string> stored;
  for (int i = 0; i < 9; ++i) stored.push_back(testing::StoredEntry("w" + std::to_string(i), "x"));
  stored.resize(12);
  testing::WriteBytes(dir_.File("e_g.lib"), testing::RawDictionary(stored));
  std::vector<std::string> rows;
  reader_.ReadHeadwordWindow(kEnglishGerman, 0, [&](std::string_view h) { rows.emplace_back(h); });
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[8], "w8");
  EXPECT_EQ(rows[9], "");
  EXPECT_EQ(rows[11], "");
}

// Cut lengths, longest first: all in the table and around every 4 KB block boundary, every 31st
// elsewhere.
std::vector<std::size_t> CutLengths(std::size_t whole) {
  std::vector<std::size_t> out;
  for (std::size_t length = whole + 1; length-- > 0;) {
    const std::size_t from_boundary = std::min(length % 4096, 4096 - length % 4096);
    if (length < 4 * (kShortenedEntries + 2) || from_boundary <= 24 || length % 31 == 0) {
      out.push_back(length);
    }
  }
  return out;
}

TEST_F(ShortenedFileTest, ProbesReadWhatBytewiseReadingReads) {
  // Within one open, probes in a search-like order, so that later probes come from blocks that
  // earlier ones read, including the short block at the end of the file.
  const std::vector<std::int32_t> order = {799, 400, 200, 100, 50,  25,  12,  6,   3,   1,   0,
                                           2,   798, 600, 700, 750, 775, 790, 795, 797, 796, 401};
  for (std::size_t length : CutLengths(whole_.size())) {
    SCOPED_TRACE("file cut at " + std::to_string(length));
    const std::string cut = whole_.substr(0, length);
    WriteCut(length);
    reader_.OpenDictionary(kEnglishGerman);
    for (std::int32_t index : order) {
      SCOPED_TRACE("entry " + std::to_string(index));
      const std::optional<std::string> expected = BytewiseHeadword(cut, index);
      if (expected) {
        EXPECT_EQ(reader_.ReadHeadword(index), *expected);
      } else {
        EXPECT_IO_ERROR(reader_.ReadHeadword(index), 100, "Read beyond end of file");
      }
    }
    reader_.CloseDictionary();
  }
}

}  // namespace
}  // namespace zelvora
