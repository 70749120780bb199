/*
 * Builds dictionary content at two levels: entries to hand to the writer, and file bytes put
 * together by hand. For the second, StoredEntry makes the bytes of one entry and RawDictionary
 * places such entries behind an offset table of Le32 values.
 */
#include "support/dictionary_fixture.h"

#include "dictionary/format.h"

namespace zelvora::testing {

std::string GeneratedHeadword(std::int64_t i) {
  std::string s(6, 'a');
  // Fills from the last letter backwards: 27 gives remainder 1, then 1, hence "waaaabb". From 26^6
  // on the names repeat.
  for (int pos = 5; pos >= 0; --pos) {
    s[pos] = static_cast<char>('a' + i % 26);
    i /= 26;
  }
  return "w" + s;
}

std::vector<DictionaryEntry> GeneratedEntries(std::int64_t count) {
  std::vector<DictionaryEntry> entries;
  entries.reserve(count);
  for (std::int64_t i = 0; i < count; ++i) {
    entries.push_back({GeneratedHeadword(i), {{"t" + std::to_string(i)}}});
  }
  return entries;
}

std::vector<DictionaryEntry> EntriesFor(const std::vector<std::string>& headwords) {
  std::vector<DictionaryEntry> entries;
  for (const auto& h : headwords) entries.push_back({h, {{h + " line"}}});
  return entries;
}

std::string Le32(std::int32_t v) {
  std::string out;
  // The unsigned cast makes negative values shift in zeros: -1 gives four 0xFF bytes, 258 gives 02
  // 01 00 00.
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i) & 0xFF));
  return out;
}

std::string StoredEntry(const std::string& headword, const std::string& stored_text) {
  std::string out;
  for (char c : headword)
    out.push_back(static_cast<char>(EncodeHeadwordByte(static_cast<std::uint8_t>(c))));
  out.push_back(static_cast<char>(kHeadwordEnd));
  out += stored_text;
  return out;
}

std::vector<std::string> Collect(const std::function<void(const DictionaryReader::Sink&)>& read) {
  std::vector<std::string> out;
  read([&](std::string_view s) { out.emplace_back(s); });
  return out;
}

std::string RawDictionary(const std::vector<std::string>& stored_entries) {
  const auto n = static_cast<std::int32_t>(stored_entries.size());
  std::string out = Le32(n + 1);
  // The table is the leading number and n + 1 offsets, the last being the file's end. Entries of 5
  // and 7 bytes give 3, 16, 21, 28.
  std::int32_t position = 4 * (n + 2);
  for (const auto& e : stored_entries) {
    out += Le32(position);
    position += static_cast<std::int32_t>(e.size());
  }
  out += Le32(position);
  for (const auto& e : stored_entries) out += e;
  return out;
}

}  // namespace zelvora::testing
