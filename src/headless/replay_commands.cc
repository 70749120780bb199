#include "headless/replay_commands.h"

#include <charconv>
#include <string>

#include "browser/controls/virtual_keys.h"
#include "dictionary/text_encoding.h"

namespace zelvora {

namespace {

std::string_view TrimSpaces(std::string_view s) {
  const std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  // The second search cannot fail, because a character that is not blank was found above.
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::int32_t ParseNumber(std::string_view text, std::string_view line) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: an empty argument, "12x", "+5" and values beyond 32 bits
  // all throw, while "-3" is accepted.
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw ReplayScriptError("not a number in: " + std::string(line));
  }
  return value;
}

int KeyCode(std::string_view name) {
  struct Named {
    std::string_view name;
    int code;
  };
  static constexpr Named kKeys[] = {
      {"Esc", kVkEscape},  {"PgUp", kVkPrior},     {"PgDn", kVkNext},     {"End", kVkEnd},
      {"Home", kVkHome},   {"Up", kVkUp},          {"Down", kVkDown},     {"Left", kVkLeft},
      {"Right", kVkRight}, {"Backspace", kVkBack}, {"Delete", kVkDelete},
  };
  for (const Named& k : kKeys) {
    // Names match with exact case, so "esc" is not found and gives -1, which the caller reports as
    // an unknown key.
    if (k.name == name) return k.code;
  }
  return -1;
}

// Keys and typing reach the search box; a person clicks into it first when another control
// has the focus. The click is the box's own: the focus, and the caret at the end.
void FocusSearchBox(FormView& view) {
  MainForm& form = view.form();
  if (!form.Edit1.Focused()) view.binding().Run([&] { form.Edit1.UserClick(); });
}

// A key goes down and comes up in the search box. The box handles what the key handlers
// leave to it, as a platform's edit control does.
void PressKey(FormView& view, int key) {
  FocusSearchBox(view);
  EditBox& box = view.form().Edit1;
  if (!view.EditKeyDown(key)) view.binding().Run([&] { box.UserEditingKey(key); });
  view.EditKeyUp(key);
}

void TypeText(FormView& view, std::string_view cp1252) {
  EditBox& box = view.form().Edit1;
  for (char c : cp1252) {
    FocusSearchBox(view);
    const int key = VirtualKeyForCharacter(c);
    view.EditKeyDown(key);
    view.binding().Run([&] { box.UserTypeCharacter(c); });
    view.EditKeyUp(key);
  }
}

void Scroll(FormView& view, std::string_view how, std::string_view line) {
  if (how == "line-down") return view.Scroll(ScrollRequest::kLineDown);
  if (how == "line-up") return view.Scroll(ScrollRequest::kLineUp);
  if (how == "page-down") return view.Scroll(ScrollRequest::kPageDown);
  if (how == "page-up") return view.Scroll(ScrollRequest::kPageUp);
  if (how == "top") return view.Scroll(ScrollRequest::kToTop);
  if (how == "bottom") return view.Scroll(ScrollRequest::kToBottom);
  if (how.substr(0, 3) == "to ") {
    return view.Scroll(ScrollRequest::kThumbTo, ParseNumber(TrimSpaces(how.substr(3)), line));
  }
  throw ReplayScriptError("unknown scroll move in: " + std::string(line));
}

// Alt with a tab's letter: the search box, when it has the focus, sees the Alt go down and
// the letter and the Alt come up; the letter itself selects the tab.
void AltLetter(FormView& view, std::string_view letter, std::string_view line) {
  if (letter.size() != 1) throw ReplayScriptError("one letter expected in: " + std::string(line));
  const char c = letter[0];
  const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  MainForm& form = view.form();
  if (form.TabSet1.TabWithAccessLetter(c) < 0) {
    throw ReplayScriptError("no tab has the letter in: " + std::string(line));
  }
  const bool to_edit = form.Edit1.Focused();
  if (to_edit) view.EditKeyDown(kVkMenu);
  view.AccessLetter(c);
  if (to_edit) {
    view.EditKeyUp(VirtualKeyForCharacter(upper));
    view.EditKeyUp(kVkMenu);
  }
}

}  // namespace

ReplayResult RunReplayCommand(HeadlessView& headless, std::string_view raw_line) {
  FormView& view = headless.view();
  MainForm& form = view.form();
  std::string_view line = raw_line;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view trimmed = TrimSpaces(line);
  if (trimmed.empty() || trimmed.front() == '#') return ReplayResult::kNoAction;

  const std::size_t space = trimmed.find(' ');
  const std::string_view command = trimmed.substr(0, space);
  const std::string_view arg =
      space == std::string_view::npos ? std::string_view() : TrimSpaces(trimmed.substr(space + 1));
  const std::string whole(trimmed);

  if (command == "type") {
    // The text is everything after "type " as written, inner and trailing spaces included.
    // A line of "type " and spaces types the spaces.
    const std::size_t at = line.find("type") + 5;
    if (at > line.size() || at == line.size()) throw ReplayScriptError("no text in: " + whole);
    TypeText(view, Utf8ToCp1252(line.substr(at)));
  } else if (command == "key") {
    const int key = KeyCode(arg);
    if (key < 0) throw ReplayScriptError("unknown key in: " + whole);
    PressKey(view, key);
  } else if (command == "click") {
    view.ListClick(form.ListBox1, ParseNumber(arg, whole));
  } else if (command == "click-translation") {
    view.ListClick(form.ListBox2, ParseNumber(arg, whole));
  } else if (command == "scroll") {
    Scroll(view, arg, whole);
  } else if (command == "tab") {
    const std::int32_t tab = ParseNumber(arg, whole);
    if (tab < 0 || tab >= static_cast<std::int32_t>(form.TabSet1.Tabs().size())) {
      throw ReplayScriptError("no such tab in: " + whole);
    }
    view.TabClick(tab);
  } else if (command == "alt") {
    AltLetter(view, arg, whole);
  } else if (command == "menu") {
    if (arg == "english-german") {
      view.Choose(view.IdOf(&form.EnglishGerman));
    } else if (arg == "german-english") {
      view.Choose(view.IdOf(&form.GermanEnglish));
    } else {
      throw ReplayScriptError("unknown menu item in: " + whole);
    }
  } else if (command == "close" && arg.empty()) {
    return form.Close() ? ReplayResult::kClosed : ReplayResult::kDone;
  } else {
    throw ReplayScriptError("unknown command: " + whole);
  }
  return ReplayResult::kDone;
}

}  // namespace zelvora
