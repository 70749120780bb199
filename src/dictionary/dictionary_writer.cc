#include "dictionary/dictionary_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "dictionary/atomic_file.h"
#include "dictionary/format.h"
#include "dictionary/search.h"

namespace zelvora {

namespace {

// Every token is at least two characters long, so a token match can look at the second
// character before comparing the whole token.
constexpr bool TokensHaveTwoCharacters() {
  for (const Token& t : TokenTable) {
    if (t.text.size() < 2) return false;
  }
  return true;
}
static_assert(TokensHaveTwoCharacters());

// How translation text is coded: the stored byte of each character with flags, and the tokens
// longest first, so that " [f.]" wins over "[f.]" and "     " over
// ", ", grouped by their first character so that each position of a line tries only the
// tokens that can begin there.
struct TextCoding {
  static constexpr std::uint16_t kUnstorable = 0x100;  // the text cannot hold the character
  static constexpr std::uint16_t kTokenStart = 0x200;  // a token begins with the character
  std::array<std::uint16_t, 256> byte_code;            // the stored byte in the low eight bits
  std::array<std::vector<Token>, 256> tokens_by_first_character;
  // For each first character, the set of characters that follow it in a token: most
  // spaces and letters are followed by none of them and need no token compared.
  std::array<std::array<std::uint64_t, 4>, 256> second_characters{};

  bool MayBeToken(std::uint8_t first, std::uint8_t second) const {
    return (second_characters[first][second >> 6] >> (second & 63) & 1) != 0;
  }
};

const TextCoding& Coding() {
  static const TextCoding coding = [] {
    TextCoding c;
    for (int ch = 0; ch < 256; ++ch) {
      const auto character = static_cast<std::uint8_t>(ch);
      c.byte_code[ch] =
          IsStorableInText(character) ? EncodeTextByte(character) : TextCoding::kUnstorable;
    }
    auto t = TokenTable;
    std::stable_sort(t.begin(), t.end(),
                     [](const Token& a, const Token& b) { return a.text.size() > b.text.size(); });
    for (const Token& token : t) {
      const auto first = static_cast<std::uint8_t>(token.text.front());
      const auto second = static_cast<std::uint8_t>(token.text[1]);
      c.tokens_by_first_character[first].push_back(token);
      c.byte_code[first] |= TextCoding::kTokenStart;
      c.second_characters[first][second >> 6] |= std::uint64_t{1} << (second & 63);
    }
    return c;
  }();
  return coding;
}

std::string Describe(std::string_view headword) {
  return "entry \"" + std::string(headword) + "\"";
}

// An entry must fit the reader's 3001-byte buffer.
void CheckStoredSize(std::string_view headword, std::size_t size) {
  if (size > static_cast<std::size_t>(kEntryBufferSize)) {
    throw DictionaryFormatError(Describe(headword) + " takes " + std::to_string(size) +
                                " bytes, more than " + std::to_string(kEntryBufferSize));
  }
}

void StoreLe32(char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// The first eight bytes of a key as one number that orders like the bytes; shorter keys are
// padded with zeros, so equal prefixes still need the whole keys compared.
std::uint64_t KeyPrefix(std::string_view key) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    prefix <<= 8;
    if (i < key.size()) prefix |= static_cast<std::uint8_t>(key[i]);
  }
  return prefix;
}

// The indices 0 .. count-1 in the order of the search keys of their headwords, equal keys in
// index order. The keys are made once and kept in one buffer; the sort moves small records.
template <typename HeadwordOf>
std::vector<std::uint32_t> KeyOrder(std::size_t count, HeadwordOf headword_of) {
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw DictionaryFormatError("the dictionary would reach 2 GiB, the format's limit");
  }
  struct Key {
    std::uint64_t prefix;
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t index;
  };
  std::vector<Key> keys(count);
  std::string all_keys;
  std::size_t headword_bytes = 0;
  for (std::size_t i = 0; i < count; ++i) headword_bytes += headword_of(i).size();
  all_keys.reserve(headword_bytes);  // keys are about as long as their headwords, mostly shorter
  for (std::size_t i = 0; i < count; ++i) {
    const std::string key = NormalizeKey(headword_of(i));
    keys[i] = Key{KeyPrefix(key), static_cast<std::uint32_t>(all_keys.size()),
                  static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(i)};
    all_keys += key;
  }
  const std::string_view text(all_keys);
  std::sort(keys.begin(), keys.end(), [text](const Key& a, const Key& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const int c = text.substr(a.offset, a.length).compare(text.substr(b.offset, b.length));
    if (c != 0) return c < 0;
    return a.index < b.index;
  });
  std::vector<std::uint32_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = keys[i].index;
  return order;
}

// The whole file: the offset table for `count` entries, then the entries, each appended to
// the bytes by `append(i, out)` in file order. `body_size` is about the size of the entries.
template <typename AppendEntry>
std::string Assemble(std::size_t count, std::size_t body_size, AppendEntry append) {
  if (count < static_cast<std::size_t>(kMinEntries)) {
    throw DictionaryFormatError("a dictionary needs at least " + std::to_string(kMinEntries) +
                                " entries, this one has " + std::to_string(count));
  }
  const std::size_t header = kOffsetSize + kOffsetSize * (count + 1);
  std::string out;
  out.reserve(header + body_size);
  out.resize(header);
  StoreLe32(out.data(), static_cast<std::uint32_t>(count + 1));
  for (std::size_t i = 0; i < count; ++i) {
    // The table's slot is filled after the entry, as appending may move the bytes.
    const std::size_t position = out.size();
    append(i, out);
    StoreLe32(out.data() + kOffsetSize * (i + 1), static_cast<std::uint32_t>(position));
  }
  if (out.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw DictionaryFormatError("the dictionary would reach 2 GiB, the format's limit");
  }
  StoreLe32(out.data() + kOffsetSize * (count + 1), static_cast<std::uint32_t>(out.size()));
  return out;
}

// The entries' stored size at most: every character takes at most one byte.
std::size_t RawSize(const std::vector<DictionaryEntry>& entries) {
  std::size_t size = 0;
  for (const DictionaryEntry& e : entries) {
    size += e.headword.size() + 2;
    for (const EntryLine& line : e.lines) size += line.text.size() + 1;
  }
  return size;
}

}  // namespace

void AppendEncodedLine(std::string_view line, std::string& out) {
  const TextCoding& coding = Coding();
  // The coded text is never longer than the line: a token of two or more characters takes
  // one byte, any other character one.
  const std::size_t start = out.size();
  out.resize(start + line.size());
  char* const begin = out.data() + start;
  char* to = begin;
  std::size_t i = 0;
  while (i < line.size()) {
    const auto c = static_cast<std::uint8_t>(line[i]);
    const std::uint16_t code = coding.byte_code[c];
    if ((code & TextCoding::kTokenStart) != 0 && i + 1 < line.size() &&
        coding.MayBeToken(c, static_cast<std::uint8_t>(line[i + 1]))) {
      const Token* match = nullptr;
      for (const Token& t : coding.tokens_by_first_character[c]) {
        if (t.text.size() <= line.size() - i && t.text[1] == line[i + 1] &&
            line.compare(i, t.text.size(), t.text) == 0) {
          match = &t;
          break;
        }
      }
      if (match != nullptr) {
        *to++ = static_cast<char>(match->code);
        i += match->text.size();
        continue;
      }
    }
    if ((code & TextCoding::kUnstorable) != 0) {
      out.resize(start + static_cast<std::size_t>(to - begin));
      throw DictionaryFormatError("character " + std::to_string(c) +
                                  " cannot be stored in a translation");
    }
    *to++ = static_cast<char>(code & 0xFF);
    ++i;
  }
  out.resize(start + static_cast<std::size_t>(to - begin));
}

std::string EncodeLine(std::string_view line) {
  std::string out;
  AppendEncodedLine(line, out);
  return out;
}

void EntryEncoder::BeginEntry(std::string_view headword) {
  if (headword.empty()) throw DictionaryFormatError("an entry has an empty headword");
  headword_ = headword;
  start_ = out_.size();
  has_lines_ = false;
  for (char ch : headword) {
    auto c = static_cast<std::uint8_t>(ch);
    if (!IsStorableInHeadword(c)) {
      throw DictionaryFormatError(Describe(headword) + ": character " + std::to_string(c) +
                                  " cannot be stored in a headword");
    }
    out_.push_back(static_cast<char>(EncodeHeadwordByte(c)));
  }
  out_.push_back(static_cast<char>(kHeadwordEnd));
}

void EntryEncoder::AddLine(std::string_view text) {
  try {
    AppendEncodedLine(text, out_);
  } catch (const DictionaryFormatError& e) {
    throw DictionaryFormatError(Describe(headword_) + ": " + e.what());
  }
  out_.push_back(static_cast<char>(kLineEnd));
  has_lines_ = true;
}

void EntryEncoder::AddCodedLine(std::string_view coded) {
  out_ += coded;
  out_.push_back(static_cast<char>(kLineEnd));
  has_lines_ = true;
}

void EntryEncoder::AddSeparator() {
  out_.push_back(static_cast<char>(kSeparator));
  has_lines_ = true;
}

void EntryEncoder::EndEntry() {
  if (!has_lines_) throw DictionaryFormatError(Describe(headword_) + " has no translation");
  out_.push_back(static_cast<char>(kTextEnd));
  CheckStoredSize(headword_, out_.size() - start_);
}

void AppendEncodedEntry(const DictionaryEntry& entry, std::string& out) {
  if (entry.headword.empty()) throw DictionaryFormatError("an entry has an empty headword");
  if (entry.lines.empty()) {
    throw DictionaryFormatError(Describe(entry.headword) + " has no translation");
  }
  const std::size_t start = out.size();
  try {
    EntryEncoder encoder(out);
    encoder.BeginEntry(entry.headword);
    for (const EntryLine& line : entry.lines) {
      if (line.separator) {
        encoder.AddSeparator();
      } else {
        encoder.AddLine(line.text);
      }
    }
    encoder.EndEntry();
  } catch (...) {
    out.resize(start);
    throw;
  }
}

std::string EncodeEntry(const DictionaryEntry& entry) {
  std::string out;
  AppendEncodedEntry(entry, out);
  return out;
}

void DictionaryWriter::SortByKey(std::vector<DictionaryEntry>& entries) {
  const std::vector<std::uint32_t> order = KeyOrder(
      entries.size(), [&](std::size_t i) -> std::string_view { return entries[i].headword; });
  std::vector<DictionaryEntry> sorted;
  sorted.reserve(entries.size());
  for (std::uint32_t i : order) sorted.push_back(std::move(entries[i]));
  entries = std::move(sorted);
}

std::string DictionaryWriter::Serialize(const std::vector<DictionaryEntry>& entries) {
  return Assemble(entries.size(), RawSize(entries),
                  [&](std::size_t i, std::string& out) { AppendEncodedEntry(entries[i], out); });
}

std::string DictionaryWriter::SerializeInKeyOrder(const std::vector<DictionaryEntry>& entries) {
  const std::vector<std::uint32_t> order = KeyOrder(
      entries.size(), [&](std::size_t i) -> std::string_view { return entries[i].headword; });
  return Assemble(entries.size(), RawSize(entries), [&](std::size_t i, std::string& out) {
    AppendEncodedEntry(entries[order[i]], out);
  });
}

std::string DictionaryWriter::SerializeInKeyOrder(const std::vector<EncodedEntry>& entries) {
  const std::vector<std::uint32_t> order =
      KeyOrder(entries.size(), [&](std::size_t i) { return entries[i].headword; });
  std::size_t body = 0;
  for (const EncodedEntry& e : entries) body += e.stored.size();
  return Assemble(entries.size(), body, [&](std::size_t i, std::string& out) {
    const EncodedEntry& e = entries[order[i]];
    CheckStoredSize(e.headword, e.stored.size());
    out += e.stored;
  });
}

void DictionaryWriter::Write(const std::string& path, const std::vector<DictionaryEntry>& entries) {
  const std::string bytes = SerializeInKeyOrder(entries);
  WriteFileAtomically(path, bytes);
}

}  // namespace zelvora
