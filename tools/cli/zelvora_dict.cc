// zelvora-dict: reads and builds dictionary files from the command line.
#include <exception>
#include <iostream>
#include <string>

#include "cli/command_table.h"
#include "cli/file_problem.h"
#include "cli/reading_commands.h"
#include "cli/usage.h"
#include "cli/write_check.h"
#include "compiler/source_error.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/io_error.h"
#include "dictionary/text_encoding.h"
#include "platform/console.h"
#include "reading/dictionary_file_error.h"

#ifndef ZELVORA_VERSION
#error "ZELVORA_VERSION must be defined by the build"
#endif

namespace {

constexpr int kExitUsage = 2;
using zelvora::tool::kExitFileProblem;

int Run(const std::string& name, const zelvora::tool::Arguments& args) {
  using namespace zelvora::tool;
  const Command* command = FindCommand(name);
  if (command == nullptr) throw UsageError("unknown command \"" + name + "\"");
  return command->run(args, std::cout, std::cerr);
}

// True when the arguments before a "--" ask for the help.
bool AsksForHelp(const zelvora::tool::Arguments& args) {
  for (const std::string& a : args) {
    // Behind "--" the arguments are plain words, so "grep -- -h" searches for "-h".
    if (a == "--") return false;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

// A file problem, "zelvora-dict: PATH: REASON.": the message gets its full stop here, as the
// viewer's error display adds it.
int ReportFileProblem(const std::string& message) {
  // Results still in the buffer go out first, so the message follows them.
  std::cout.flush();
  std::cerr << "zelvora-dict: " << message << ".\n";
  return kExitFileProblem;
}

int RunCommandLine(int argc, char** argv) {
  using namespace zelvora::tool;
  const Arguments all(argv + 1, argv + argc);
  // Help is looked for before the command name is read, so "grep word --help" prints the help and
  // searches nothing.
  if (AsksForHelp(all)) {
    std::cout << UsageText() << '\n' << HelpText();
    return 0;
  }
  // The count of 2 also ensures that all[0] exists. With further arguments "--version" is passed
  // to Run as a command name.
  if (argc == 2 && all[0] == "--version") {
    // The version is joined to its neighbours as adjacent string literals, so the macro must
    // expand to a quoted string.
    std::cout << "zelvora-dict (Zelvora) " ZELVORA_VERSION "\n";
    return 0;
  }
  if (argc < 2) throw UsageError("no command given");
  return Run(all[0], Arguments(all.begin() + 1, all.end()));
}

}  // namespace

int main(int argc, char** argv) {
  zelvora::platform::UseBinaryStandardStreams();
  // This has to come before the first output. From here on std::cout has a buffer of its own,
  // apart from C's stdio.
  std::ios::sync_with_stdio(false);
  int status = 0;
  // The handlers are tried from top to bottom, so the one for std::exception must stay last or it
  // would catch the specific types too. Each handler returns by itself; only a run without an
  // exception reaches the final flush.
  try {
    status = RunCommandLine(argc, argv);
  } catch (const zelvora::tool::UsageError& e) {
    std::cout.flush();
    std::cerr << "zelvora-dict: " << e.what() << "\n" << zelvora::tool::UsageText();
    return kExitUsage;
  } catch (const zelvora::tool::FileProblem& e) {
    return ReportFileProblem(e.what());
  } catch (const zelvora::tool::DictionaryFileError& e) {
    return ReportFileProblem(e.path() + ": " + e.reason());
  } catch (const zelvora::EInOutError& e) {
    return ReportFileProblem(e.what());
  } catch (const zelvora::compiler::SourceError& e) {
    std::cerr << "zelvora-dict: " << e.what() << '\n';
    return kExitFileProblem;
  } catch (const zelvora::DictionaryFormatError& e) {
    // The writer's messages quote headwords in Windows-1252.
    std::cerr << "zelvora-dict: " << zelvora::Cp1252ToUtf8(e.what()) << '\n';
    return kExitFileProblem;
  } catch (const std::exception& e) {
    std::cerr << "zelvora-dict: " << e.what() << '\n';
    return kExitFileProblem;
  }
  // A short result may still sit in the buffer when its command returns, so a full disk can first
  // show here. The write error then replaces the command's own status, be it 0 or 1.
  if (!std::cout.flush()) {
    std::cerr << "zelvora-dict: standard output: write error.\n";
    return kExitFileProblem;
  }
  return status;
}
