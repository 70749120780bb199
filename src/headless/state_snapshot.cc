/*
 * Builds the snapshot by plain string concatenation, with the keys in a fixed order, so equal
 * states give equal text. StateSnapshotJson reads the controls and the browsing state through a
 * const form and changes neither. Window text, control names and error texts all pass through
 * JsonString, which converts and escapes them; numbers and booleans are written bare.
 */
#include "headless/state_snapshot.h"

#include <cstdio>

#include "dictionary/text_encoding.h"

namespace zelvora {

namespace {

// The comma goes before each element but the first, so an empty list gives "[]".
std::string JsonStrings(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ",";
    out += JsonString(texts[i]);
  }
  return out + "]";
}

std::string JsonBool(bool b) {
  return b ? "true" : "false";
}

template <typename Pair>
std::string JsonPair(const Pair& p) {
  return "[" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "]";
}

}  // namespace

std::string JsonString(std::string_view cp1252_text) {
  const std::string utf8 = Cp1252ToUtf8(cp1252_text);
  std::string out = "\"";
  // Escaping byte by byte works on UTF-8, since the bytes of a multi-byte character are all 0x80
  // or above. The loop variable must be unsigned: as a signed char such bytes would be negative
  // and pass the test for control characters.
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out + "\"";
}

std::string StateSnapshotJson(const MainForm& form, const std::vector<std::string>& errors) {
  const BrowsingState& s = form.state();
  const Control* focused = form.focus.focused();
  std::string out = "{";
  out += "\"rows\":" + JsonStrings(form.ListBox1.Items());
  out += ",\"selected\":" + std::to_string(form.ListBox1.ItemIndex());
  out += ",\"edit\":" + JsonString(form.Edit1.Text());
  out += ",\"edit_all_selected\":" + JsonBool(form.Edit1.WhollySelected());
  // No focus is the bare JSON null, distinct from a control's quoted name.
  out += ",\"focus\":" + (focused != nullptr ? JsonString(focused->name()) : std::string("null"));
  out += ",\"scroll\":{\"position\":" + std::to_string(form.ScrollBar1.Position()) +
         ",\"min\":" + std::to_string(form.ScrollBar1.Min()) +
         ",\"max\":" + std::to_string(form.ScrollBar1.Max()) + "}";
  out += ",\"translation\":" + JsonStrings(form.ListBox2.Items());
  out += ",\"tab\":" + std::to_string(form.TabSet1.TabIndex());
  out += ",\"checked\":[" + JsonBool(form.EnglishGerman.Checked()) + "," +
         JsonBool(form.GermanEnglish.Checked()) + "]";
  out += ",\"state\":{\"direction\":" + std::to_string(s.CurrentDirection) +
         ",\"word_count\":" + JsonPair(s.WordCount) + ",\"window_top\":" + JsonPair(s.WindowTop) +
         ",\"current_index\":" + std::to_string(s.CurrentIndex) +
         ",\"last_shown_index\":" + std::to_string(s.LastShownIndex) +
         ",\"key_nav_row\":" + std::to_string(s.KeyNavRow) + "}";
  out += ",\"errors\":" + JsonStrings(errors);
  return out + "}";
}

}  // namespace zelvora
