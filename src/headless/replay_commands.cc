/*
 * Replays one script line on the main form as the input events a user would cause.
 * RunReplayCommand takes the first word as the command and the rest as its argument, and the
 * helpers above it turn these into clicks, key presses and scroll moves, each sent in its own
 * RunEvent call. Script mistakes are thrown as ReplayScriptError carrying the line's text, while
 * blank lines and lines starting with "#" do nothing.
 */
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
// has the focus.
void FocusSearchBox(MainForm& form) {
  if (!form.Edit1.Focused()) form.RunEvent([&] { form.Edit1.UserClick(); });
}

void PressKey(MainForm& form, int key) {
  FocusSearchBox(form);
  form.RunEvent([&] { form.Edit1.UserKeyDown(key); });
  form.RunEvent([&] { form.Edit1.UserKeyUp(key); });
}

void TypeText(MainForm& form, std::string_view cp1252) {
  for (char c : cp1252) {
    // Checked again for every character, so that a focus change during one character does not
    // divert the next.
    FocusSearchBox(form);
    const int key = VirtualKeyForCharacter(c);
    // The order is that of a real keyboard: key down, then the character, then key up, each as a
    // separate event.
    form.RunEvent([&] { form.Edit1.UserKeyDown(key); });
    form.RunEvent([&] { form.Edit1.UserTypeCharacter(c); });
    form.RunEvent([&] { form.Edit1.UserKeyUp(key); });
  }
}

void ClickRow(MainForm& form, ListBox& list, std::int32_t row) {
  form.RunEvent([&] { list.UserClick(row); });
}

void Scroll(MainForm& form, std::string_view how, std::string_view line) {
  ScrollBar& bar = form.ScrollBar1;
  if (how == "line-down") return void(form.RunEvent([&] { bar.UserLineDown(); }));
  if (how == "line-up") return void(form.RunEvent([&] { bar.UserLineUp(); }));
  if (how == "page-down") return void(form.RunEvent([&] { bar.UserPageDown(); }));
  if (how == "page-up") return void(form.RunEvent([&] { bar.UserPageUp(); }));
  if (how == "top") return void(form.RunEvent([&] { bar.UserToTop(); }));
  if (how == "bottom") return void(form.RunEvent([&] { bar.UserToBottom(); }));
  // substr shortens itself when `how` has fewer than three characters. "to 120" passes on "120",
  // while a bare "to" falls through to the unknown move error.
  if (how.substr(0, 3) == "to ") {
    const std::int32_t to = ParseNumber(TrimSpaces(how.substr(3)), line);
    return void(form.RunEvent([&] { bar.UserThumbTo(to); }));
  }
  throw ReplayScriptError("unknown scroll move in: " + std::string(line));
}

// Alt with a tab's letter: the search box, when it has the focus, sees the Alt go down and
// the letter and the Alt come up; the letter itself selects the tab.
void AltLetter(MainForm& form, std::string_view letter, std::string_view line) {
  // The length is in bytes, so a letter that takes two bytes in UTF-8 is refused as well.
  if (letter.size() != 1) throw ReplayScriptError("one letter expected in: " + std::string(line));
  const char c = letter[0];
  // Only the key code lookup uses the capital, for example "g" (103) becomes "G" (71); the tab set
  // gets the letter as written.
  const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  // Checked before the first event, so a line with a wrong letter leaves the form untouched.
  if (form.TabSet1.TabWithAccessLetter(c) < 0) {
    throw ReplayScriptError("no tab has the letter in: " + std::string(line));
  }
  // Remembered before the tab is selected, so that the search box gets the key-ups matching its
  // Alt key-down even if the focus moves in between.
  const bool to_edit = form.Edit1.Focused();
  if (to_edit) form.RunEvent([&] { form.Edit1.UserKeyDown(kVkMenu); });
  form.RunEvent([&] { form.TabSet1.UserAccessLetter(c); });
  if (to_edit) {
    form.RunEvent([&] { form.Edit1.UserKeyUp(VirtualKeyForCharacter(upper)); });
    form.RunEvent([&] { form.Edit1.UserKeyUp(kVkMenu); });
  }
}

}  // namespace

ReplayResult RunReplayCommand(MainForm& form, std::string_view raw_line) {
  std::string_view line = raw_line;
  // Removes the carriage return of a Windows line ending, which "type" would otherwise send as a
  // character because it reads from `line`, not from `trimmed`.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view trimmed = TrimSpaces(line);
  if (trimmed.empty() || trimmed.front() == '#') return ReplayResult::kNoAction;

  // Only a space separates the command from its argument; with a tab between them, the whole line
  // counts as an unknown command. Without a space, the command is the entire trimmed line.
  const std::size_t space = trimmed.find(' ');
  const std::string_view command = trimmed.substr(0, space);
  const std::string_view arg =
      space == std::string_view::npos ? std::string_view() : TrimSpaces(trimmed.substr(space + 1));
  const std::string whole(trimmed);

  if (command == "type") {
    // The text is everything after "type " as written, inner and trailing spaces included.
    // A line of "type " and spaces types the spaces.
    const std::size_t at = line.find("type") + 5;
    // Comes before the substr, which would throw its own exception for a start beyond the end. A
    // bare "type" has size 4 and start 5, and "type " has both at 5; neither has text to send.
    if (at > line.size() || at == line.size()) throw ReplayScriptError("no text in: " + whole);
    TypeText(form, Utf8ToCp1252(line.substr(at)));
  } else if (command == "key") {
    const int key = KeyCode(arg);
    if (key < 0) throw ReplayScriptError("unknown key in: " + whole);
    PressKey(form, key);
  } else if (command == "click") {
    ClickRow(form, form.ListBox1, ParseNumber(arg, whole));
  } else if (command == "click-translation") {
    ClickRow(form, form.ListBox2, ParseNumber(arg, whole));
  } else if (command == "scroll") {
    Scroll(form, arg, whole);
  } else if (command == "tab") {
    // Tabs are numbered from 0, and the range is checked here before the click is sent.
    const std::int32_t tab = ParseNumber(arg, whole);
    if (tab < 0 || tab >= static_cast<std::int32_t>(form.TabSet1.Tabs().size())) {
      throw ReplayScriptError("no such tab in: " + whole);
    }
    form.RunEvent([&] { form.TabSet1.UserClickTab(tab); });
  } else if (command == "alt") {
    AltLetter(form, arg, whole);
  } else if (command == "menu") {
    if (arg == "english-german") {
      form.RunEvent([&] { form.EnglishGerman.UserChoose(); });
    } else if (arg == "german-english") {
      form.RunEvent([&] { form.GermanEnglish.UserChoose(); });
    } else {
      throw ReplayScriptError("unknown menu item in: " + whole);
    }
  } else if (command == "close" && arg.empty()) {
    // A close that the form turns down counts as an ordinary finished command. With an argument,
    // "close" does not match this branch and is reported as unknown.
    return form.Close() ? ReplayResult::kClosed : ReplayResult::kDone;
  } else {
    throw ReplayScriptError("unknown command: " + whole);
  }
  return ReplayResult::kDone;
}

}  // namespace zelvora
