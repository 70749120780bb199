// Dictionary files for tests: generated word lists written with the real writer, and raw
// byte layouts for files the writer would refuse.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/io_error.h"

// Expects `expr` to raise EInOutError with the given code and exact message.
#define EXPECT_IO_ERROR(expr, expected_code, expected_message) \
  do {                                                         \
    try {                                                      \
      (void)(expr);                                            \
      ADD_FAILURE() << #expr << " raised no I/O error";        \
    } catch (const ::zelvora::EInOutError& e) {                \
      EXPECT_EQ(e.code(), (expected_code)) << #expr;           \
      EXPECT_STREQ(e.what(), (expected_message)) << #expr;     \
    }                                                          \
  } while (0)

namespace zelvora::testing {

// Headword i of a generated dictionary: "w" followed by i in base 26 letters, fixed width,
// so that keys ascend with i ("waaaaa", "waaaab", ...).
std::string GeneratedHeadword(std::int64_t i);

// Entries 0 ... count-1 with generated headwords, each with one line "t<i>".
std::vector<DictionaryEntry> GeneratedEntries(std::int64_t count);

// Entries for the given headwords (in this order), each with one line "<headword> line".
std::vector<DictionaryEntry> EntriesFor(const std::vector<std::string>& headwords);

// The rows or lines one reader call hands its sink, e.g.
// Collect([&](const auto& sink) { reader.ReadEntryLines(0, sink); }).
std::vector<std::string> Collect(const std::function<void(const DictionaryReader::Sink&)>& read);

// Raw file bytes: an offset table for `entries` (already stored bytes) and the entries.
std::string RawDictionary(const std::vector<std::string>& stored_entries);

// Stored bytes of an entry with the given headword and raw text bytes (codes included).
std::string StoredEntry(const std::string& headword, const std::string& stored_text);

// The little-endian bytes of a 32-bit value.
std::string Le32(std::int32_t v);

}  // namespace zelvora::testing
