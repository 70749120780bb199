// The settings file: the window's position and the chosen direction, read once at start-up
// and written once at close.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/folders.h"

namespace zelvora {

inline constexpr std::string_view kSettingsSection = "Zelvora";
inline constexpr std::string_view kEnglishGermanName = "English-German";
inline constexpr std::string_view kGermanEnglishName = "German-English";
inline constexpr std::int32_t kDefaultWindowLeft = 32;
inline constexpr std::int32_t kDefaultWindowTop = 32;

struct Settings {
  std::string direction;
  std::int32_t left = kDefaultWindowLeft;
  std::int32_t top = kDefaultWindowTop;
};

// The settings file's name for a program file: the name after the last "/", "\" or ":",
// its extension (from the last ".") replaced by ".ini". "C:\Apps\DICT.EXE" gives "DICT.ini".
// The name is kept in the system's form, as the program file's may hold any character.
platform::NativePath SettingsFileName(const platform::NativePath& program_file);

// The running program's file and the folder that holds settings files, as the platform gives
// them (platform/folders.h).
using platform::RunningProgramFile;
using platform::SettingsFolder;

// The settings file of the running program: its file's name with ".ini" in the settings
// folder. Every run of a program under one name shares the file kept there. `fallback` names
// the program when the system cannot tell its file.
platform::NativePath SettingsPath(std::string_view fallback);

class SettingsFile {
 public:
  // `path` is the file; messages name it by its bare name, as the program's text.
  explicit SettingsFile(platform::NativePath path);

  // Defaults for whatever is missing or unreadable: "English-German", 32, 32. Never fails.
  Settings ReadSettings() const;
  // Writes Left, then Top, then Direction, each replacing its value in the file. A refused
  // write raises "Unable to write to NAME" and leaves the later keys unwritten.
  void WriteSettings(std::int32_t left, std::int32_t top, std::int32_t direction) const;

  const std::string& bare_name() const { return bare_name_; }

 private:
  platform::NativePath path_;
  std::string bare_name_;
};

}  // namespace zelvora
