// The start from the command line: what it prints and returns, the word looked up in the new
// window, and the hand-over to a viewer that already runs, through the real channel in a
// private runtime folder of the test's own.
#include "shell/program_start.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "dictionary/dictionary_writer.h"
#include "recording_application.h"
#include "shell/single_instance.h"
#include "support/dictionary_fixture.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using namespace std::chrono_literals;
using testing::CurrentFolder;
using testing::EntriesFor;
using testing::RecordingApplication;
using testing::ScopedEnv;
using testing::TempDir;

// The fake host, RunningViewer and the handmade leftovers meet only because they share this name;
// the lock and socket files are named after it.
constexpr const char* kName = "zelvora-viewer:test";

// A start whose toolkit side records what it was asked; Run runs the recording application.
class FakeStartHost : public StartHost {
 public:
  void Print(std::string_view text, bool error) override {
    (error ? err : out) += std::string(text);
  }
  // Tells just the selection apart; any other source gets the clipboard.
  std::string OutsideText(WordSource source) override {
    return source == WordSource::kSelection ? selection : clipboard;
  }
  std::string InstanceName() override { return kName; }
  // A channel in the request means that this start claimed the name and is the viewer; without one
  // it opens a window that takes no words. The request goes on to the real RunApplication, so a
  // test can check the form from `app.inside`.
  int Run(const StartRequest& start) override {
    ++runs;
    listened = start.channel != nullptr;
    return RunApplication(app, settings, start);
  }

  // `settings` has to be filled before a run, because an empty path would select the program's
  // default settings file.
  std::string out, err, selection, clipboard, settings;
  int runs = 0;
  bool listened = false;
  RecordingApplication app;
};

class StartTest : public ::testing::Test {
 protected:
  // Later tests rely on the first word of each list: a window with nothing looked up shows
  // "apple", or "Apfel" on tab 1.
  StartTest() {
    DictionaryWriter::Write(data_.File("e_g.lib"),
                            EntriesFor({"apple", "bird", "cat", "dog", "egg", "fish", "house",
                                        "ice cream", "jam", "kite", "lamp", "moon"}));
    DictionaryWriter::Write(data_.File("g_e.lib"),
                            EntriesFor({"Apfel", "Baum", "Dach", "Ei", "Fisch", "Haus", "Hund",
                                        "Igel", "Katze", "Lampe", "Mond", "Nase"}));
    host_.settings = data_.File("zelvora.ini");
  }

  TempDir data_;
  TempDir runtime_;
  CurrentFolder in_data_{data_.path()};
  // The channel's files go into this folder, so a test meets neither a viewer really running on
  // the machine nor the channel of another test.
  ScopedEnv runtime_env_{"XDG_RUNTIME_DIR", runtime_.path().c_str()};
  FakeStartHost host_;
};

TEST_F(StartTest, HelpVersionAndUsageErrorsNeedNoWindow) {
  EXPECT_EQ(StartProgram({"--help"}, host_), 0);
  EXPECT_NE(host_.out.find("usage: zelvora"), std::string::npos);
  EXPECT_EQ(StartProgram({"--version"}, host_), 0);
  EXPECT_NE(host_.out.find("zelvora (Zelvora) "), std::string::npos);
  // `out` and `err` gather the text of all starts on this host, so this has to be checked before
  // the failing option writes to `err`.
  EXPECT_EQ(host_.err, "");
  EXPECT_EQ(StartProgram({"--look"}, host_), kUsageExitCode);
  EXPECT_EQ(host_.err.rfind("zelvora: unknown option --look\nusage: zelvora", 0), 0u) << host_.err;
  EXPECT_EQ(host_.runs, 0);
}

TEST_F(StartTest, TheWordIsLookedUpAsTypedInTheOpenWindow) {
  struct Case {
    std::vector<std::string> arguments;
    std::string selection;
    int tab;
    std::string text;
    // The selected row can be longer than the text: "Ka" stays in the box as typed while "Katze"
    // is selected.
    std::string row;
  };
  const Case cases[] = {
      {{"--de", "Hund"}, "", 1, "Hund", "Hund"},
      {{"ice", "cream"}, "", 0, "ice cream", "ice cream"},
      {{"--de", "--selection"}, "\n  Ka", 1, "Ka", "Katze"},
      {{"--de"}, "", 1, "Apfel", "Apfel"},  // the tab alone, as the start-up shows it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    // Each case starts with its own counters and journal. That `listened` is true every time also
    // shows that the start before it gave the channel up when it ended.
    FakeStartHost host;
    host.settings = host_.settings;
    host.selection = c.selection;
    host.app.inside = [&](MainForm& form) {
      EXPECT_EQ(form.TabSet1.TabIndex(), c.tab);
      EXPECT_EQ(form.Edit1.Text(), c.text);
      EXPECT_EQ(form.ListBox1.SelectedText(), c.row);
    };
    EXPECT_EQ(StartProgram(c.arguments, host), 0);
    EXPECT_EQ(host.runs, 1);
    EXPECT_TRUE(host.listened) << "the first viewer takes the words of later starts";
  }
}

TEST_F(StartTest, AnEmptySelectionOpensTheWindowAsUsualAndSaysSo) {
  host_.selection = " \t\n";
  // The first entry, as in a start without arguments.
  host_.app.inside = [](MainForm& form) { EXPECT_EQ(form.Edit1.Text(), "apple"); };
  EXPECT_EQ(StartProgram({"--selection"}, host_), 0);
  EXPECT_EQ(host_.err, "zelvora: the selection is empty; nothing to look up\n");
  EXPECT_EQ(host_.runs, 1);
}

// The running viewer: the channel claimed, its messages looked up in `form` as they come.
class RunningViewer {
 public:
  // Claim gives null when the name is taken. Then no thread is started and claimed() returns
  // false, which a test must check first.
  RunningViewer() : channel_(platform::InstanceChannel::Claim(kName)) {
    if (!channel_) return;
    thread_ = std::thread([this] {
      while (!stop_) {
        for (std::string& m : channel_->TakeMessages(500ms)) {
          // Held for each message only, not during the wait in TakeMessages, so messages() is not
          // kept waiting for that long.
          std::lock_guard<std::mutex> lock(mutex_);
          messages_.push_back(std::move(m));
        }
        std::this_thread::sleep_for(2ms);
      }
    });
  }
  ~RunningViewer() {
    // The thread uses the channel and the list, so it must have ended before the members go;
    // destroying a thread that is still joinable would also end the whole test program. If the
    // claim failed there is nothing to join.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  bool claimed() const { return channel_ != nullptr; }
  // The messages taken so far, once there are `count` or a few seconds have passed.
  std::vector<std::string> messages(std::size_t count) {
    // When the time is up the caller gets what has arrived, so a lost message shows as a failed
    // comparison instead of a hanging test.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (messages_.size() >= count || std::chrono::steady_clock::now() > deadline) {
          return messages_;
        }
      }
      std::this_thread::sleep_for(1ms);
    }
  }

 private:
  std::unique_ptr<platform::InstanceChannel> channel_;
  // Written by the destructor and read by the thread without the mutex, hence atomic.
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> messages_;
  std::thread thread_;
};

TEST_F(StartTest, AWordGoesToTheRunningViewerAndAPlainStartOpensItsOwnWindow) {
  RunningViewer viewer;
  ASSERT_TRUE(viewer.claimed());
  // The second claim fails even within one process, which lets this test play both the viewer and
  // the later starts.
  EXPECT_FALSE(platform::InstanceChannel::Claim(kName)) << "one viewer per name";

  EXPECT_EQ(StartProgram({"--de", "Haus"}, host_), 0);
  host_.clipboard = "  Hund\n";
  EXPECT_EQ(StartProgram({"--clipboard"}, host_), 0);
  EXPECT_EQ(host_.runs, 0) << "no window for a word handed over";
  EXPECT_FALSE(std::filesystem::exists(host_.settings)) << "only the viewer's close writes";
  // The words arrive in the order of the starts. "Haus" carries 1 from --de; "Hund" was trimmed
  // before it was sent and has no direction.
  EXPECT_EQ(viewer.messages(2),
            (std::vector<std::string>{EncodeLookupRequest({1, "Haus"}),
                                      EncodeLookupRequest({std::nullopt, "Hund"})}));

  // Without a word there is nothing to hand over, so this start runs its own window beside the
  // viewer.
  EXPECT_EQ(StartProgram({}, host_), 0);
  EXPECT_EQ(host_.runs, 1) << "a plain start behaves as it always has";
  EXPECT_FALSE(host_.listened) << "the running viewer keeps the channel";
}

TEST_F(StartTest, AHandedOverRequestIsLookedUpInTheWindowAndOtherBytesAreNot) {
  host_.app.inside = [](MainForm& form) {
    EXPECT_TRUE(ReceiveHandOver(form, EncodeLookupRequest({1, "Katze"})));
    EXPECT_EQ(form.TabSet1.TabIndex(), 1);
    EXPECT_EQ(form.ListBox1.SelectedText(), "Katze");
    // Foreign bytes are refused and leave the box as the request before them set it.
    EXPECT_FALSE(ReceiveHandOver(form, "GET / HTTP/1.0\r\n\r\n"));
    EXPECT_EQ(form.Edit1.Text(), "Katze");
  };
  EXPECT_EQ(StartProgram({}, host_), 0);
  // The last four steps are this one, "event loop" and the two destroys, so listening begins right
  // before the loop.
  EXPECT_EQ(host_.app.journal.at(host_.app.journal.size() - 4), "listen for hand-overs");
}

TEST_F(StartTest, ACrashedViewersLeftoversDoNotBlockTheNextStart) {
  // What a viewer killed with SIGKILL leaves: its lock file (the lock itself ends with the
  // process) and a bound socket nobody listens on.
  std::ofstream(runtime_.File(std::string(kName) + ".lock")) << "";
  const std::string socket_path = runtime_.File(std::string(kName) + ".socket");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, socket_path.c_str());
  // bind creates the socket file, and closing the descriptor does not remove it. As listen was
  // never called, a connection to it is refused, just as after a crash.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(std::filesystem::exists(socket_path));

  host_.app.inside = [](MainForm& form) { EXPECT_EQ(form.Edit1.Text(), "Hund"); };
  EXPECT_EQ(StartProgram({"Hund"}, host_), 0);
  EXPECT_EQ(host_.runs, 1);
  EXPECT_TRUE(host_.listened) << "the new start took the channel over";
}

TEST_F(StartTest, StartsAtTheSameMomentEndWithOneViewer) {
  constexpr int kStarts = 6;
  std::vector<StartDecision> decisions(kStarts);
  std::vector<std::thread> starts;
  std::atomic<int> ready{0};
  // The viewer that wins takes the others' words until every start has decided.
  std::atomic<bool> all_decided{false};
  std::vector<std::string> received;
  std::mutex received_mutex;
  for (int i = 0; i < kStarts; ++i) {
    starts.emplace_back([&, i] {
      // Each thread counts itself in and then waits for the other five, so that the decisions
      // really compete.
      ++ready;
      while (ready < kStarts) std::this_thread::yield();
      // Each thread writes its own element of a vector that already has its full size, so no lock
      // is needed.
      decisions[i] = DecideStart(kName, LookupRequest{std::nullopt, "w" + std::to_string(i)});
      // A start that handed its word over is done here; only the one holding the channel goes on
      // to collect.
      if (!decisions[i].channel) return;
      while (!all_decided) {
        for (std::string& m : decisions[i].channel->TakeMessages(500ms)) {
          std::lock_guard<std::mutex> lock(received_mutex);
          received.push_back(std::move(m));
        }
        std::this_thread::sleep_for(1ms);
      }
    });
  }
  // Wait for every start but the viewer's: the viewer's thread only ends after them.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(received_mutex);
      // Five words for six starts, since the winner keeps its own. The time limit lets the test
      // reach its checks even when a word is lost.
      if (received.size() == kStarts - 1 || std::chrono::steady_clock::now() > deadline) break;
    }
    std::this_thread::sleep_for(1ms);
  }
  // Set only after the wait, as the winner would otherwise stop collecting while words are still
  // on their way; its loop ends on nothing else.
  all_decided = true;
  // After the joins `decisions` and `received` can be read without the lock.
  for (std::thread& t : starts) t.join();
  int viewers = 0, handed_over = 0;
  for (const StartDecision& d : decisions) {
    // The bool counts as 0 or 1, so the sum is the number of starts that hold a channel.
    viewers += d.channel != nullptr;
    handed_over += d.handed_over;
  }
  EXPECT_EQ(viewers, 1);
  EXPECT_EQ(handed_over, kStarts - 1);
  EXPECT_EQ(received.size(), static_cast<std::size_t>(kStarts - 1));
}

TEST(InstanceNameTest, OneDisplayIsOneNameWhateverItsScreen) {
  // The part after the dot is the screen: localhost:10.1 is screen 1 of display localhost:10, and
  // both share one viewer.
  EXPECT_EQ(InstanceName(":0"), InstanceName(":0.0"));
  EXPECT_EQ(InstanceName("localhost:10.1"), InstanceName("localhost:10"));
  EXPECT_NE(InstanceName(":0"), InstanceName(":1"));
  // The name becomes part of file names in the runtime folder, where a slash would point into
  // another folder. A Wayland display may be given as a full path.
  EXPECT_EQ(InstanceName("wayland-0").find('/'), std::string::npos);
  EXPECT_EQ(InstanceName("/run/x/wayland-1").find('/'), std::string::npos);
}

}  // namespace
}  // namespace zelvora
