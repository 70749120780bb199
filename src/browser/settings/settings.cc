#include "browser/settings/settings.h"

#include <pwd.h>
#include <unistd.h>
#include <climits>
#include <cstdlib>

#include "browser/settings/profile_file.h"

namespace zelvora {

std::string SettingsFileName(std::string_view program_file) {
  const std::size_t cut = program_file.find_last_of("/\\:");
  std::string_view base =
      cut == std::string_view::npos ? program_file : program_file.substr(cut + 1);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string_view::npos) base = base.substr(0, dot);
  return std::string(base) + ".ini";
}

std::string RunningProgramFile(std::string_view fallback) {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string(fallback);
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::string SettingsFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw != nullptr ? pw->pw_dir : ".";
  }
  return std::string(home) + "/.config";
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
  const std::size_t slash = path_.find_last_of('/');
  bare_name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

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
