/*
 * Compiles one direction of the Ding word list into a temporary dictionary file and answers word
 * lookups from it through the reader. The first For(side) call that finds the list does the
 * compiling, with the installed usage counts, and later calls share that object and its open/close
 * state. Text is UTF-8 at the interface and Windows-1252 towards the reader.
 */
#include "compiled_ding.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "compiler/ding_line.h"
#include "compiler/usage_counts.h"
#include "dictionary/search.h"
#include "dictionary/text_encoding.h"
#include "ding_words.h"

namespace zelvora::compiler {

namespace {

// nullopt means that the file did not open; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

const LanguageData& InstalledLanguageData() {
  static const UsageCounts usage = [] {
    const std::string folder = "/usr/share/wordnet/";
    const std::optional<std::string> counts = ReadFile(folder + "cntlist.rev");
    // Without the counts the exception lists are not read either, and the data below carries a
    // null pointer. A missing exception list alone just adds no forms.
    if (!counts) return UsageCounts();
    UsageCounts read = UsageCounts::FromCntlist(*counts);
    read.AddIrregularForms(WordClass::kNoun, ReadFile(folder + "noun.exc").value_or(""));
    read.AddIrregularForms(WordClass::kVerb, ReadFile(folder + "verb.exc").value_or(""));
    read.AddIrregularForms(WordClass::kAdjective, ReadFile(folder + "adj.exc").value_or(""));
    return read;
  }();
  static const LanguageData data{usage.empty() ? nullptr : &usage};
  return data;
}

CompiledDirection* CompiledDirection::For(int side) {
  static std::map<int, std::unique_ptr<CompiledDirection>> compiled;
  auto& slot = compiled[side];
  // A missing word list leaves the slot null, so the next call looks for it again.
  if (!slot) {
    const std::optional<std::string> source = ReadDingList();
    if (!source) return nullptr;
    slot.reset(new CompiledDirection(*source, side));
  }
  return slot.get();
}

CompiledDirection::Found CompiledDirection::Lookup(const std::string& word) {
  const std::string typed = Utf8ToCp1252(word);
  const std::int32_t index = FindHeadword(reader_, NormalizeKey(typed), direction_, typed);
  Found found;
  reader_.OpenDictionary(direction_);
  found.headword = Cp1252ToUtf8(reader_.ReadHeadword(index));
  reader_.CloseDictionary();
  // The sink gets a view, so each line is kept as a converted copy.
  reader_.ReadEntryLines(direction_, index,
                         [&](std::string_view line) { found.lines.push_back(Cp1252ToUtf8(line)); });
  return found;
}

CompiledDirection::CompiledDirection(const std::string& source, int side)
    : direction_(side == kGermanSide ? kGermanEnglish : kEnglishGerman) {
  DingDirection summary;
  const std::string path = folder_.File(side == kGermanSide ? "g_e.lib" : "e_g.lib");
  testing::WriteBytes(
      path, CompileDingFile(source, kDingPath, side, summary, {}, InstalledLanguageData()));
  // Both directions name the one compiled file, so ReadWordCounts has a file for either; Lookup
  // asks only for direction_.
  reader_.SetFileName(kEnglishGerman, path);
  reader_.SetFileName(kGermanEnglish, path);
  reader_.ReadWordCounts();
}

}  // namespace zelvora::compiler
