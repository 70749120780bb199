#include "peer_bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "timing.h"

extern char** environ;

namespace zelvora::bench {

namespace {

// Where the peer's output goes. Not /dev/null: GNU grep notices it and stops at the first
// match, which would time a lookup that reads almost nothing.
std::string PeerOutputPath() {
  return (std::filesystem::temp_directory_path() / "zelvora-bench-peer.out").string();
}

// Runs a program to its end with its output written to a scratch file, as a peer's lookup
// would run it (the output is read, not shown).
void RunQuietly(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = PeerOutputPath();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
}

}  // namespace

void RegisterPeerBenchmarks(const std::string& word_list, std::vector<std::string>& notes) {
  if (!std::filesystem::exists(word_list)) {
    notes.push_back("No Ding word list at " + word_list + ": the grep row is left out.");
    return;
  }
  // The word list's size is given in lines, its counterpart of entries.
  std::ifstream in(word_list, std::ios::binary);
  const auto lines = std::count(std::istreambuf_iterator<char>(in), {}, '\n');
  const Measurement m{"grep -i -w -m 50 haus (peer)", "Ding word list", lines};
  benchmark::RegisterBenchmark("PeerGrep", [m, word_list](benchmark::State& s) {
    TimeEachCall(s, m, std::function<void()>(), [&] {
      RunQuietly({"grep", "-i", "-w", "-m", "50", "haus", word_list});
    });
  })->Unit(benchmark::kMillisecond);
}

}  // namespace zelvora::bench
