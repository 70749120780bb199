/*
 * Reads JSON text into a tree of JsonValue by recursive descent and compares two such trees. The
 * parser moves one read position through the text and throws at the first error, so no partial
 * tree gets out. The comparison is led by the expected tree and returns at the first difference,
 * with Show giving the values in its messages.
 */
#include "json_value.h"

#include <stdexcept>

namespace zelvora::testing {

namespace {

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  JsonValue Document() {
    JsonValue v = Value();
    // White space may follow the value; anything else there is an error.
    Skip();
    if (i_ != s_.size()) Fail("trailing characters");
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("JSON: " + what + " at " + std::to_string(i_) + " in " +
                             std::string(s_));
  }
  void Skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }
  // White space is skipped even when the character does not match, so callers can try one token
  // after another.
  bool Eat(char c) {
    Skip();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Eat(c)) Fail(std::string("expected ") + c);
  }
  bool Word(std::string_view w) {
    // substr stops at the end of the text, so a shorter remainder simply compares unequal.
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  std::string String() {
    Expect('"');
    std::string out;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (i_ >= s_.size()) Fail("bad escape");
      c = s_[i_++];
      switch (c) {
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'u': {
          if (i_ + 4 > s_.size()) Fail("bad \\u");
          const unsigned cp = std::stoul(std::string(s_.substr(i_, 4)), nullptr, 16);
          i_ += 4;
          // Encodes the code as UTF-8 in one, two or three bytes; four hexadecimal digits never
          // need more. 00FC takes the middle branch and gives C3 BC.
          if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
          } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | cp >> 6));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
          } else {
            out.push_back(static_cast<char>(0xE0 | cp >> 12));
            out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
          }
          break;
        }
        // Covers the quote, the backslash and the slash, which stand for themselves.
        default:
          out.push_back(c);
      }
    }
    // The loop also stops at the end of the text, so the closing quote must be confirmed before it
    // is stepped over.
    if (i_ >= s_.size()) Fail("unterminated string");
    ++i_;
    return out;
  }

  JsonValue Value() {
    Skip();
    if (i_ >= s_.size()) Fail("value expected");
    JsonValue v;
    const char c = s_[i_];
    if (c == '{') {
      ++i_;
      v.kind = JsonValue::Kind::kObject;
      // The empty object is settled first because the loop demands a key. For the same reason a
      // comma before the closing brace fails.
      if (Eat('}')) return v;
      do {
        Skip();
        std::string key = String();
        Expect(':');
        // A repeated key overwrites the earlier value.
        v.members[key] = Value();
      } while (Eat(','));
      Expect('}');
    } else if (c == '[') {
      ++i_;
      v.kind = JsonValue::Kind::kArray;
      if (Eat(']')) return v;
      do {
        v.items.push_back(Value());
      } while (Eat(','));
      Expect(']');
    } else if (c == '"') {
      v.kind = JsonValue::Kind::kString;
      v.text = String();
    } else if (Word("true")) {
      v.kind = JsonValue::Kind::kBool;
      v.boolean = true;
    } else if (Word("false")) {
      v.kind = JsonValue::Kind::kBool;
    } else if (Word("null")) {
      v.kind = JsonValue::Kind::kNull;
    } else {
      std::size_t used = 0;
      try {
        // stod reads the longest number at the start of the remaining text, and `used` tells how
        // far to advance. No number, or one out of range, becomes "bad value".
        v.number = std::stod(std::string(s_.substr(i_)), &used);
      } catch (const std::exception&) {
        Fail("bad value");
      }
      v.kind = JsonValue::Kind::kNumber;
      i_ += used;
    }
    return v;
  }

  // Not owned: the text must stay alive while the parser runs.
  std::string_view s_;
  std::size_t i_ = 0;
};

std::string Show(const JsonValue& v) {
  switch (v.kind) {
    case JsonValue::Kind::kNull:
      return "null";
    case JsonValue::Kind::kBool:
      return v.boolean ? "true" : "false";
    case JsonValue::Kind::kNumber: {
      // to_string writes six decimals and the cut keeps the whole part, so 2.75 is shown as 2.
      std::string s = std::to_string(v.number);
      return s.substr(0, s.find('.'));
    }
    case JsonValue::Kind::kString:
      return "\"" + v.text + "\"";
    case JsonValue::Kind::kArray: {
      std::string s = "[";
      for (std::size_t i = 0; i < v.items.size(); ++i) s += (i ? "," : "") + Show(v.items[i]);
      return s + "]";
    }
    case JsonValue::Kind::kObject:
      return "{...}";
  }
  return "?";
}

}  // namespace

JsonValue ParseJson(std::string_view text) {
  return Parser(text).Document();
}

std::string JsonMismatch(const JsonValue& expected, const JsonValue& actual,
                         const std::string& path) {
  // Array elements build on this form, so a top-level array gives "(top)[0]", while object members
  // build on the plain path, as in "a.b".
  const std::string where = path.empty() ? "(top)" : path;
  if (expected.kind != actual.kind) {
    return where + ": expected " + Show(expected) + ", got " + Show(actual);
  }
  switch (expected.kind) {
    case JsonValue::Kind::kObject:
      for (const auto& [key, value] : expected.members) {
        auto it = actual.members.find(key);
        if (it == actual.members.end()) return where + ": no member " + key;
        std::string m = JsonMismatch(value, it->second, path.empty() ? key : path + "." + key);
        if (!m.empty()) return m;
      }
      return "";
    case JsonValue::Kind::kArray:
      // Equal lengths are settled first, so the loop can index both arrays.
      if (expected.items.size() != actual.items.size()) {
        return where + ": expected " + Show(expected) + ", got " + Show(actual);
      }
      for (std::size_t i = 0; i < expected.items.size(); ++i) {
        std::string m =
            JsonMismatch(expected.items[i], actual.items[i], where + "[" + std::to_string(i) + "]");
        if (!m.empty()) return m;
      }
      return "";
    default:
      // Strings and booleans are decided by their shown form, as their number stays 0. Numbers
      // need the second test, because 2.5 and 2.75 are both shown as 2.
      if (Show(expected) != Show(actual) || expected.number != actual.number) {
        return where + ": expected " + Show(expected) + ", got " + Show(actual);
      }
      return "";
  }
}

}  // namespace zelvora::testing
