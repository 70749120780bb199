// Every write of the program killed with SIGKILL at each of its system calls (and, for long
// writes, in the middle of them): the target is afterwards the old complete file or the new
// complete one, never a mixture or a truncated file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "browser/settings/profile_file.h"
#include "browser/settings/settings.h"
#include "dictionary/atomic_file.h"
#include "dictionary/dictionary_reader.h"
#include "kill_points.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

namespace fs = std::filesystem;

// Removes what killed writes left besides `keep`: temporary files whose rename never came.
int RemoveLeftovers(const std::string& folder, const std::set<std::string>& keep) {
  int removed = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (keep.count(e.path().filename().string()) == 0) {
      fs::remove(e.path());
      ++removed;
    }
  }
  return removed;
}

struct KillTally {
  int points = 0;
  std::map<std::string, int> outcomes;  // which complete file the target was
  int leftovers = 0;
};

// Kills `work` at every one of its kill points; before each run `reset` restores the old
// state and after it `classify` names the state the target is in ("" for a damaged one).
KillTally KillAtEveryPoint(const std::function<void()>& work, const std::function<void()>& reset,
                           const std::function<std::string()>& classify,
                           const std::function<int()>& clean) {
  KillTally tally;
  reset();
  tally.points = testing::CountKillPoints(work);
  for (int point = 1; point <= tally.points; ++point) {
    SCOPED_TRACE("kill point " + std::to_string(point));
    reset();
    // A run may make a call or two fewer than the counted one and end before the last points.
    const bool killed = testing::KillAtPoint(work, point);
    EXPECT_TRUE(killed || point > tally.points - 3);
    const std::string state = classify();
    EXPECT_NE(state, "") << "the target is neither the old nor the new file";
    if (!killed) {
      EXPECT_EQ(state, "new");
    }
    ++tally.outcomes[state];
    tally.leftovers += clean();
  }
  return tally;
}

TEST(WriteCrashTest, DictionaryWriterKilledAtEveryPointLeavesOldOrNewFile) {
  testing::TempDir dir;
  const std::string target = dir.File("g_e.lib");
  const std::string old_bytes = DictionaryWriter::Serialize(testing::GeneratedEntries(300));
  auto entries = testing::GeneratedEntries(5000);
  DictionaryWriter::SortByKey(entries);
  const std::string new_bytes = DictionaryWriter::Serialize(entries);

  KillTally tally =
      KillAtEveryPoint([&] { DictionaryWriter::Write(target, entries); },
                       [&] { testing::WriteBytes(target, old_bytes); },
                       [&]() -> std::string {
                         const std::string now = testing::ReadBytes(target);
                         return now == old_bytes ? "old" : now == new_bytes ? "new" : "";
                       },
                       [&] { return RemoveLeftovers(dir.path(), {"g_e.lib"}); });
  EXPECT_GT(tally.points, 10);
  // The points reach from before the rename to after it, so both outcomes occur.
  EXPECT_GT(tally.outcomes.at("old"), 0);
  EXPECT_GT(tally.outcomes.at("new"), 0);
  RecordProperty("kill_points", tally.points);
  std::printf("dictionary writer: %d kill points, old %d, new %d, %d temporary files left\n",
              tally.points, tally.outcomes["old"], tally.outcomes["new"], tally.leftovers);
}

TEST(WriteCrashTest, DictionaryWriterKilledInsideItsWritesLeavesOldOrNewFile) {
  testing::TempDir dir;
  const std::string target = dir.File("e_g.lib");
  const std::string old_bytes = DictionaryWriter::Serialize(testing::GeneratedEntries(300));
  auto entries = testing::GeneratedEntries(60000);
  DictionaryWriter::SortByKey(entries);
  const std::string new_bytes = DictionaryWriter::Serialize(entries);

  // How long a whole write takes here; the kills are spread over 0 ... 1.5 times that.
  const auto start = std::chrono::steady_clock::now();
  WriteFileAtomically(dir.File("timing.lib"), new_bytes);
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
  fs::remove(dir.File("timing.lib"));

  constexpr int kKills = 40;
  int killed = 0;
  std::map<std::string, int> outcomes;
  for (int i = 0; i < kKills; ++i) {
    testing::WriteBytes(target, old_bytes);
    killed += testing::KillAfter([&] { WriteFileAtomically(target, new_bytes); },
                                 static_cast<int>(micros * 3 / 2 * i / kKills));
    const std::string now = testing::ReadBytes(target);
    EXPECT_TRUE(now == old_bytes || now == new_bytes) << "kill " << i << " left a damaged file";
    ++outcomes[now == old_bytes ? "old" : "new"];
    RemoveLeftovers(dir.path(), {"e_g.lib"});
  }
  EXPECT_GT(killed, 0);
  std::printf("timed kills: %d of %d landed, old %d, new %d (a write takes %lld us)\n", killed,
              kKills, outcomes["old"], outcomes["new"], static_cast<long long>(micros));
}

TEST(WriteCrashTest, SettingsWriteKilledAtEveryPointLeavesACompleteFile) {
  testing::TempDir dir;
  const std::string path = dir.File("zelvora.ini");
  const std::string old_text =
      "; kept as the user wrote it\r\n[Other]\r\nLeft=5\r\n\r\n[Zelvora]\r\nTop = 77 \r\n"
      "Direction=English-German\r\nWidth=640\r\n";
  // The three values are written one after the other, each by a replacement of the whole
  // file, so the complete files are the old one, then one per finished write.
  std::map<std::string, std::string> states{{old_text, "old"}};
  testing::WriteBytes(path, old_text);
  const ProfileFile ini(path, "zelvora.ini");
  ini.WriteInteger("Zelvora", "Left", -300);
  states[testing::ReadBytes(path)] = "Left written";
  ini.WriteInteger("Zelvora", "Top", 200);
  states[testing::ReadBytes(path)] = "Top written";
  ini.WriteString("Zelvora", "Direction", "German-English");
  states[testing::ReadBytes(path)] = "new";
  ASSERT_EQ(states.size(), 4u);

  const SettingsFile settings(path);
  KillTally tally = KillAtEveryPoint([&] { settings.WriteSettings(-300, 200, kGermanEnglish); },
                                     [&] { testing::WriteBytes(path, old_text); },
                                     [&]() -> std::string {
                                       auto it = states.find(testing::ReadBytes(path));
                                       return it == states.end() ? "" : it->second;
                                     },
                                     [&] { return RemoveLeftovers(dir.path(), {"zelvora.ini"}); });
  EXPECT_GT(tally.outcomes.at("old"), 0);
  EXPECT_GT(tally.outcomes.at("new"), 0);
  std::printf("settings: %d kill points, old %d, Left %d, Top %d, new %d, %d leftovers\n",
              tally.points, tally.outcomes["old"], tally.outcomes["Left written"],
              tally.outcomes["Top written"], tally.outcomes["new"], tally.leftovers);
}

}  // namespace
}  // namespace zelvora
