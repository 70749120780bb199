// The user actions, each one event (or the key-down, character and key-up of one keystroke) run
// through the main window's logic the way the Qt window runs it, without painting.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "browser/controls/virtual_keys.h"
#include "browser/form/main_form.h"
#include "dictionary/search.h"
#include "operation.h"
#include "search_keys.h"

namespace zelvora::bench {

namespace {

// Measures a 14-pixel line, as the default font does; an error box would mean the benchmark's
// files are broken, so it ends the run.
class BenchHost : public WindowHost {
 public:
  int MeasureLayoutUnit() override { return 14; }
  void ShowErrorMessage(const std::string& text) override {
    std::cerr << "error box during a benchmark: " << text << '\n';
    std::exit(2);
  }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

// A started window: FormCreate and FormShow have run, the search box has the focus.
struct Window {
  explicit Window(const std::string& settings) : form(host, settings) { form.Open(); }
  BenchHost host;
  MainForm form;

  void Key(int key) {
    form.RunEvent([&] { form.Edit1.UserKeyDown(key); });
    form.RunEvent([&] { form.Edit1.UserKeyUp(key); });
  }
  void Type(char c) {
    const int key = VirtualKeyForCharacter(c);
    form.RunEvent([&] { form.Edit1.UserKeyDown(key); });
    form.RunEvent([&] { form.Edit1.UserTypeCharacter(c); });
    form.RunEvent([&] { form.Edit1.UserKeyUp(key); });
  }
  std::int32_t Current() const { return form.state().CurrentIndex; }
  std::int32_t Count() const { return form.state().WordCount.at(form.state().CurrentDirection); }
};

// Two letters whose searches land far apart, at a quarter and three quarters of the entries
// that a search reaches, so that each typed letter moves the list.
std::pair<char, char> FarApartLetters(DictionaryReader& reader, int direction) {
  const std::int32_t count = reader.WordCount(direction);
  const std::int64_t reachable = SearchReach(count);
  auto first_letter = [&](std::int64_t index) {
    reader.OpenDictionary(direction);
    const std::string key = NormalizeKey(reader.ReadHeadword(static_cast<std::int32_t>(index)));
    reader.CloseDictionary();
    return key.empty() ? 'a' : key[0];
  };
  char a = first_letter(reachable / 4);
  char b = first_letter(reachable * 3 / 4);
  if (a == b) b = a == 'z' ? 'a' : 'z';
  return {a, b};
}

}  // namespace

BenchDictionary WindowFolder(const BenchDictionary& d, const std::string& work_dir) {
  BenchDictionary w = d;
  w.folder = work_dir + "/window-" + d.name + "-" + std::to_string(d.direction) + "-" +
             std::to_string(d.entries);
  w.folder.erase(std::remove(w.folder.begin(), w.folder.end(), ' '), w.folder.end());
  std::filesystem::create_directories(w.folder);
  for (const auto& [link, target] :
       {std::pair{"e_g.lib", d.english_german}, std::pair{"g_e.lib", d.german_english}}) {
    const std::filesystem::path path = w.folder + "/" + link;
    std::filesystem::remove(path);
    // A hard link where possible: opening it costs what opening the file itself costs.
    std::error_code failed;
    std::filesystem::create_hard_link(d.folder + "/" + target, path, failed);
    if (failed) std::filesystem::create_symlink(d.folder + "/" + target, path);
  }
  std::ofstream(w.folder + "/zelvora.ini")
      << "[Zelvora]\nDirection="
      << (d.direction == kEnglishGerman ? "English-German" : "German-English") << "\n";
  w.english_german = "e_g.lib";
  w.german_english = "g_e.lib";
  return w;
}

std::vector<Operation> ActionOperations(const BenchDictionary& d) {
  EnterFolder(d);
  const std::string settings = d.folder + "/zelvora.ini";
  auto w = std::make_shared<Window>(settings);
  MainForm& form = w->form;
  const auto [first, second] = FarApartLetters(form.reader(), d.direction);
  const std::int32_t count = w->Count();

  std::vector<Operation> ops;
  // The whole text selected, as after a landing, so that the letter replaces it.
  ops.push_back({"Typed character, entry moves", "search, list fill, entry; at most 60 calls",
                 [w, first, second, flip = false]() mutable {
                   flip = !flip;
                   w->Type(flip ? first : second);
                 },
                 [w] { w->form.Edit1.SelectAll(); }});
  // A space leaves the key as it is, so nothing is read.
  ops.push_back({"Typed character, entry stays", "none", [w] { w->Type(' '); },
                 [w] { w->form.Edit1.SetText(w->form.ListBox1.SelectedText()); }});
  // Down from a row inside the list moves the selection only; from the last row it moves the
  // list as well. The row is chosen by a click before the clock starts.
  ops.push_back({"Down, inside the list", "an entry", [w] { w->Key(kVkDown); },
                 [w, count] {
                   if (w->Current() >= count - 13) w->Key(kVkHome);
                   if (w->form.ListBox1.ItemIndex() >= kListRows - 2) {
                     w->form.RunEvent([&] { w->form.ListBox1.UserClick(0); });
                   }
                 }});
  ops.push_back({"Down, list moves", "a list fill and an entry", [w] { w->Key(kVkDown); },
                 [w, count] {
                   if (w->Current() >= count - 13) w->Key(kVkHome);
                   w->form.RunEvent([&] { w->form.ListBox1.UserClick(kListRows - 1); });
                 }});
  ops.push_back({"PgDn", "a list fill and an entry", [w] { w->Key(kVkNext); },
                 [w, count] {
                   if (w->Current() >= count - 12) w->Key(kVkHome);
                 }});
  ops.push_back(
      {"End", "a list fill and an entry", [w] { w->Key(kVkEnd); }, [w] { w->Key(kVkHome); }});
  const auto positions = SpreadListTops(count);
  ops.push_back({"Scroll bar thumb move", "a list fill and an entry",
                 [w, positions, next = std::size_t{0}]() mutable {
                   const std::int32_t to = positions[next++ % positions.size()];
                   w->form.RunEvent([&] { w->form.ScrollBar1.UserThumbTo(to); });
                 }});
  ops.push_back({"Row click", "an entry", [w, flip = false]() mutable {
                   flip = !flip;
                   w->form.RunEvent([&] { w->form.ListBox1.UserClick(flip ? 3 : 8); });
                 }});
  ops.push_back({"Direction change", "a list fill and an entry", [w] {
                   const int other = 1 - w->form.state().CurrentDirection;
                   w->form.RunEvent([&] { w->form.TabSet1.UserClickTab(other); });
                 }});
  // A new window each time; only its creation handler is timed.
  auto fresh = std::make_shared<std::unique_ptr<MainForm>>();
  auto host = std::make_shared<BenchHost>();
  ops.push_back({"FormCreate", "settings, both counts, a list fill and an entry",
                 [fresh] { (*fresh)->RunEvent([&] { (*fresh)->FormCreate(); }); },
                 [fresh, host, settings] {
                   fresh->reset();
                   *fresh = std::make_unique<MainForm>(*host, settings);
                 }});
  return ops;
}

}  // namespace zelvora::bench
