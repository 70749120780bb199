#include "dictionary/dictionary_reader.h"

#include <algorithm>

#include "dictionary/io_error.h"

namespace zelvora {

namespace {

// Closes the file when an error leaves a request, so that failures never leak handles.
class CloseOnError {
 public:
  explicit CloseOnError(DictionaryFile& file) : file_(file) {}
  ~CloseOnError() { file_.Abandon(); }
  CloseOnError(const CloseOnError&) = delete;
  CloseOnError& operator=(const CloseOnError&) = delete;

 private:
  DictionaryFile& file_;
};

std::int64_t TablePosition(std::int64_t index) {
  return kOffsetSize * (index + 1);
}

// A search probe reads the headword in short runs instead of byte by byte.
constexpr std::size_t kProbeChunk = 64;

}  // namespace

DictionaryReader::DictionaryReader()
    : file_names_{std::string(kDictionaryFileNames[kEnglishGerman]),
                  std::string(kDictionaryFileNames[kGermanEnglish])} {}

void DictionaryReader::ReadWordCounts() {
  for (int direction : {kEnglishGerman, kGermanEnglish}) {
    CloseOnError guard(file_);
    file_.Open(file_names_[direction]);
    word_counts_[direction] = file_.ReadInt32(0);
    file_.Close();
    // Wrapping subtraction: a hostile count of INT32_MIN must not overflow.
    word_counts_[direction] =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(word_counts_[direction]) - 1u);
  }
}

void DictionaryReader::ReadHeadwordWindow(int direction, std::int32_t top, const Sink& sink) {
  CloseOnError guard(file_);
  file_.Open(file_names_.at(direction));
  std::uint8_t table_bytes[kWindowTableBytes];
  file_.ReadExact(TablePosition(top), table_bytes, sizeof table_bytes);
  std::int64_t table[kListRows + 1];
  for (int i = 0; i <= kListRows; ++i) table[i] = LittleEndianInt32(table_bytes + kOffsetSize * i);

  // The twelve entries follow each other in the file, so one read fetches them all. Row k is
  // handed over only if the bytes up to its end arrived, which is where the read of that row
  // alone would have stopped short; a damaged table takes the row-by-row reads instead.
  std::size_t got = 0;
  const bool one_read = WindowIsRegular(table, file_.size()) &&
                        TryReadAll(table[0], table[kListRows] - table[0], got);
  std::string headword;
  for (int k = 0; k < kListRows; ++k) {
    // An entry never exceeds the buffer; a size outside 0 ... 3001 is clamped so that a
    // damaged table cannot make the read overrun it.
    auto count = static_cast<std::size_t>(
        std::clamp<std::int64_t>(table[k + 1] - table[k], 0, kEntryBufferSize));
    const std::uint8_t* entry = entry_buffer_.data();
    if (one_read) {
      if (table[k + 1] - table[0] > static_cast<std::int64_t>(got)) {
        throw EInOutError(kReadBeyondEnd);
      }
      entry += table[k] - table[0];
    } else {
      file_.ReadExact(table[k], entry_buffer_.data(), count);
    }
    headword.clear();
    for (std::size_t i = 0; i < count && entry[i] > kHeadwordStopMax; ++i) {
      headword.push_back(static_cast<char>(DecodeHeadwordByte(entry[i])));
    }
    sink(headword);
  }
  file_.Close();
}

bool DictionaryReader::WindowIsRegular(const std::int64_t* table, std::int64_t file_size) {
  if (table[0] < 0 || table[0] > file_size) return false;
  for (int k = 0; k < kListRows; ++k) {
    const std::int64_t size = table[k + 1] - table[k];
    if (size < 0 || size > kEntryBufferSize) return false;
  }
  return true;
}

bool DictionaryReader::TryReadAll(std::int64_t position, std::int64_t count, std::size_t& got) {
  try {
    got = file_.ReadSome(position, entry_buffer_.data(), static_cast<std::size_t>(count));
    return true;
  } catch (const EInOutError&) {
    // The row-by-row reads then report the error at the row where it arises.
    return false;
  }
}

void DictionaryReader::OpenDictionary(int direction) {
  file_.Open(file_names_.at(direction));
}

void DictionaryReader::CloseDictionary() {
  file_.Close();
}

std::string DictionaryReader::ReadHeadword(std::int32_t index) {
  ++headword_reads_;
  std::int64_t position = file_.ReadInt32Cached(TablePosition(index));
  const std::int64_t size = file_.size();
  std::string headword;
  // A conforming headword ends within the entry's 3001 bytes; a damaged one is cut there.
  const std::int64_t limit = position + kEntryBufferSize;
  std::uint8_t chunk[kProbeChunk];
  while (position < limit) {
    std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(kProbeChunk, limit - position));
    std::size_t got = file_.ReadSomeCached(position, chunk, want);
    if (got == 0) throw EInOutError(kReadBeyondEnd);
    for (std::size_t i = 0; i < got; ++i, ++position) {
      // A byte 0, and the file's last byte, are passed over, as the byte-wise probe does.
      if (position + 1 >= size || chunk[i] == kTextEnd) continue;
      if (chunk[i] == kHeadwordEnd) return headword;
      headword.push_back(static_cast<char>(DecodeHeadwordByte(chunk[i])));
    }
  }
  return headword;
}

void RenderEntryText(std::string_view entry, const DictionaryReader::Sink& sink) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(entry.data());
  const std::size_t count = entry.size();
  // The first byte is always a headword byte; the end search starts at the second.
  std::size_t i = 1;
  while (i < count && bytes[i] > kHeadwordStopMax) ++i;
  std::string line;
  // The first text byte is acted on before any test for the text end.
  for (std::size_t j = i + 1; j < count && (j == i + 1 || bytes[j] != kTextEnd); ++j) {
    const std::uint8_t b = bytes[j];
    if (b == kLineEnd) {
      sink(line);
      line.clear();
    } else if (b == kSeparator) {
      for (std::string_view s : kSeparatorLines) sink(s);
    } else if (auto token = TokenText(b)) {
      line.append(*token);
    } else {
      line.push_back(static_cast<char>(DecodeTextByte(b)));
    }
  }
  // Characters after the last line end are never shown.
}

void DictionaryReader::ReadEntryLines(int direction, std::int32_t index, const Sink& sink) {
  CloseOnError guard(file_);
  file_.Open(file_names_.at(direction));
  const std::int64_t start = file_.ReadInt32(TablePosition(index));
  if (start < 0 || start > file_.size()) throw EInOutError(kReadBeyondEnd);
  auto count =
      static_cast<std::size_t>(std::min<std::int64_t>(file_.size() - start, kEntryBufferSize));
  file_.ReadExact(start, entry_buffer_.data(), count);
  RenderEntryText(std::string_view(reinterpret_cast<const char*>(entry_buffer_.data()), count),
                  sink);
  file_.Close();
}

}  // namespace zelvora
