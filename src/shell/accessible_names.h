// What a screen reader says for the windows' controls that show no text of their own, or
// whose text does not say what they are. Every binding names its widgets from this one table;
// a control not in it is named by its own caption or text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/about_texts.h"

namespace zelvora {

struct AccessibleName {
  std::string_view component;  // the component's name (Edit1, OKButton, ...)
  std::string_view name;       // what the screen reader says
};

inline constexpr std::array<AccessibleName, 8> kAccessibleNames{{
    {"Edit1", "Search"},
    {"ListBox1", "Headwords"},
    {"ListBox2", "Translation"},
    {"ScrollBar1", "Headword position"},
    {"TabSet1", "Direction"},
    {"ProgramIcon", kAboutProductName},
    {"OKButton", "OK"},
    {"Button1", kAboutDownloadButton},
}};

// What a screen reader calls choosing a tab of the painted tab strip.
inline constexpr std::string_view kTabDefaultAction = "Switch";

// The name declared for `component`, if any.
constexpr std::optional<std::string_view> AccessibleNameOf(std::string_view component) {
  for (const AccessibleName& entry : kAccessibleNames) {
    if (entry.component == component) return entry.name;
  }
  return std::nullopt;
}

// A caption as a screen reader says it: the "&" that marks the access letter dropped, "&&"
// made one "&".
inline std::string SpokenCaption(std::string_view caption) {
  std::string spoken;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    spoken += caption[i];
  }
  return spoken;
}

// The keys that choose a control with access letter `caption` marks ("Alt+E"); empty when it
// marks none.
inline std::string AccessKeyText(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    char letter = caption[i + 1];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return std::string("Alt+") + letter;
  }
  return {};
}

}  // namespace zelvora
