/*
 * Turns a scenario's source into a prepared folder and a plain script, then runs the replay
 * program on them. SetUpScenario goes through the source line by line: "@" lines write files or
 * fill fields of the Scenario, and the others gather in its script. RunReplayDriver must be given
 * the same folder, because it starts the program there and leaves the output files in it.
 */
#include "replay_run.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "dictionary/dictionary_writer.h"
#include "dictionary/format.h"
#include "dictionary/text_encoding.h"
#include "support/dictionary_fixture.h"

namespace zelvora::testing {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

namespace {

// Writes i in base 26 with "a" as zero, so 27 gives "aabb" and alphabetical order follows the
// index. Four letters hold 26^4 = 456976 values; larger ones wrap round.
std::string Words(std::int64_t i) {
  std::string s(4, 'a');
  for (int pos = 3; pos >= 0; --pos, i /= 26) s[pos] = static_cast<char>('a' + i % 26);
  return s;
}

void WriteDictionary(const std::string& path, const std::vector<DictionaryEntry>& entries) {
  if (entries.size() >= static_cast<std::size_t>(kMinEntries)) {
    DictionaryWriter::Write(path, entries);
    return;
  }
  // Too few entries for the writer: the same bytes laid out by hand.
  std::vector<std::string> stored;
  for (const auto& e : entries) stored.push_back(EncodeEntry(e));
  WriteBytes(path, RawDictionary(stored));
}

}  // namespace

Scenario SetUpScenario(const std::string& source, const TempDir& dir) {
  Scenario sc;
  for (const std::string& line : Lines(source)) {
    if (line.empty() || line[0] != '@') {
      sc.script += line + "\n";
      continue;
    }
    std::istringstream words(line.substr(1));
    std::string directive;
    words >> directive;
    std::string rest;
    // Skips the space after the directive but keeps the spaces inside the rest, which a settings
    // line may need. A directive with nothing after it leaves `rest` empty.
    std::getline(words >> std::ws, rest);
    if (directive == "dict" || directive == "words") {
      std::istringstream args(rest);
      std::string name;
      args >> name;
      if (name != "e_g" && name != "g_e") throw std::runtime_error("bad set-up line: " + line);
      std::vector<DictionaryEntry> entries;
      if (directive == "dict") {
        std::int64_t count = 0;
        args >> count;
        for (std::int64_t i = 0; i < count; ++i) {
          // For "e_g", index 1 gives the headword "eaaab" with the line "e1".
          entries.push_back(
              {name.substr(0, 1) + Words(i), {{name.substr(0, 1) + std::to_string(i)}}});
        }
      } else {
        std::vector<std::string> headwords;
        for (std::string w; args >> w;) headwords.push_back(Utf8ToCp1252(w));
        entries = EntriesFor(headwords);
      }
      WriteDictionary(dir.File(name + ".lib"), entries);
    } else if (directive == "settings-path") {
      sc.settings_path = rest;
    } else if (directive == "settings") {
      sc.settings_before.push_back(rest);
      sc.has_settings = true;
    } else if (directive == "file") {
      WriteBytes(dir.File(rest), "");
    } else if (directive == "expect-settings") {
      sc.settings_after.push_back(rest);
      sc.check_settings_after = true;
    } else if (directive == "expect-no-file") {
      sc.absent_after.push_back(rest);
    } else {
      throw std::runtime_error("unknown set-up line: " + line);
    }
  }
  // Written only after the loop, so "@settings-path" takes effect wherever it stands among the
  // "@settings" lines.
  if (sc.has_settings) {
    std::string bytes;
    for (const auto& l : sc.settings_before) bytes += l + "\n";
    WriteBytes(dir.File(sc.settings_path), bytes);
  }
  return sc;
}

int RunReplayDriver(const Scenario& sc, const TempDir& dir) {
  WriteBytes(dir.File("script.replay"), sc.script);
#ifdef _WIN32
  const std::string command = "cd /d \"" + dir.path() +
                              "\" && \"" ZELVORA_REPLAY_PATH "\" --settings \"" + sc.settings_path +
                              "\" script.replay > out.jsonl 2> err.txt";
#else
  const std::string command = "cd '" + dir.path() + "' && '" ZELVORA_REPLAY_PATH "' --settings '" +
                              sc.settings_path + "' script.replay > out.jsonl 2> err.txt";
#endif
  // Zero means success. On POSIX a failure comes back as a wait status, not as the plain exit
  // code, so compare it with 0 only.
  return std::system(command.c_str());
}

void RecordReplayOutput(const std::string& name, const std::string& bytes) {
  const char* folder = std::getenv("ZELVORA_REPLAY_RECORD_DIR");
  if (folder == nullptr || *folder == '\0') return;
  WriteBytes(std::string(folder) + "/" + name, bytes);
}

}  // namespace zelvora::testing
