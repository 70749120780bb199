#include "browser/settings/profile_file.h"

#include <optional>
#include <vector>

#include "browser/settings/profile_integer.h"
#include "dictionary/ascii_case.h"
#include "dictionary/atomic_file.h"
#include "dictionary/io_error.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/os_error.h"

namespace zelvora {

namespace {

struct Line {
  std::string_view content;
  std::string_view ending;  // "\r\n", "\n", or empty for a last line without one
};

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  while (!bytes.empty()) {
    const std::size_t nl = bytes.find('\n');
    if (nl == std::string_view::npos) {
      lines.push_back({bytes, {}});
      break;
    }
    const std::size_t end = nl > 0 && bytes[nl - 1] == '\r' ? nl - 1 : nl;
    lines.push_back({bytes.substr(0, end), bytes.substr(end, nl + 1 - end)});
    bytes.remove_prefix(nl + 1);
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::optional<std::string_view> SectionName(std::string_view content) {
  const std::string_view t = Trim(content);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

std::optional<std::string_view> KeyName(std::string_view content) {
  const std::size_t eq = content.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(content.substr(0, eq));
  if (key.empty()) return std::nullopt;
  return key;
}

// Where a key is, or would go, in the file's lines (-1: not there).
struct Location {
  int section_line = -1;
  int key_line = -1;
  int last_content_line = -1;  // the section's last non-blank line
};

// The first section of that name counts; a key is looked for up to the next section line.
Location Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Location at;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const std::string_view content = lines[i].content;
    if (auto name = SectionName(content)) {
      if (at.section_line >= 0) break;
      if (SameName(*name, section)) at.section_line = at.last_content_line = i;
      continue;
    }
    if (at.section_line < 0) continue;
    if (!Trim(content).empty()) at.last_content_line = i;
    if (at.key_line < 0) {
      auto name = KeyName(content);
      if (name && SameName(*name, key)) at.key_line = i;
    }
  }
  return at;
}

// The file's bytes; nullopt when it does not exist. Raises EInOutError for any other failure.
std::optional<std::string> ReadWholeFile(const platform::NativePath& path) {
  platform::File file;
  if (const int err = file.OpenForReading(path)) {
    if (platform::FileLayerCode(err, &path) == kFileNotFound) return std::nullopt;
    throw IoErrorFromOsError(err, path);
  }
  std::string bytes;
  if (const int err = file.ReadToEnd(bytes)) throw IoErrorFromOsError(err);
  return bytes;
}

std::string ValueOf(std::string_view content) {
  std::string_view v = Trim(content.substr(content.find('=') + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return std::string(v.substr(0, kProfileValueLimit));
}

// The line end to put after a last line that has none. A lone CR at its end is part of the
// line, so it gets a CR LF of its own rather than an LF that would turn it into a line end.
std::string_view EndFor(std::string_view written, std::string_view eol) {
  return !written.empty() && written.back() == '\r' ? std::string_view("\r\n") : eol;
}

// The lines added take the file's own line end, that of its first ended line, so that the file
// keeps one convention; a file with none takes the system's (CR LF on Windows, as its own
// settings-file functions write, LF on POSIX).
std::string WithValue(const std::vector<Line>& lines, const Location& at, std::string_view section,
                      std::string_view key, std::string_view value) {
  std::string_view eol = platform::kSystemLineEnd;
  for (const Line& l : lines) {
    if (!l.ending.empty()) {
      eol = l.ending;
      break;
    }
  }
  const std::string key_line = std::string(key) + "=" + std::string(value);
  std::string out;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const Line& l = lines[i];
    if (i == at.key_line) {
      // Keep the key as spelt and the spaces after "=", replace the rest.
      const std::size_t eq = l.content.find('=');
      const std::size_t value_start = l.content.find_first_not_of(" \t", eq + 1);
      out.append(l.content.substr(
          0, value_start == std::string_view::npos ? l.content.size() : value_start));
      out.append(value);
      out.append(l.ending);
      continue;
    }
    out.append(l.content);
    if (at.key_line < 0 && i == at.last_content_line) {
      out.append(l.ending.empty() ? EndFor(l.content, eol) : l.ending);
      out.append(key_line);
      out.append(l.ending.empty() ? std::string_view() : eol);
      continue;
    }
    out.append(l.ending);
  }
  if (at.section_line < 0) {
    if (!out.empty() && out.back() != '\n') out.append(EndFor(out, eol));
    out.append("[").append(section).append("]").append(eol);
    out.append(key_line).append(eol);
  }
  return out;
}

// Writes `bytes` to `target`. The file is replaced whole where its folder allows a new file
// beside it, so that a crash leaves the old file or the new one. Where the folder allows no new
// file but the file itself is writable (`exists`), it is written in place instead: truncated,
// written and flushed, so that the settings stay writable. A crash during that write can leave
// the file empty or cut short; the next start then reads the defaults (docs/reliability.md).
void ReplaceOrRewrite(const platform::NativePath& target, std::string_view bytes, bool exists) {
  std::optional<AtomicFile> replacement;
  try {
    replacement.emplace(target);
  } catch (const EInOutError& e) {
    if (!exists || e.code() != kAccessDenied) throw;
  }
  if (replacement) {
    replacement->Write(bytes);
    replacement->Commit();
    return;
  }
  platform::File file;
  if (const int err = file.OpenForRewriting(target)) throw IoErrorFromOsError(err, target);
  if (const int err = file.WriteAll(bytes)) throw IoErrorFromOsError(err);
  if (const int err = file.Flush()) throw IoErrorFromOsError(err);
  if (const int err = file.Close()) throw IoErrorFromOsError(err);
}

}  // namespace

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
  std::optional<std::string> bytes;
  try {
    bytes = ReadWholeFile(path_);
  } catch (const EInOutError&) {
    // Reading never reports anything: an unreadable file reads as a missing one.
  }
  if (!bytes) return std::string(fallback.substr(0, kProfileValueLimit));
  const std::vector<Line> lines = SplitLines(*bytes);
  const Location at = Find(lines, section, key);
  if (at.key_line < 0) return std::string(fallback.substr(0, kProfileValueLimit));
  return ValueOf(lines[at.key_line].content);
}

std::int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                      std::int32_t fallback) const {
  return ParseProfileInteger(ReadString(section, key, "")).value_or(fallback);
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) const {
  // A settings file that is a symbolic link is written through to the file it names.
  const platform::NativePath target = platform::ResolveLink(path_);
  try {
    if (platform::MakeFolders(target.Folder()) != 0) throw EInOutError(kAccessDenied);
    // A file the user made read-only stays as it is.
    if (const int err = platform::CheckWritable(target);
        err != 0 && platform::FileLayerCode(err, &target) != kFileNotFound) {
      throw EInOutError(kAccessDenied);
    }
    const std::optional<std::string> old = ReadWholeFile(target);
    const std::string old_bytes = old.value_or(std::string());  // the lines point into it
    const std::vector<Line> lines = SplitLines(old_bytes);
    ReplaceOrRewrite(target, WithValue(lines, Find(lines, section, key), section, key, value),
                     old.has_value());
  } catch (const EInOutError&) {
    throw EIniFileError("Unable to write to " + name_);
  }
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key,
                               std::int32_t value) const {
  WriteString(section, key, std::to_string(value));
}

}  // namespace zelvora
