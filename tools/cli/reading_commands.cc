/*
 * Runs the commands that read one dictionary file given by its path. They check the argument
 * count, parse numbers before touching the file, let FileReader check the header, and then test
 * positions against the entry count before reading entries. The check command goes its own way,
 * because it has to report on files that FileReader would refuse.
 */
#include "cli/reading_commands.h"

#include <charconv>
#include <cstdint>

#include "cli/file_problem.h"
#include "cli/usage.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "dictionary/text_encoding.h"
#include "reading/dictionary_file_error.h"
#include "reading/dictionary_header.h"

namespace zelvora::tool {

namespace {

void ExpectArguments(const Arguments& args, std::size_t count, const char* command) {
  if (args.size() != count) {
    throw UsageError(std::string(command) + " takes " + std::to_string(count) + " argument" +
                     (count == 1 ? "" : "s"));
  }
}

// The whole text must be the number: "12x" stops at the x, an empty text gives no number and one
// beyond 64 bits is out of range, and all three raise UsageError. "-5" does parse; ExpectInRange
// turns it away later.
std::int64_t ParseNumber(const std::string& text, const char* name) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw UsageError(std::string(name) + " must be a whole number, not \"" + text + "\"");
  }
  return value;
}

// A reader whose one direction is the given file (a path, resolved like a bare name), once
// the tool's header check has passed it.
struct FileReader {
  explicit FileReader(const std::string& path) : path(path) {
    CheckDictionaryHeader(path);
    // Both directions name the same file, so the commands can use kEnglishGerman throughout,
    // whichever dictionary was given.
    reader.SetFileName(kEnglishGerman, path);
    reader.SetFileName(kGermanEnglish, path);
  }
  std::int32_t ReadEntryCount() {
    return NamingFile(path, [&] {
      reader.ReadWordCounts();
      return reader.WordCount(kEnglishGerman);
    });
  }
  std::string path;
  DictionaryReader reader;
};

void ExpectInRange(std::int64_t value, std::int64_t last, const char* name) {
  // A negative bound means that no value could be right, so it gets its own message instead of a
  // range such as "0 ... -1".
  if (last < 0) throw UsageError(std::string("the file has too few entries for ") + name);
  if (value < 0 || value > last) {
    throw UsageError(std::string(name) + " must be 0 ... " + std::to_string(last) +
                     " for this file");
  }
}

}  // namespace

int RunCount(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
  ExpectArguments(args, 1, "count");
  FileReader file(args[0]);
  out << file.ReadEntryCount() << '\n';
  return 0;
}

int RunList(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
  ExpectArguments(args, 2, "list");
  const std::int64_t top = ParseNumber(args[1], "TOP");
  FileReader file(args[0]);
  // The last TOP is the entry count less kListRows, which keeps a full window inside the file. The
  // bound stems from a 32-bit count, so the narrowing cast below loses nothing.
  ExpectInRange(top, static_cast<std::int64_t>(file.ReadEntryCount()) - kListRows, "TOP");
  NamingFile(file.path, [&] {
    file.reader.ReadHeadwordWindow(
        kEnglishGerman, static_cast<std::int32_t>(top),
        [&](std::string_view headword) { out << Cp1252ToUtf8(headword) << '\n'; });
    return 0;
  });
  return 0;
}

int RunFind(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
  ExpectArguments(args, 2, "find");
  FileReader file(args[0]);
  // Zero is tested only to refuse a file without entries: a count of 0 makes the bound -1.
  ExpectInRange(0, static_cast<std::int64_t>(file.ReadEntryCount()) - 1, "a search");
  const std::string text = Utf8ToCp1252(args[1], kUnmatchable);
  NamingFile(file.path, [&] {
    // The search yields a position, and the headword there is printed without comparing it with
    // the text, so the line shows where the search landed and not that the word exists.
    const std::int32_t index = FindHeadword(file.reader, NormalizeKey(text), kEnglishGerman, text);
    file.reader.OpenDictionary(kEnglishGerman);
    const std::string headword = file.reader.ReadHeadword(index);
    file.reader.CloseDictionary();
    out << index << '\t' << Cp1252ToUtf8(headword) << '\n';
    return 0;
  });
  return 0;
}

int RunShow(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
  ExpectArguments(args, 2, "show");
  const std::int64_t index = ParseNumber(args[1], "INDEX");
  FileReader file(args[0]);
  ExpectInRange(index, static_cast<std::int64_t>(file.ReadEntryCount()) - 1, "INDEX");
  NamingFile(file.path, [&] {
    file.reader.ReadEntryLines(kEnglishGerman, static_cast<std::int32_t>(index),
                               [&](std::string_view line) { out << Cp1252ToUtf8(line) << '\n'; });
    return 0;
  });
  return 0;
}

int RunCheck(const Arguments& args, std::ostream& out, std::ostream& err) {
  ExpectArguments(args, 1, "check");
  const std::string& path = args[0];
  // A file that cannot be opened, or is no dictionary at all, is named as in every command;
  // check itself then says what exactly is wrong.
  std::string header_problem;
  try {
    CheckDictionaryHeader(path);
  } catch (const DictionaryFileError& e) {
    // Only the verdict that this is no dictionary is held back, to stand in the final message;
    // other problems leave here at once.
    if (e.kind() != DictionaryFileError::Kind::kNotDictionary) throw;
    header_problem = e.what();
  }
  const CheckResult result = NamingFile(path, [&] { return CheckDictionary(path); });
  if (result.ok) {
    out << "ok: " << result.entries << " entries\n";
    return 0;
  }
  err << "zelvora-dict: " << (header_problem.empty() ? path : header_problem) << ": ";
  // A negative index means that the problem belongs to no single entry.
  if (result.entry_index >= 0) err << "entry " << result.entry_index << ": ";
  err << Cp1252ToUtf8(result.problem) << '\n';
  return kExitFileProblem;
}

}  // namespace zelvora::tool
