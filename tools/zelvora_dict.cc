// zelvora-dict: reads and builds dictionary files from the command line.
#include <exception>
#include <iostream>
#include <string>

#include "build_command.h"
#include "compiler/source_error.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/io_error.h"
#include "dictionary/text_encoding.h"
#include "platform/console.h"
#include "reading_commands.h"
#include "usage.h"

namespace {

constexpr int kExitFailure = 1;
// Status 2 means the command line was wrong, status 1 that the work itself failed.
constexpr int kExitUsage = 2;

// The command's return value becomes the exit status; failures raised as exceptions pass through
// to the handlers in main.
int Run(const std::string& command, const zelvora::tool::Arguments& args) {
  using namespace zelvora::tool;
  if (command == "count") return RunCount(args, std::cout);
  if (command == "list") return RunList(args, std::cout);
  if (command == "find") return RunFind(args, std::cout);
  if (command == "show") return RunShow(args, std::cout);
  if (command == "check") return RunCheck(args, std::cout, std::cerr);
  if (command == "build") return RunBuild(args, std::cout);
  throw UsageError("unknown command \"" + command + "\"");
}

}  // namespace

int main(int argc, char** argv) {
  using zelvora::tool::kHelp;
  using zelvora::tool::kUsage;
  zelvora::platform::UseBinaryStandardStreams();
  // Help is recognised only as the sole argument; "--help count" reaches Run as an unknown command
  // and ends with status 2.
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage << '\n' << kHelp;
    return 0;
  }
  try {
    // Must come before the next statement: with argc 1, argv + 2 would lie beyond argv + argc.
    // Thrown inside the try, it gets the same usage text as an unknown command.
    if (argc < 2) throw zelvora::tool::UsageError("no command given");
    // "find x" gives the command "find" and the arguments {"x"}; a command alone gets an empty
    // list.
    return Run(argv[1], zelvora::tool::Arguments(argv + 2, argv + argc));
  } catch (const zelvora::tool::UsageError& e) {
    std::cerr << "zelvora-dict: " << e.what() << "\n" << kUsage;
    return kExitUsage;
  } catch (const zelvora::EInOutError& e) {
    // The message gets its full stop here, as the viewer's error display adds it.
    std::cerr << e.what() << ".\n";
    return kExitFailure;
  } catch (const zelvora::compiler::SourceError& e) {
    std::cerr << "zelvora-dict: " << e.what() << '\n';
    return kExitFailure;
  } catch (const zelvora::DictionaryFormatError& e) {
    // The writer's messages quote headwords in Windows-1252.
    std::cerr << "zelvora-dict: " << zelvora::Cp1252ToUtf8(e.what()) << '\n';
    return kExitFailure;
  } catch (const std::exception& e) {
    // The base-class handler has to stay last, or it would take exceptions meant for the ones
    // above. DamagedFileError arrives here, so it exits with 1 and prints no usage.
    std::cerr << "zelvora-dict: " << e.what() << '\n';
    return kExitFailure;
  }
}
