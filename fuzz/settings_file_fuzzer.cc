// The settings file on arbitrary bytes. Reading never fails and always yields a value for each
// key; the integer rule agrees with an independent reading of it on the same text; a write of
// the three keys into the arbitrary file reads back as written, changes nothing when repeated,
// and leaves the values of other keys and sections as they were.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browser/settings/profile_file.h"
#include "browser/settings/profile_integer.h"
#include "browser/settings/settings.h"
#include "request_guard.h"
#include "scratch_file.h"

namespace zelvora {
namespace {

using fuzz::Require;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The integer rule read step by step: "0x"/"0X" becomes "$" in a text over two characters,
// leading spaces are skipped, then a signed decimal in 32-bit range or "$" and hexadecimal
// digits that fit 32 bits, with nothing after the digits.
std::optional<std::int32_t> ReferenceInteger(std::string_view text) {
  std::string t(text);
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t.replace(0, 2, "$");
  std::size_t i = t.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  if (t[i] == '$') {
    if (++i == t.size()) return std::nullopt;
    std::uint64_t v = 0;
    for (; i < t.size(); ++i) {
      const int h = HexValue(t[i]);
      if (h < 0) return std::nullopt;
      v = v * 16 + static_cast<std::uint64_t>(h);
      if (v > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  }
  const bool negative = t[i] == '-';
  if (t[i] == '+' || t[i] == '-') ++i;
  if (i == t.size()) return std::nullopt;
  std::int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (!IsDigit(t[i])) return std::nullopt;
    v = v * 10 + (t[i] - '0');
    if (v > std::int64_t{1} << 31) return std::nullopt;
  }
  v = negative ? -v : v;
  if (v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::int32_t Int32At(const std::uint8_t* data, std::size_t size, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    v |= std::uint32_t{at + k < size ? data[at + k] : std::uint8_t{0}} << (8 * k);
  }
  return static_cast<std::int32_t>(v);
}

// Keys the write must not touch: other keys of the section, the same keys elsewhere.
const std::vector<std::pair<std::string_view, std::string_view>> kBystanders = {
    {"Zelvora", "Width"}, {"Zelvora", "Lef"},  {"Zelvora", "Left2"},
    {"Other", "Left"},    {"Zelvora2", "Top"},
};

}  // namespace
}  // namespace zelvora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvora;
  static const fuzz::ScratchFile file("settings.ini");
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // The integer rule on the raw text (values are cut to 1023 characters before it applies).
  const std::string_view value = text.substr(0, kProfileValueLimit);
  Require(ParseProfileInteger(value) == ReferenceInteger(value),
          "the integer rule agrees with its step-by-step reading");

  file.Replace(data, size);
  const fuzz::HandleLeakCheck handles;
  const SettingsFile settings(file.path());
  const ProfileFile ini(file.path(), "settings.ini");

  Settings before;
  fuzz::CodeOf([&] { before = settings.ReadSettings(); });
  Require(before.direction.size() <= kProfileValueLimit, "a value read is cut to 1023");

  std::vector<std::string> bystanders;
  for (const auto& [section, key] : kBystanders) {
    bystanders.push_back(ini.ReadString(section, key, "\x01missing"));
  }

  const std::int32_t left = Int32At(data, size, 0);
  const std::int32_t top = Int32At(data, size, 4);
  const std::int32_t direction = size > 8 ? data[8] & 1 : 0;
  const int written = fuzz::CodeOf([&] {
    try {
      settings.WriteSettings(left, top, direction);
    } catch (const EIniFileError&) {
      Require(false, "a writable settings file refused a write");
    }
  });
  Require(written == 0, "a writable settings file gives no I/O error");

  const Settings after = settings.ReadSettings();
  Require(after.left == left && after.top == top, "the position reads back as written");
  Require(after.direction == (direction != 0 ? kGermanEnglishName : kEnglishGermanName),
          "the direction reads back as written");
  for (std::size_t i = 0; i < kBystanders.size(); ++i) {
    Require(
        bystanders[i] == ini.ReadString(kBystanders[i].first, kBystanders[i].second, "\x01missing"),
        "a write leaves other keys and sections as they were");
  }

  const std::string once = fuzz::ReadWholeFile(file.path());
  settings.WriteSettings(left, top, direction);
  Require(fuzz::ReadWholeFile(file.path()) == once,
          "writing the same values again changes nothing");

  handles.Check();
  return 0;
}
