#include "cli/build_command.h"

#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "cli/file_problem.h"
#include "cli/progress.h"
#include "cli/usage.h"
#include "compiler/ding_compiler.h"
#include "compiler/ding_line.h"
#include "compiler/form_entries.h"
#include "compiler/form_resources.h"
#include "compiler/glossary.h"
#include "compiler/source_lines.h"
#include "compiler/usage_counts.h"
#include "dictionary/atomic_file.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"

namespace zelvora::tool {

namespace {

struct BuildOptions {
  std::string from;
  std::string source;
  std::optional<std::string> out_dir;
  std::optional<std::string> out_file;
  std::optional<std::string> wordnet;  // WordNet's folder, or "" to go without
  bool forms = true;
  bool keep_probes = true;
  compiler::EnglishForms english_forms = compiler::EnglishForms::kRulesAndWordLists;
};

// Where Debian's package wordnet-base puts WordNet's counts of tagged senses and its forms.
constexpr const char* kDefaultWordNet = "/usr/share/wordnet";

BuildOptions ParseBuildOptions(const Arguments& args) {
  BuildOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--from") {
      o.from = value();
    } else if (a == "--out-dir") {
      o.out_dir = value();
    } else if (a == "-o") {
      o.out_file = value();
    } else if (a == "--wordnet") {
      o.wordnet = value();
    } else if (a == "--no-forms") {
      o.forms = false;
    } else if (a == "--all-forms") {
      o.keep_probes = false;
    } else if (a == "--english-forms") {
      const std::string& from = value();
      if (from == "hunspell") {
        o.english_forms = compiler::EnglishForms::kHunspell;
      } else if (from != "word-lists") {
        throw UsageError("--english-forms takes word-lists or hunspell");
      }
    } else if (a.starts_with("-") || !o.source.empty()) {
      throw UsageError("build does not take \"" + a + "\"");
    } else {
      o.source = a;
    }
  }
  if (o.source.empty()) throw UsageError("build needs a SOURCE");
  if (o.from == "ding") {
    if (!o.out_dir || o.out_file) throw UsageError("build --from ding takes --out-dir DIR");
  } else if (o.wordnet) {
    throw UsageError("--wordnet goes with --from ding");
  } else if (o.from == "tsv") {
    if (!o.out_file || o.out_dir) throw UsageError("build --from tsv takes -o FILE");
  } else {
    throw UsageError("build needs --from ding or --from tsv");
  }
  return o;
}

std::string EncodeSorted(std::vector<DictionaryEntry>& entries, Progress* progress,
                         const std::string& name) {
  if (progress != nullptr) progress->Show(name + ": sorting and encoding");
  std::string bytes = DictionaryWriter::SerializeInKeyOrder(entries);
  entries = {};  // the bytes are all that is needed from here on
  return bytes;
}

void PrintDirection(std::ostream& out, const std::string& name, std::size_t entries,
                    const compiler::CollectorStats& s) {
  out << name << ": " << entries << " entries for " << s.headwords << " headwords; " << s.merged
      << " headwords merged from several source lines, " << s.split << " split into "
      << s.split_entries << " entries";
  if (s.broken_lines > 0) out << ", " << s.broken_lines << " over-long lines broken";
  out << '\n';
}

void PrintReplaced(std::ostream& out, const compiler::ReplacementCounts& r) {
  out << "characters replaced by stand-ins: " << r.missing_in_cp1252 << " that Windows-1252 lacks, "
      << r.unstorable_in_text << " that a translation cannot hold\n";
}

// Runs `second` on a thread of its own while this one runs `first`; an error of either is
// raised once both have ended.
template <typename First, typename Second>
void RunSideBySide(First first, Second second) {
  std::exception_ptr second_failure;
  std::thread thread([&] {
    try {
      second();
    } catch (...) {
      second_failure = std::current_exception();
    }
  });
  try {
    first();
  } catch (...) {
    thread.join();
    throw;
  }
  thread.join();
  if (second_failure) std::rethrow_exception(second_failure);
}

// WordNet's counts and forms from the folder named, which must hold them, or else from the
// installed one when it is there. Without them the English senses are ordered by the word
// list alone.
compiler::UsageCounts ReadUsageCounts(const BuildOptions& o, std::ostream& out) {
  if (o.wordnet && o.wordnet->empty()) return {};  // --wordnet "": without
  const std::string folder = o.wordnet.value_or(kDefaultWordNet);
  auto read = [&](const char* name) {
    const std::string path = folder + "/" + name;
    return NamingFile(path, [&] { return compiler::ReadSourceFile(path); });
  };
  std::string counts;
  try {
    counts = compiler::ReadSourceFile(folder + "/cntlist.rev");
  } catch (const EInOutError& e) {
    if (o.wordnet || e.code() != kFileNotFound)
      throw FileProblem(folder + "/cntlist.rev", e.what());
    out << "English word classes: " << folder << " not found (package wordnet-base)\n";
    return {};
  }
  compiler::UsageCounts usage = compiler::UsageCounts::FromCntlist(counts);
  usage.AddIrregularForms(compiler::WordClass::kNoun, read("noun.exc"));
  usage.AddIrregularForms(compiler::WordClass::kVerb, read("verb.exc"));
  usage.AddIrregularForms(compiler::WordClass::kAdjective, read("adj.exc"));
  out << "English word classes: " << folder << '\n';
  return usage;
}

// The morphology the word forms come from; what is missing is named, and its forms are left
// out.
compiler::FormResources LoadForms(const BuildOptions& o, std::ostream& out) {
  if (!o.forms) return {};
  compiler::FormResources forms = compiler::LoadFormResources({}, o.english_forms);
  for (const std::string& path : forms.missing) {
    out << "word forms: " << path
        << " is not installed; the forms it gives are left out (install hunspell-de-de, "
           "wngerman, wamerican and wbritish)\n";
  }
  return forms;
}

void PrintForms(std::ostream& out, const std::string& name, const compiler::FormStats& s) {
  out << name << ": " << s.forms << " word forms as headwords, " << s.new_headwords
      << " of them new";
  if (s.left_out > 0) {
    out << "; " << s.left_out << " rarer ones left out, to keep the search's probes";
  }
  out << '\n';
}

int BuildDing(const BuildOptions& o, std::ostream& out) {
  const std::string source =
      NamingFile(o.source, [&] { return compiler::ReadSourceFile(o.source); });
  const compiler::UsageCounts usage = ReadUsageCounts(o, out);
  compiler::LanguageData data;
  if (!usage.empty()) data.english_usage = &usage;
  const compiler::FormResources forms = LoadForms(o, out);
  Progress progress;
  // One dictionary file as it is compiled: its name, the side of the word list its headwords
  // come from, its bytes and what the compile counted.
  struct CompiledFile {
    std::string name;
    int from;
    std::string bytes;
    std::size_t entries = 0;
    compiler::DingDirection result;
    compiler::FormStats forms;
  };
  CompiledFile directions[] = {
      {std::string(kDictionaryFileNames[kGermanEnglish]), compiler::kGermanSide, {}, 0, {}, {}},
      {std::string(kDictionaryFileNames[kEnglishGerman]), compiler::kEnglishSide, {}, 0, {}, {}}};
  auto compile = [&](CompiledFile& d, Progress* shown) {
    const std::string& name = d.name;
    compiler::ProgressFn report;
    if (shown != nullptr) {
      report = [&](double f) {
        // After the last line the entries are sorted and stored.
        if (f < 1.0) {
          shown->Show("compiling", f);
        } else {
          shown->Show(name + ": sorting and encoding");
        }
      };
    }
    d.bytes = o.forms
                  ? compiler::CompileDingFileWithForms(source, o.source, d.from, forms, d.result,
                                                       d.forms, report, o.keep_probes, data)
                  : compiler::CompileDingFile(source, o.source, d.from, d.result, report, data);
    d.entries = d.result.entry_count;
  };
  // The two directions are independent; the second compiles on its own thread while this
  // one compiles the first and shows the progress.
  RunSideBySide([&] { compile(directions[0], &progress); },
                [&] { compile(directions[1], nullptr); });
  progress.Show("writing");
  // Both files are complete beside their targets before either is renamed into place.
  const std::string german_path = *o.out_dir + "/" + directions[0].name;
  const std::string english_path = *o.out_dir + "/" + directions[1].name;
  NamingFile(*o.out_dir, [&] {
    AtomicFile german_english(german_path);
    AtomicFile english_german(english_path);
    NamingFile(german_path, [&] {
      german_english.Write(directions[0].bytes);
      return 0;
    });
    NamingFile(english_path, [&] {
      english_german.Write(directions[1].bytes);
      return 0;
    });
    NamingFile(german_path, [&] {
      german_english.Commit();
      return 0;
    });
    NamingFile(english_path, [&] {
      english_german.Commit();
      return 0;
    });
    return 0;
  });
  progress.Done();

  out << o.source << ": " << directions[0].result.source_lines << " lines\n";
  for (const CompiledFile& d : directions) PrintDirection(out, d.name, d.entries, d.result.stats);
  if (o.forms) {
    for (const CompiledFile& d : directions) PrintForms(out, d.name, d.forms);
  }
  // Both passes read the same lines, so either pass's counts describe the source.
  PrintReplaced(out, directions[0].result.replaced);
  const std::int64_t skipped =
      directions[0].result.skipped_terms + directions[1].result.skipped_terms;
  if (skipped > 0) out << "terms without a word to list them under: " << skipped << '\n';
  return 0;
}

int BuildGlossary(const BuildOptions& o, std::ostream& out) {
  compiler::GlossaryResult result = compiler::ParseGlossary(
      NamingFile(o.source, [&] { return compiler::ReadSourceFile(o.source); }), o.source);
  const std::size_t entries = result.entries.size();
  Progress progress;
  const std::string bytes = EncodeSorted(result.entries, &progress, *o.out_file);
  NamingFile(*o.out_file, [&] {
    WriteFileAtomically(*o.out_file, bytes);
    return 0;
  });
  progress.Done();
  PrintDirection(out, *o.out_file, entries, result.stats);
  PrintReplaced(out, result.replaced);
  return 0;
}

}  // namespace

int RunBuild(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
  const BuildOptions o = ParseBuildOptions(args);
  return o.from == "ding" ? BuildDing(o, out) : BuildGlossary(o, out);
}

}  // namespace zelvora::tool
