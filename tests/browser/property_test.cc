// Long seeded random sequences of user actions over generated dictionaries, checking after
// every action the invariants that hold between handlers and what each kind of action must
// have done. A failure prints the seed and the actions as a zelvora-replay script.
// ZELVORA_PROPERTY_SEED=N runs one chosen seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/search.h"
#include "form_fixture.h"
#include "headless/replay_commands.h"
#include "replay_run.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::FixtureHeadword;
using testing::FormInFolder;

// Entry counts of the two dictionaries and the length of the sequence. The checks take n - 12 as
// the last list position, so a dictionary needs at least 12 entries.
struct Config {
  std::int64_t english_german;
  std::int64_t german_english;
  int steps;
};

// What the window showed before an action, for the checks of what the action did.
struct Before {
  std::int32_t position, current, last_shown, direction, selected;
  std::string edit;
};

// Works out from entry numbers and counts what the window should hold, without reading the
// dictionary files, and compares it with the form. It keeps a reference to the form, so a new form
// needs a new Model.
class Model {
 public:
  Model(const MainForm& form, const Config& c)
      : form_(form), counts_{c.english_german, c.german_english} {}

  std::string Headword(int d, std::int64_t i) const {
    return FixtureHeadword(d == 0 ? 'e' : 'g', i);
  }
  std::int64_t Count(int d) const { return counts_[d]; }

  Before Capture() const {
    return {form_.ScrollBar1.Position(),  form_.state().CurrentIndex,
            form_.state().LastShownIndex, form_.state().CurrentDirection,
            form_.ListBox1.ItemIndex(),   form_.Edit1.Text()};
  }

  // The invariants between handlers; an empty string when they hold.
  std::string Invariants(const std::vector<std::string>& errors) const {
    const BrowsingState& s = form_.state();
    const int d = s.CurrentDirection;
    const std::int64_t n = Count(d);
    const std::int32_t p = form_.ScrollBar1.Position();
    std::ostringstream why;
    if (!errors.empty()) why << "error shown: " << errors.front() << "; ";
    if (form_.TabSet1.TabIndex() != d) why << "tab " << form_.TabSet1.TabIndex() << "; ";
    if (form_.EnglishGerman.Checked() != (d == 0) || form_.GermanEnglish.Checked() != (d == 1))
      why << "check marks; ";
    if (s.WordCount[0] != counts_[0] || s.WordCount[1] != counts_[1]) why << "word counts; ";
    // The list shows twelve rows, so the last position is the one with the last entry in the
    // bottom row: 300 entries give 0 ... 288, and 12 entries a bar that cannot move.
    if (form_.ScrollBar1.Min() != 0 || form_.ScrollBar1.Max() != n - 12) why << "scroll range; ";
    if (p < 0 || p > n - 12) why << "position " << p << "; ";
    if (s.WindowTop[d] != p) why << "window_top " << s.WindowTop[d] << " != position " << p << "; ";
    std::vector<std::string> rows;
    for (std::int64_t i = p; i < p + 12 && i < n; ++i) rows.push_back(Headword(d, i));
    if (form_.ListBox1.Items() != rows) why << "rows are not entries " << p << "..; ";
    if (s.CurrentIndex < 0 || s.CurrentIndex >= n) why << "current " << s.CurrentIndex << "; ";
    const std::vector<std::string> lines{std::string(1, d == 0 ? 'e' : 'g') +
                                         std::to_string(s.CurrentIndex)};
    if (form_.ListBox2.Items() != lines)
      why << "translation is not entry " << s.CurrentIndex << "; ";
    // The one exception is the state in which entry 0 is current at list position 0 and nothing
    // has been recorded as shown; -1 together with any other entry or position is a failure.
    const bool shown = s.LastShownIndex == s.CurrentIndex ||
                       (s.LastShownIndex == -1 && s.CurrentIndex == 0 && p == 0);
    if (!shown) why << "last_shown " << s.LastShownIndex << "; ";
    // With position 20, entry 25 has to be selected as row 5, and entry 40 leaves no row selected.
    const bool in_list = p <= s.CurrentIndex && s.CurrentIndex <= p + 11;
    if (form_.ListBox1.ItemIndex() != (in_list ? s.CurrentIndex - p : -1))
      why << "selected row " << form_.ListBox1.ItemIndex() << "; ";
    return why.str();
  }

  // The entry that text with key `k` leads to, or the two neighbours it may land between.
  std::pair<std::int64_t, std::int64_t> SearchTargets(const std::string& k) const {
    const int d = form_.state().CurrentDirection;
    // A binary search that relies on the generated headwords rising with their index. Below lo
    // every headword is less than k, from hi on none is, and lo may end at Count(d) when k is
    // above them all.
    std::int64_t lo = 0, hi = Count(d);  // first index whose headword is not below k
    while (lo < hi) {
      const std::int64_t mid = (lo + hi) / 2;
      if (Headword(d, mid) < k)
        lo = mid + 1;
      else
        hi = mid;
    }
    if (lo < Count(d) && KeyBeginsWith(Headword(d, lo), k)) return {lo, lo};
    // Without a match either neighbour is accepted, held within the dictionary: a key above all
    // 300 headwords gives lo = 300 and the pair 299, 299; one below the first gives 0, 0.
    return {std::max<std::int64_t>(lo - 1, 0), std::min(lo, Count(d) - 1)};
  }

  // What the action `command` must have done, given the window before it.
  std::string Effects(const std::string& command, const Before& b) const {
    const BrowsingState& s = form_.state();
    const std::int64_t n = Count(b.direction);
    const std::int32_t p = form_.ScrollBar1.Position();
    std::ostringstream why;
    auto expect = [&](bool ok, const char* what) {
      if (!ok) why << what << "; ";
    };
    const auto space = command.find(' ');
    const std::string verb = command.substr(0, space);
    const std::string arg = command.substr(space + 1);
    if (verb == "key" && arg != "Esc" && arg != "Left" && arg != "Right" && arg != "Backspace" &&
        arg != "Delete") {
      // A page is 11 entries, the twelve rows less one, so one row stays in view. From entry 5,
      // PgUp gives -6 and is held at 0.
      std::int64_t to = b.current;
      if (arg == "Up") to -= 1;
      if (arg == "Down") to += 1;
      if (arg == "PgUp") to -= 11;
      if (arg == "PgDn") to += 11;
      if (arg == "Home") to = 0;
      if (arg == "End") to = n - 1;
      to = std::clamp<std::int64_t>(to, 0, n - 1);
      expect(s.CurrentIndex == to, "navigation key's entry");
      if (to == b.current) {
        expect(form_.Edit1.Text() == b.edit && p == b.position, "unchanged entry moved something");
      } else {
        expect(form_.Edit1.Text() == Headword(b.direction, to) && form_.Edit1.WhollySelected(),
               "search box after navigation");
        // The list moves only when the entry is outside it. With 300 entries, position 0 and row
        // 11 selected and last shown, PgDn leads to entry 22, which becomes the bottom row at
        // position 11. Going up it becomes the top row, and so it does with row 0 or none
        // selected; entries above 288 give position 288.
        std::int64_t top = b.position;
        if (to < b.position || to > b.position + 11) {
          if (to > n - 12)
            top = n - 12;
          else if (b.selected > 0)
            top = std::max<std::int64_t>(to > b.last_shown ? to - 11 : to, 0);
          else
            top = to;
        }
        expect(p == top, "list position after navigation");
      }
    } else if (verb == "scroll") {
      std::int64_t to = b.position;
      if (arg == "line-down") to += 1;
      if (arg == "line-up") to -= 1;
      if (arg == "page-down") to += 11;
      if (arg == "page-up") to -= 11;
      if (arg == "top") to = 0;
      if (arg == "bottom") to = n - 12;
      if (arg.rfind("to ", 0) == 0) to = std::stoll(arg.substr(3));
      to = std::clamp<std::int64_t>(to, 0, n - 12);
      expect(s.CurrentIndex == b.current, "scrolling changed the entry");
      // While last_shown is -1, a scroll that would move the bar is expected to end at 0:
      // "page-down" from 0 then gives 0 and not 11. A scroll whose target is the present position
      // is not affected.
      const bool back_to_top = b.last_shown == -1 && to != b.position;
      expect(p == (back_to_top ? 0 : to), "scroll position");
    } else if (verb == "click" && std::stoi(arg) < 12) {
      // The argument is a row of the list, so at position 20 a click on row 3 has to choose entry
      // 23. No dictionary here is shorter than the twelve rows, so a row without an entry does not
      // arise.
      const std::int64_t to = b.position + std::stoi(arg);
      expect(s.CurrentIndex == to && p == b.position, "click moved the list or missed the entry");
      expect(form_.Edit1.Text() == Headword(b.direction, to) && form_.Edit1.WhollySelected(),
             "search box after click");
      expect(form_.Edit1.Focused(), "focus after click");
    } else if (verb == "tab" || verb == "alt" || verb == "menu") {
      const char c = arg[0];
      const int to = (c == '1' || c == 'g' || c == 'G') ? 1 : 0;
      if (to == b.direction) {
        expect(s.CurrentIndex == b.current && p == b.position, "same direction changed things");
      } else {
        expect(s.CurrentDirection == to && s.CurrentIndex == 0 && p == 0, "direction change");
        expect(form_.Edit1.Text() == Headword(to, 0) && form_.Edit1.WhollySelected(),
               "search box after direction change");
        // Entry 0 counts as shown when the last step still found the bar away from 0, that is
        // when lowering the maximum to the new dictionary's did not already bring it there.
        const bool moved = std::min<std::int64_t>(b.position, Count(to) - 12) != 0;
        // From position 5 to the 12-entry dictionary the lowered maximum is 0 and the bar is there
        // already, which leaves -1; from position 5000 to the one with 300 entries the bar is
        // first at 288, is then moved to 0, and entry 0 counts as shown.
        expect(s.LastShownIndex == (moved ? 0 : -1), "last shown after direction change");
      }
    }
    // A change of the text by the user searches for it unless its key is the selected row's;
    // a new entry found stays where it is in the list, or comes in as the first row, held at
    // the last twelve entries (one edit, one search).
    const std::string key = NormalizeKey(form_.Edit1.Text());
    const bool edited =
        (verb == "type" || arg == "Backspace" || arg == "Delete") && form_.Edit1.Text() != b.edit;
    // Empty when no row is selected, so an edit that leaves an empty key is then expected to move
    // nothing.
    const std::string selected_key =
        b.selected < 0 ? "" : NormalizeKey(Headword(b.direction, b.position + b.selected));
    // For a typed piece of several characters the window before the command is not the one that
    // its last search started from, so the result is left to the invariants.
    if (edited && key != selected_key && (verb != "type" || arg.size() == 1)) {
      const auto [first, second] = SearchTargets(key);
      expect(s.CurrentIndex == first || s.CurrentIndex == second, "search result");
      std::int64_t top = b.position;
      const bool already_shown = s.CurrentIndex == b.last_shown;  // the list follows the bar
      if (!already_shown && (s.CurrentIndex < b.position || s.CurrentIndex > b.position + 11)) {
        // An entry found at 295 of 300 gives position 288, with the entry in row 7.
        top = std::min<std::int64_t>(s.CurrentIndex, n - 12);
      }
      expect(p == top, "list position after an edit");
    } else if (edited && key == selected_key) {
      expect(s.CurrentIndex == b.current && p == b.position, "an edit to the same key moved");
    }
    return why.str();
  }

 private:
  const MainForm& form_;
  std::int64_t counts_[2];
};

std::string RandomCommand(std::mt19937& rng, const Model& model, const MainForm& form) {
  // The sequence of std::mt19937 is fixed by the standard, while the library's distributions may
  // differ between implementations; with a plain remainder a seed draws the same numbers on any of
  // them. n must not be 0.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int d = form.state().CurrentDirection;
  switch (pick(20)) {
    case 0:
    case 1:
      // One character, mostly the next one of the current headword.
      if (pick(3) == 0) return std::string("type ") + "abcdeghwzA-"[pick(11)];
      // The box's length is the index of the next letter: "ea" in the box takes letter 2. The
      // limit of 4 keeps to the last of the five letters when the box holds more.
      return "type " + model.Headword(d, form.state().CurrentIndex)
                           .substr(std::min<std::size_t>(form.Edit1.Text().size(), 4), 1);
    case 2: {
      // A piece of a real headword, now and then with capitals, spaces or hyphens.
      std::string text = model.Headword(d, rng() % model.Count(d)).substr(0, 1 + pick(5));
      if (pick(3) == 0) text = text.substr(pick(static_cast<int>(text.size())));
      if (pick(4) == 0) text[0] = static_cast<char>(std::toupper(text[0]));
      if (pick(5) == 0) text += pick(2) ? "-" : " x";
      if (text.empty() || text == " ") text = "a";
      return "type " + text;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
      static const char* keys[] = {"Esc",  "PgUp", "PgDn",  "End",       "Home",  "Up",
                                   "Down", "Left", "Right", "Backspace", "Delete"};
      return std::string("key ") + keys[pick(11)];
    }
    case 8:
    case 9:
      return "click " + std::to_string(pick(12));
    case 10:
      return "click-translation 0";
    case 11:
    case 12:
    case 13:
    case 14: {
      static const char* moves[] = {"line-down", "line-up", "page-down",
                                    "page-up",   "top",     "bottom"};
      // Targets run from -3 to Count - 4, so some lie below 0 and some above the last position
      // Count - 12, and the bar has to hold them in range.
      if (pick(7) == 0)
        return "scroll to " + std::to_string(pick(static_cast<int>(model.Count(d))) - 3);
      return std::string("scroll ") + moves[pick(6)];
    }
    case 15:
      return "tab " + std::to_string(pick(2));
    case 16:
      return std::string("alt ") + "eEgG"[pick(4)];
    case 17:
      return pick(2) ? "menu english-german" : "menu german-english";
    default:
      return pick(2) ? "key Down" : "key Up";
  }
}

void PrintTo(const Config& c, std::ostream* os) {
  *os << c.english_german << " and " << c.german_english << " entries, " << c.steps << " steps";
}

// With ZELVORA_REPLAY_RECORD_DIR set, the seed's script and what zelvora-replay prints for it
// are kept there, so that two builds of the driver can be compared byte for byte.
void RecordThroughTheDriver(const Config& config, unsigned seed, const std::string& script) {
  if (std::getenv("ZELVORA_REPLAY_RECORD_DIR") == nullptr) return;
  const std::string name = "property-eg" + std::to_string(config.english_german) + "-ge" +
                           std::to_string(config.german_english) + "-seed" + std::to_string(seed);
  testing::TempDir dir;
  const testing::Scenario sc = testing::SetUpScenario(script, dir);
  // A failed ASSERT leaves this function, so nothing is recorded for a run of the driver that
  // failed; the test itself goes on with the next seed.
  ASSERT_EQ(testing::RunReplayDriver(sc, dir), 0) << testing::ReadBytes(dir.File("err.txt"));
  testing::RecordReplayOutput(name + ".replay", script);
  testing::RecordReplayOutput(name + ".jsonl", testing::ReadBytes(dir.File("out.jsonl")));
}

class BrowsingProperty : public ::testing::TestWithParam<Config> {};

TEST_P(BrowsingProperty, InvariantsHoldAfterEveryAction) {
  const Config config = GetParam();
  std::vector<unsigned> seeds{1, 2, 3};
  if (const char* chosen = std::getenv("ZELVORA_PROPERTY_SEED"))
    seeds = {static_cast<unsigned>(std::stoul(chosen))};

  for (unsigned seed : seeds) {
    FormInFolder f(config.english_german, config.german_english);
    MainForm& form = f.Start();
    const Model model(form, config);
    std::mt19937 rng(seed);
    // The @dict lines make the script complete in itself: they name the dictionary sizes that the
    // commands were drawn for.
    std::string script = "@dict e_g " + std::to_string(config.english_german) + "\n@dict g_e " +
                         std::to_string(config.german_english) + "\n";
    std::string failure = model.Invariants(f.host.errors);
    int actions = 0;
    // The loop stops at the first failure, because later commands would start from a state that is
    // already wrong.
    for (int step = 0; step < config.steps && failure.empty(); ++step) {
      const std::string command = RandomCommand(rng, model, form);
      // Added before the command runs, so that a failing script ends with the command that broke
      // it.
      script += command + "\n";
      const Before before = model.Capture();
      f.host.errors.clear();
      RunReplayCommand(f.view(), command);
      failure = model.Invariants(f.host.errors) + model.Effects(command, before);
      ++actions;
    }
    if (!failure.empty()) {
      ADD_FAILURE() << "seed " << seed << " (ZELVORA_PROPERTY_SEED=" << seed << "): " << failure
                    << "\nreplay script:\n"
                    << script;
    }
    EXPECT_EQ(actions, config.steps);
    RecordThroughTheDriver(config, seed, script);
  }
}

// Twelve entries leave no room to scroll, and 70000 take indexes and positions beyond 16 bits.
INSTANTIATE_TEST_SUITE_P(Dictionaries, BrowsingProperty,
                         ::testing::Values(Config{12, 300, 3000}, Config{300, 257, 3000},
                                           Config{70000, 300, 1500}),
                         [](const auto& info) {
                           return "eg" + std::to_string(info.param.english_german) + "_ge" +
                                  std::to_string(info.param.german_english);
                         });

}  // namespace
}  // namespace zelvora
