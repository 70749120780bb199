// Reads dictionary files on demand: each request opens the direction's file, reads what it
// needs through the offset table and closes the file again. Nothing is cached between requests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dictionary/dictionary_file.h"
#include "dictionary/format.h"

namespace zelvora {

inline constexpr int kEnglishGerman = 0;
inline constexpr int kGermanEnglish = 1;

// The dictionary file of each direction, by bare name: the viewer opens it in the current
// folder, the compiler writes it.
inline constexpr std::array<std::string_view, 2> kDictionaryFileNames{"e_g.lib", "g_e.lib"};

class DictionaryReader {
 public:
  // Receives one decoded headword or translation line (Windows-1252 bytes).
  using Sink = std::function<void(std::string_view)>;

  DictionaryReader();

  // The file of a direction, a bare name resolved against the current folder at each open.
  void SetFileName(int direction, std::string name) { file_names_.at(direction) = std::move(name); }
  const std::string& FileName(int direction) const { return file_names_.at(direction); }

  // Reads both files' counts, English-German first. A count not reached stays as it was.
  void ReadWordCounts();
  std::int32_t WordCount(int direction) const { return word_counts_.at(direction); }

  // Hands the headwords of entries top ... top + 11 to `sink`, in order.
  void ReadHeadwordWindow(int direction, std::int32_t top, const Sink& sink);

  // The search's access: open once, read headwords by entry index, close.
  void OpenDictionary(int direction);
  std::string ReadHeadword(std::int32_t index);
  void CloseDictionary();
  // Closes a file that a failed search left open, reporting nothing.
  void AbandonDictionary() noexcept { file_.Abandon(); }

  // Headwords read by searches since the reader was made; lets tests and benchmarks see
  // how many probes a search took.
  std::int64_t headword_reads() const { return headword_reads_; }

  // Hands the translation lines of one entry to `sink`, in order; a line may be empty.
  void ReadEntryLines(int direction, std::int32_t index, const Sink& sink);

 private:
  std::array<std::string, 2> file_names_;
  std::array<std::int32_t, 2> word_counts_{0, 0};
  DictionaryFile file_;
  // True when the entries of a list position can be read at once: the first starts inside the
  // file and every size is 0 ... 3001. Otherwise (a damaged table) they are read row by row.
  static bool WindowIsRegular(const std::int64_t* table, std::int64_t file_size);
  // Reads `count` bytes at `position` into the buffer; false if the read failed.
  bool TryReadAll(std::int64_t position, std::int64_t count, std::size_t& got);

  // An entry is read into the buffer's first 3001 bytes; a list fill reads its twelve entries
  // into it at once.
  std::array<std::uint8_t, kListRows * kEntryBufferSize> entry_buffer_{};
  std::int64_t headword_reads_ = 0;
};

// Renders the entry bytes `entry` (headword, headword end, text, text end) into lines.
// Only the given bytes are examined: a text without its end stops where the bytes stop.
void RenderEntryText(std::string_view entry, const DictionaryReader::Sink& sink);

}  // namespace zelvora
