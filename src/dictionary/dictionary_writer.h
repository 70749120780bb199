// Builds dictionary files for the tools and the tests; the viewer itself never writes one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelvora {

// One translation line, or a separator (an empty line, "------" and an empty line).
struct EntryLine {
  std::string text;  // Windows-1252
  bool separator = false;

  static EntryLine Separator() { return EntryLine{"", true}; }
  friend bool operator==(const EntryLine&, const EntryLine&) = default;
};

struct DictionaryEntry {
  std::string headword;  // Windows-1252
  std::vector<EntryLine> lines;
};

// An entry already in its stored form (the bytes EncodeEntry gives), with its headword for
// the ordering. Both views must outlive the serialization.
struct EncodedEntry {
  std::string_view headword;  // Windows-1252
  std::string_view stored;
};

// What the format cannot hold: too few entries, an entry too long, an empty headword or
// translation, a character that cannot be stored.
class DictionaryFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stored bytes of one entry: headword, headword end, coded text, text end. Token strings
// in a line are stored as their codes. Raises DictionaryFormatError.
std::string EncodeEntry(const DictionaryEntry& entry);

// EncodeEntry's bytes appended to `out`. On an error `out` is left as it was.
void AppendEncodedEntry(const DictionaryEntry& entry, std::string& out);

// The coded text of one line (without its line end). Raises DictionaryFormatError for a
// character that cannot be stored in a text.
std::string EncodeLine(std::string_view line);

// EncodeLine's bytes appended to `out`. On an error `out` may hold part of the line.
void AppendEncodedLine(std::string_view line, std::string& out);

// Stores entries one after another in their stored form, as EncodeEntry gives them, from
// their parts, without a DictionaryEntry. Raises DictionaryFormatError as EncodeEntry does;
// the bytes of an entry that fails are then partly written.
class EntryEncoder {
 public:
  explicit EntryEncoder(std::string& out) : out_(out) {}

  void BeginEntry(std::string_view headword);
  void AddLine(std::string_view text);
  // A line coded beforehand by AppendEncodedLine.
  void AddCodedLine(std::string_view coded);
  void AddSeparator();
  void EndEntry();

 private:
  std::string& out_;
  std::string_view headword_;
  std::size_t start_ = 0;
  bool has_lines_ = false;
};

class DictionaryWriter {
 public:
  // Writes the entries in stable search-key order, atomically. Raises DictionaryFormatError
  // before anything is written, or EInOutError.
  static void Write(const std::string& path, const std::vector<DictionaryEntry>& entries);

  // The whole file's bytes for already sorted entries.
  static std::string Serialize(const std::vector<DictionaryEntry>& sorted_entries);

  // The whole file's bytes for entries in any order, written in the order SortByKey would
  // give them, without moving the entries.
  static std::string SerializeInKeyOrder(const std::vector<DictionaryEntry>& entries);

  // The same for entries encoded beforehand: sorted stably by the search key of their
  // headwords. The stored bytes are taken as they are; only their size is checked.
  static std::string SerializeInKeyOrder(const std::vector<EncodedEntry>& entries);

  // Orders entries by search key; entries with equal keys keep their order.
  static void SortByKey(std::vector<DictionaryEntry>& entries);
};

}  // namespace zelvora
