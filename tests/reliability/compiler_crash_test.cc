// The compiler killed with SIGKILL at its system calls while it writes dictionaries: each
// target is afterwards the old complete file or the new complete one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "kill_points.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

namespace fs = std::filesystem;

// A Ding word list of `lines` lines, each word carrying `tag` so that two lists differ in every
// entry.
std::string DingSource(int lines, const std::string& tag) {
  std::string s = "# generated\n";
  for (int i = 0; i < lines; ++i) {
    const std::string n = std::to_string(i);
    s += "Wort" + n + tag + " {n} | Worte" + n + tag + " {pl} :: word" + n + tag + " | words" + n +
         tag + "\n";
  }
  return s;
}

std::string Glossary(int lines, const std::string& tag) {
  std::string s;
  for (int i = 0; i < lines; ++i) {
    s += "wort" + std::to_string(i) + tag + "\tword " + std::to_string(i) + "\n";
  }
  return s;
}

// Runs the compiler to its end in this process's child.
void Compile(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(ZELVORA_DICT_PROGRAM));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Its summary is of no interest here.
  std::freopen("/dev/null", "w", stdout);
  // A sanitizer build's leak check cannot run under ptrace; the compiler's leaks are not what
  // this test looks at.
  ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  ::execv(ZELVORA_DICT_PROGRAM, argv.data());
  ::_exit(127);
}

void RunToEnd(const std::vector<std::string>& args) {
  const std::string command = std::string(ZELVORA_DICT_PROGRAM);
  ASSERT_GT(testing::CountKillPoints([&] { Compile(args); }), 0) << command;
}

// Kills the compile at about 25 of its points, evenly spread, and at each of the last 80
// points, where the files are written; `targets` must each be old or new afterwards.
std::map<std::string, int> KillCompiles(const std::vector<std::string>& args,
                                        const std::map<std::string, std::string>& old_files,
                                        const std::map<std::string, std::string>& new_files,
                                        int* points_tried) {
  auto reset = [&] {
    for (const auto& [path, bytes] : old_files) testing::WriteBytes(path, bytes);
  };
  reset();
  const int points = testing::CountKillPoints([&] { Compile(args); });
  std::map<std::string, int> outcomes;
  *points_tried = 0;
  const int stride = std::max(1, points / 25);
  for (int point = 1; point <= points; ++point) {
    if (point % stride != 0 && point < points - 80) continue;
    SCOPED_TRACE("kill point " + std::to_string(point) + " of " + std::to_string(points));
    reset();
    testing::KillAtPoint([&] { Compile(args); }, point);
    ++*points_tried;
    for (const auto& [path, bytes] : old_files) {
      const std::string now = testing::ReadBytes(path);
      const bool is_old = now == bytes;
      const bool is_new = now == new_files.at(path);
      EXPECT_TRUE(is_old || is_new) << path << " is neither the old nor the new file";
      ++outcomes[is_old ? "old" : "new"];
    }
    for (const auto& e : fs::directory_iterator(fs::path(old_files.begin()->first).parent_path())) {
      if (old_files.count(e.path().string()) == 0) fs::remove(e.path());
    }
  }
  return outcomes;
}

TEST(CompilerCrashTest, GlossaryBuildKilledAtItsPointsLeavesOldOrNewFile) {
  testing::TempDir src;
  testing::TempDir out;
  const std::string target = out.File("g_e.lib");
  testing::WriteBytes(src.File("old.tsv"), Glossary(200, "a"));
  testing::WriteBytes(src.File("new.tsv"), Glossary(1000, "b"));
  RunToEnd({"build", "--from", "tsv", src.File("old.tsv"), "-o", target});
  const std::string old_bytes = testing::ReadBytes(target);
  RunToEnd({"build", "--from", "tsv", src.File("new.tsv"), "-o", target});
  const std::string new_bytes = testing::ReadBytes(target);
  ASSERT_NE(old_bytes, new_bytes);

  int tried = 0;
  auto outcomes = KillCompiles({"build", "--from", "tsv", src.File("new.tsv"), "-o", target},
                               {{target, old_bytes}}, {{target, new_bytes}}, &tried);
  EXPECT_GT(outcomes["old"], 0);
  EXPECT_GT(outcomes["new"], 0);
  std::printf("glossary build: %d kill points tried, old %d, new %d\n", tried, outcomes["old"],
              outcomes["new"]);
}

TEST(CompilerCrashTest, DingBuildKilledAtItsPointsLeavesEachFileOldOrNew) {
  testing::TempDir src;
  testing::TempDir out;
  testing::WriteBytes(src.File("old.txt"), DingSource(100, "a"));
  testing::WriteBytes(src.File("new.txt"), DingSource(400, "b"));
  const std::vector<std::string> files = {out.File("e_g.lib"), out.File("g_e.lib")};
  std::map<std::string, std::string> old_files, new_files;
  RunToEnd({"build", "--from", "ding", src.File("old.txt"), "--out-dir", out.path()});
  for (const auto& f : files) old_files[f] = testing::ReadBytes(f);
  RunToEnd({"build", "--from", "ding", src.File("new.txt"), "--out-dir", out.path()});
  for (const auto& f : files) new_files[f] = testing::ReadBytes(f);

  int tried = 0;
  auto outcomes =
      KillCompiles({"build", "--from", "ding", src.File("new.txt"), "--out-dir", out.path()},
                   old_files, new_files, &tried);
  EXPECT_GT(outcomes["old"], 0);
  EXPECT_GT(outcomes["new"], 0);
  std::printf("ding build: %d kill points tried, %d files old, %d new\n", tried, outcomes["old"],
              outcomes["new"]);
}

}  // namespace
}  // namespace zelvora
