// The whole window logic on a hostile dictionary: the input's last bytes choose user actions
// (keys, typing, scroll moves, clicks, tabs, menu items), the rest is the file, used for both
// directions. After every action the lists must be bounded and every error box must show one
// of the errors a damaged file can give; no handle may stay open.
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "browser/form/main_form.h"
#include "browser/form/window_host.h"
#include "dictionary/format.h"
#include "headless/headless_view.h"
#include "headless/replay_commands.h"
#include "request_guard.h"
#include "scratch_file.h"

namespace zelvora {
namespace {

class CountingHost : public WindowHost {
 public:
  int MeasureLayoutUnit() override { return 16; }
  void ShowErrorMessage(const std::string& text) override {
    // The reader's error, and the scroll bar's refusal of the range a count under 12 gives.
    static const std::set<std::string> expected = {"Read beyond end of file.",
                                                   "Scrollbar property out of range."};
    if (expected.count(text) == 0) std::fprintf(stderr, "error box: %s\n", text.c_str());
    fuzz::Require(expected.count(text) == 1, "an error box shows an error of a damaged file");
  }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

// The action for one input byte; `next` is the byte after it, for a scroll position.
std::string Action(std::uint8_t b, std::uint8_t next) {
  static const char* const kFixed[] = {"key Down",       "key Up",
                                       "key PgDn",       "key PgUp",
                                       "key Home",       "key End",
                                       "key Esc",        "key Backspace",
                                       "type a",         "type w",
                                       "type z",         "scroll line-down",
                                       "scroll page-up", "scroll bottom",
                                       "scroll top",     "tab 0",
                                       "tab 1",          "menu german-english",
                                       "alt e",          "click-translation 0"};
  constexpr int kFixedCount = sizeof kFixed / sizeof kFixed[0];
  const int choice = b % (kFixedCount + 2);
  if (choice < kFixedCount) return kFixed[choice];
  if (choice == kFixedCount) return "click " + std::to_string(b / (kFixedCount + 2) % kListRows);
  return "scroll to " + std::to_string(next * 257);
}

}  // namespace
}  // namespace zelvora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvora;
  // The window opens its files by bare name in the current folder.
  static const fuzz::ScratchFolder folder("window");
  static const fuzz::ScratchFile english_german(folder.path() + "/e_g.lib");
  static const fuzz::ScratchFile german_english(folder.path() + "/g_e.lib");
  const std::size_t actions = size == 0 ? 0 : std::min<std::size_t>(data[size - 1], size - 1);
  const std::size_t file_size = size - actions - (size == 0 ? 0 : 1);
  english_german.Replace(data, file_size);
  german_english.Replace(data, file_size);
  const fuzz::InFolder in_folder(folder.path());
  const fuzz::HandleLeakCheck handles;

  CountingHost host;
  MainForm form(host, folder.path() + "/zelvora.ini");
  HeadlessView view(form);
  form.Open();
  for (std::size_t i = 0; i < actions; ++i) {
    const std::size_t at = file_size + i;
    RunReplayCommand(view, Action(data[at], at + 1 < size ? data[at + 1] : 0));
    fuzz::Require(form.ListBox1.Items().size() <= static_cast<std::size_t>(kListRows),
                  "the headword list holds at most twelve rows");
    std::size_t shown = 0;
    for (const auto& line : form.ListBox2.Items()) shown += line.size() + 1;
    fuzz::Require(shown <= std::size_t{kEntryBufferSize} * 14, "the translation is bounded");
  }
  handles.Check();
  return 0;
}
