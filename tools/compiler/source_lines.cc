/*
 * Reads a source file whole into memory, then walks it line by line and hands the converted lines
 * to a callback. Each line that is not skipped is screened for control characters on its raw
 * bytes, then converted, then passed on, so the callback sees only lines that passed both tests.
 * The first bad line ends the walk with an exception, after earlier lines have already been
 * delivered.
 */
#include "compiler/source_lines.h"

#include <cstdio>

#include "compiler/source_error.h"
#include "dictionary/dictionary_file.h"

namespace zelvora::compiler {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Progress is reported about every this many bytes.
constexpr std::size_t kProgressStep = 1 << 20;

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string ControlCharacterProblem(unsigned char c) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "control character U+%04X", c);
  return buffer;
}

}  // namespace

std::string ReadSourceFile(const std::string& path) {
  DictionaryFile file;
  file.Open(path);
  std::string bytes(static_cast<std::size_t>(file.size()), '\0');
  if (!bytes.empty()) file.ReadExact(0, bytes.data(), bytes.size());
  file.Close();
  return bytes;
}

void ForEachSourceLine(std::string_view utf8, const std::string& source_name,
                       ReplacementCounts& counts,
                       const std::function<void(std::int64_t, std::string_view)>& line_fn,
                       const ProgressFn& progress) {
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  std::string line;
  std::int64_t number = 0;
  std::size_t pos = 0;
  std::size_t next_progress = kProgressStep;
  while (pos < utf8.size()) {
    std::size_t end = utf8.find('\n', pos);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view raw = utf8.substr(pos, end - pos);
    pos = end + 1;
    // Skipped lines count too, so the number in an error matches the line in the file.
    ++number;
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    if (raw.starts_with('#') || IsBlank(raw)) continue;
    // Bytes of multi-byte UTF-8 sequences are 0x80 or above, so this test cannot mistake one for a
    // control character.
    for (char c : raw) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 && b != '\t') throw SourceError(source_name, number, ControlCharacterProblem(b));
    }
    if (!Utf8ToCp1252WithStandIns(raw, line, counts)) {
      throw SourceError(source_name, number, "not valid UTF-8");
    }
    // The view points into a buffer that the next line overwrites, so a callback that keeps the
    // text must copy it.
    line_fn(number, line);
    if (progress && pos >= next_progress) {
      progress(static_cast<double>(pos) / static_cast<double>(utf8.size()));
      next_progress = pos + kProgressStep;
    }
  }
  if (progress) progress(1.0);
}

}  // namespace zelvora::compiler
