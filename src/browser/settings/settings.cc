#include "browser/settings/settings.h"

#include "browser/settings/profile_file.h"

namespace zelvora {

namespace {

// The name after the last "/", "\\" or ":", with ".ini" for its extension; for the program's
// text and for the system's form of a name alike.
template <typename Char>
std::basic_string<Char> IniNameOf(std::basic_string_view<Char> program_file) {
  constexpr Char kCuts[] = {Char('/'), Char('\\'), Char(':'), Char(0)};
  constexpr Char kIni[] = {Char('.'), Char('i'), Char('n'), Char('i'), Char(0)};
  const std::size_t cut = program_file.find_last_of(kCuts);
  std::basic_string_view<Char> base =
      cut == std::basic_string_view<Char>::npos ? program_file : program_file.substr(cut + 1);
  const std::size_t dot = base.rfind(Char('.'));
  if (dot != std::basic_string_view<Char>::npos) base = base.substr(0, dot);
  return std::basic_string<Char>(base) + kIni;
}

}  // namespace

platform::NativePath SettingsFileName(const platform::NativePath& program_file) {
  using Char = platform::NativePath::Char;
  return platform::NativePath::FromNative(
      IniNameOf(std::basic_string_view<Char>(program_file.native())));
}

// The folder and the program's name stay in the system's form: either may hold characters that
// the program's text lacks (a profile folder "C:\Users\Ваня", a renamed program).
platform::NativePath SettingsPath(std::string_view fallback) {
  return SettingsFolder().Join(SettingsFileName(RunningProgramFile(fallback)));
}

SettingsFile::SettingsFile(platform::NativePath path)
    : path_(std::move(path)), bare_name_(path_.BaseName().Text()) {}

Settings SettingsFile::ReadSettings() const {
  const ProfileFile ini(path_, bare_name_);
  Settings s;
  s.direction = ini.ReadString(kSettingsSection, "Direction", kEnglishGermanName);
  s.left = ini.ReadInteger(kSettingsSection, "Left", kDefaultWindowLeft);
  s.top = ini.ReadInteger(kSettingsSection, "Top", kDefaultWindowTop);
  return s;
}

void SettingsFile::WriteSettings(std::int32_t left, std::int32_t top,
                                 std::int32_t direction) const {
  const ProfileFile ini(path_, bare_name_);
  ini.WriteInteger(kSettingsSection, "Left", left);
  ini.WriteInteger(kSettingsSection, "Top", top);
  ini.WriteString(kSettingsSection, "Direction",
                  direction != 0 ? kGermanEnglishName : kEnglishGermanName);
}

}  // namespace zelvora
