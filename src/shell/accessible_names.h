// What a screen reader says for the windows' controls that show no text of their own, or
// whose text does not say what they are. Every binding names its widgets from this one table;
// a control not in it is named by its own caption or text.
#pragma once

#include <array>
#include <optional>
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

// The name declared for `component`, if any.
constexpr std::optional<std::string_view> AccessibleNameOf(std::string_view component) {
  for (const AccessibleName& entry : kAccessibleNames) {
    if (entry.component == component) return entry.name;
  }
  return std::nullopt;
}

}  // namespace zelvora
