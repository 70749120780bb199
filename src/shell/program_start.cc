/*
 * Takes a start from its arguments to an exit code. Help, version and usage errors are answered
 * before the host is asked for outside text or an instance name; after that the word is either
 * handed over or the application runs.
 */
#include "shell/program_start.h"

#include <cstdio>

#include "shell/single_instance.h"

namespace zelvora {

void StartHost::Print(std::string_view text, bool error) {
  std::FILE* stream = error ? stderr : stdout;
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

int StartProgram(const std::vector<std::string>& arguments, StartHost& host) {
  const CommandLine line = ParseCommandLine(arguments);
  switch (line.action) {
    case CommandLine::Action::kHelp:
      host.Print(std::string(UsageText()) + "\n" + std::string(HelpText()), false);
      return 0;
    case CommandLine::Action::kVersion:
      host.Print(VersionText(), false);
      return 0;
    case CommandLine::Action::kUsageError:
      host.Print("zelvora: " + line.problem + "\n" + std::string(UsageText()), true);
      return kUsageExitCode;
    case CommandLine::Action::kRun:
      break;
  }

  std::string source_text = line.word;
  if (line.source == WordSource::kSelection || line.source == WordSource::kClipboard) {
    source_text = host.OutsideText(line.source);
  }
  std::string notice;
  const std::optional<LookupRequest> request = RequestFrom(line, source_text, &notice);
  // An empty word is only reported; the start goes on and opens a window.
  if (!notice.empty()) host.Print(notice + "\n", true);

  // Only a word is handed over; a start without one opens its window as it always has.
  StartDecision decision = DecideStart(host.InstanceName(), request);
  if (decision.handed_over) return 0;

  StartRequest start;
  start.look_up = request;
  // Added after DecideStart, so a direction without a word is not handed over but selects the tab
  // in this start's own window.
  if (!request && line.direction) start.look_up = LookupRequest{line.direction, ""};
  // A borrowed pointer: `decision` owns the channel and must live until Run returns.
  start.channel = decision.channel.get();
  return host.Run(start);
}

}  // namespace zelvora
