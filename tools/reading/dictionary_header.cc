/*
 * Refuses a file that cannot be a dictionary, judging by its size and first bytes alone.
 * CheckDictionaryHeader tests in turn that the path opens, that the count is positive, that the
 * offset table fits and that the offsets read along with it rise. OpenProblem words a failed open,
 * here and for MappedDictionary's constructor.
 */
#include "reading/dictionary_header.h"

#include <array>
#include <optional>

#include "dictionary/format.h"
#include "dictionary/io_error.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/os_error.h"
#include "reading/dictionary_file_error.h"

namespace zelvora::tool {

namespace {

// The first read: the count and the first table values.
constexpr std::size_t kHeadBytes = 4096;

// Sign-extended: a stored value with its top bit set comes out negative and so fails the count or
// rising-order test below.
std::int64_t Le32At(const std::uint8_t* b) {
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                   std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

}  // namespace

std::string OpenProblem(int err, const std::string& path) {
  if (platform::IsFolder(path)) return "Is a directory";
  const platform::NativePath native(path);
  const std::optional<int> code = platform::FileLayerCode(err, &native);
  // An invalid name gets the same reason as a missing file.
  if (code == kFileNotFound || code == kInvalidFilename) return IoErrorMessage(kFileNotFound);
  return IoErrorFromOsError(err, native).what();
}

std::int32_t CheckDictionaryHeader(const std::string& path) {
  if (platform::IsFolder(path))
    throw DictionaryFileError(DictionaryFileError::Kind::kUnreadable, path, "Is a directory");
  platform::File file;
  std::int64_t size = 0;
  if (const int err = file.OpenForReading(path, size); err != 0) {
    throw DictionaryFileError(DictionaryFileError::Kind::kUnreadable, path, OpenProblem(err, path));
  }
  std::array<std::uint8_t, kHeadBytes> head{};
  std::size_t got = 0;
  if (const int err = file.ReadAt(0, head.data(), head.size(), got); err != 0) {
    throw DictionaryFileError(DictionaryFileError::Kind::kUnreadable, path,
                              IoErrorFromOsError(err).what());
  }
  const std::string not_dictionary = "not a dictionary file";
  if (got < kOffsetSize)
    throw DictionaryFileError(DictionaryFileError::Kind::kNotDictionary, path, not_dictionary);
  const std::int64_t values = Le32At(head.data());  // N + 1
  if (values <= 1)
    throw DictionaryFileError(DictionaryFileError::Kind::kNoEntries, path, "no entries");
  // N + 1 offsets follow the count, the last one ending the last entry. With 4-byte values, 3
  // entries store a count of 4 and the table ends at 4 * 5 = 20.
  const std::int64_t table_end = kOffsetSize * (values + 1);
  if (table_end > size)
    throw DictionaryFileError(DictionaryFileError::Kind::kNotDictionary, path, not_dictionary);
  // The values that came with the first read rise strictly from the table's end and stay
  // within the file. (Entry sizes are the reader's and check's concern.)
  std::int64_t before = table_end - 1;
  // Offset i fills bytes 4 * (i + 1) up to 4 * (i + 2), so only offsets that were read whole are
  // tested.
  for (std::int64_t i = 0; i < values && kOffsetSize * (i + 2) <= static_cast<std::int64_t>(got);
       ++i) {
    const std::int64_t value = Le32At(head.data() + kOffsetSize * (i + 1));
    // The first offset may equal the table's end, since `before` starts one below it; the last may
    // equal the file size.
    if (value <= before || value > size) {
      throw DictionaryFileError(DictionaryFileError::Kind::kNotDictionary, path, not_dictionary);
    }
    before = value;
  }
  return static_cast<std::int32_t>(values - 1);
}

}  // namespace zelvora::tool
