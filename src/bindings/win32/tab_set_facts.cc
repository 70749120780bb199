#include "bindings/win32/tab_set_facts.h"

#include "bindings/common/tab_strip_layout.h"
#include "bindings/win32/bound_controls.h"
#include "platform/win32/wide_text.h"
#include "shell/accessible_names.h"

namespace zelvora {

std::wstring TabSetFacts::ListName() const {
  const auto name = AccessibleNameOf(control_.name());
  return platform::WideFromText(name ? *name : std::string_view());
}

std::vector<std::wstring> TabSetFacts::TabNames() const {
  std::vector<std::wstring> names;
  for (const std::string& caption : control_.Tabs()) {
    names.push_back(platform::WideFromText(SpokenCaption(caption)));
  }
  return names;
}

std::vector<std::wstring> TabSetFacts::TabKeys() const {
  std::vector<std::wstring> keys;
  for (const std::string& caption : control_.Tabs()) {
    keys.push_back(platform::WideFromText(AccessKeyText(caption)));
  }
  return keys;
}

RECT TabSetFacts::TabRect(int tab) const {
  const Bounds b = strip_.Places().tabs.at(static_cast<std::size_t>(tab)).tab;
  return {b.left, b.top, b.left + b.width, b.top + b.height};
}

int TabSetFacts::TabAtPoint(POINT client) const {
  return TabAt(strip_.Places(), control_.TabIndex(), client.x, client.y);
}

void TabSetFacts::Choose(int tab) {
  view_.TabClick(tab);
}

}  // namespace zelvora
