#include "browser/settings/settings.h"

#include "browser/settings/profile_file.h"
#include "platform/path.h"

namespace zelvora {

std::string SettingsFileName(std::string_view program_file) {
  const std::size_t cut = program_file.find_last_of("/\\:");
  std::string_view base =
      cut == std::string_view::npos ? program_file : program_file.substr(cut + 1);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string_view::npos) base = base.substr(0, dot);
  return std::string(base) + ".ini";
}

std::string SettingsPath(std::string_view fallback) {
  return platform::JoinPath(SettingsFolder(), SettingsFileName(RunningProgramFile(fallback)));
}

SettingsFile::SettingsFile(std::string path)
    : path_(std::move(path)), bare_name_(platform::BaseNameOf(path_)) {}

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
