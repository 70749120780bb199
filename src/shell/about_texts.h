// The fixed texts of the About box and the count text that it shows for each dictionary.
#pragma once

#include <cstdint>
#include <string>

namespace zelvora {

inline constexpr const char* kApplicationTitle = "Zelvora 95";
inline constexpr const char* kAboutCaption = "About";
inline constexpr const char* kAboutProductName = "Zelvora 95";
inline constexpr const char* kAboutVersion = "Version 2.3, 15.11.1996";
inline constexpr const char* kAboutEnglishGerman = "English-German:";
inline constexpr const char* kAboutGermanEnglish = "German-English:";
inline constexpr const char* kAboutDownloadButton = "Download latest version...";

// A count in plain decimal (minus sign when negative, no grouping) followed by " words".
inline std::string WordCountText(std::int32_t count) {
  return std::to_string(count) + " words";
}

}  // namespace zelvora
