#include "dictionary/dictionary_writer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "dictionary/atomic_file.h"
#include "dictionary/format.h"
#include "dictionary/search.h"

namespace zelvora {

namespace {

// Tokens longest first, so that " [f.]" wins over "[f.]" and "     " over ", ", grouped by
// their first character so that each position of a line tries only the tokens that can
// begin there.
const std::array<std::vector<Token>, 256>& TokensByFirstCharacter() {
  static const auto tokens = [] {
    auto t = TokenTable;
    std::stable_sort(t.begin(), t.end(),
                     [](const Token& a, const Token& b) { return a.text.size() > b.text.size(); });
    std::array<std::vector<Token>, 256> groups;
    for (const Token& token : t) groups[static_cast<std::uint8_t>(token.text.front())].push_back(token);
    return groups;
  }();
  return tokens;
}

std::string Describe(const DictionaryEntry& entry) {
  return "entry \"" + entry.headword + "\"";
}

void AppendLe32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

}  // namespace

std::string EncodeLine(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  std::string_view rest(line);
  while (!rest.empty()) {
    bool matched = false;
    for (const Token& t : TokensByFirstCharacter()[static_cast<std::uint8_t>(rest.front())]) {
      if (rest.starts_with(t.text)) {
        out.push_back(static_cast<char>(t.code));
        rest.remove_prefix(t.text.size());
        matched = true;
        break;
      }
    }
    if (matched) continue;
    auto c = static_cast<std::uint8_t>(rest.front());
    if (!IsStorableInText(c)) {
      throw DictionaryFormatError("character " + std::to_string(c) +
                                  " cannot be stored in a translation");
    }
    out.push_back(static_cast<char>(EncodeTextByte(c)));
    rest.remove_prefix(1);
  }
  return out;
}

std::string EncodeEntry(const DictionaryEntry& entry) {
  if (entry.headword.empty()) throw DictionaryFormatError("an entry has an empty headword");
  if (entry.lines.empty()) throw DictionaryFormatError(Describe(entry) + " has no translation");
  std::string out;
  for (char ch : entry.headword) {
    auto c = static_cast<std::uint8_t>(ch);
    if (!IsStorableInHeadword(c)) {
      throw DictionaryFormatError(Describe(entry) + ": character " + std::to_string(c) +
                                  " cannot be stored in a headword");
    }
    out.push_back(static_cast<char>(EncodeHeadwordByte(c)));
  }
  out.push_back(static_cast<char>(kHeadwordEnd));
  for (const EntryLine& line : entry.lines) {
    if (line.separator) {
      out.push_back(static_cast<char>(kSeparator));
      continue;
    }
    try {
      out += EncodeLine(line.text);
    } catch (const DictionaryFormatError& e) {
      throw DictionaryFormatError(Describe(entry) + ": " + e.what());
    }
    out.push_back(static_cast<char>(kLineEnd));
  }
  out.push_back(static_cast<char>(kTextEnd));
  if (out.size() > static_cast<std::size_t>(kEntryBufferSize)) {
    throw DictionaryFormatError(Describe(entry) + " takes " + std::to_string(out.size()) +
                                " bytes, more than " + std::to_string(kEntryBufferSize));
  }
  return out;
}

void DictionaryWriter::SortByKey(std::vector<DictionaryEntry>& entries) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i)
    keys.emplace_back(NormalizeKey(entries[i].headword), i);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DictionaryEntry> sorted;
  sorted.reserve(entries.size());
  for (auto& k : keys) sorted.push_back(std::move(entries[k.second]));
  entries = std::move(sorted);
}

std::string DictionaryWriter::Serialize(const std::vector<DictionaryEntry>& entries) {
  if (entries.size() < static_cast<std::size_t>(kMinEntries)) {
    throw DictionaryFormatError("a dictionary needs at least " + std::to_string(kMinEntries) +
                                " entries, this one has " + std::to_string(entries.size()));
  }
  std::vector<std::string> encoded;
  encoded.reserve(entries.size());
  std::size_t body = 0;
  for (const auto& e : entries) {
    encoded.push_back(EncodeEntry(e));
    body += encoded.back().size();
  }
  const std::size_t table = kOffsetSize * (entries.size() + 1);
  const std::size_t total = kOffsetSize + table + body;
  if (total > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw DictionaryFormatError("the dictionary would reach 2 GiB, the format's limit");
  }
  std::string out;
  out.reserve(total);
  AppendLe32(out, static_cast<std::uint32_t>(entries.size() + 1));
  std::uint32_t position = static_cast<std::uint32_t>(kOffsetSize + table);
  for (const auto& e : encoded) {
    AppendLe32(out, position);
    position += static_cast<std::uint32_t>(e.size());
  }
  AppendLe32(out, position);
  for (const auto& e : encoded) out += e;
  return out;
}

void DictionaryWriter::Write(const std::string& path, std::vector<DictionaryEntry> entries) {
  SortByKey(entries);
  const std::string bytes = Serialize(entries);
  WriteFileAtomically(path, bytes);
}

}  // namespace zelvora
