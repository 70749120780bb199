// Builds dictionary files for the tools and the tests; the viewer itself never writes one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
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

// What the format cannot hold: too few entries, an entry too long, an empty headword or
// translation, a character that cannot be stored.
class DictionaryFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stored bytes of one entry: headword, headword end, coded text, text end. Token strings
// in a line are stored as their codes. Raises DictionaryFormatError.
std::string EncodeEntry(const DictionaryEntry& entry);

// The coded text of one line (without its line end). Raises DictionaryFormatError for a
// character that cannot be stored in a text.
std::string EncodeLine(const std::string& line);

class DictionaryWriter {
 public:
  // Sorts the entries stably by search key and writes the file atomically. Raises
  // DictionaryFormatError before anything is written, or EInOutError.
  static void Write(const std::string& path, std::vector<DictionaryEntry> entries);

  // The whole file's bytes for already sorted entries.
  static std::string Serialize(const std::vector<DictionaryEntry>& sorted_entries);

  // Orders entries by search key; entries with equal keys keep their order.
  static void SortByKey(std::vector<DictionaryEntry>& entries);
};

}  // namespace zelvora
