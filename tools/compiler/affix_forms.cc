#include "compiler/affix_forms.h"

#include <algorithm>
#include <stdexcept>

#include "dictionary/text_encoding.h"

namespace zelvora::compiler {

namespace {

// The words of one line, split at spaces and tabs.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// Calls `line_fn` with each line of `text`, its line end and a carriage return dropped.
template <typename LineFn>
void ForEachLine(std::string_view text, LineFn line_fn) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line_fn(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// The Windows-1252 form of a UTF-8 field, or empty when a character has none.
std::string ToCp1252(std::string_view utf8) {
  int replaced = 0;
  std::string text = Utf8ToCp1252(utf8, '?', &replaced);
  return replaced == 0 ? text : std::string();
}

// "0" stands for nothing in a rule's strip and add fields.
std::string RuleText(std::string_view field) {
  return field == "0" ? std::string() : ToCp1252(field);
}

}  // namespace

bool AffixForms::InSet(std::string_view set, char c) {
  if (set.empty()) return true;
  if (set.front() == '^') return set.find(c, 1) == std::string_view::npos;
  return set.find(c) != std::string_view::npos;
}

bool AffixForms::Matches(const std::vector<std::string>& condition, std::string_view stem) {
  if (condition.size() > stem.size()) return false;
  const std::size_t start = stem.size() - condition.size();
  for (std::size_t i = 0; i < condition.size(); ++i) {
    if (!InSet(condition[i], stem[start + i])) return false;
  }
  return true;
}

AffixForms::AffixForms(std::string_view aff_utf8, std::string_view dic_utf8,
                       std::string_view inflection_flags) {
  // Flags that keep a stem out: it stands only inside compounds, or it is forbidden.
  std::string excluded;
  ForEachLine(aff_utf8, [&](std::string_view line) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.empty()) return;
    if (f[0] == "FLAG") throw std::invalid_argument("affix file: flags other than letters");
    if ((f[0] == "ONLYINCOMPOUND" || f[0] == "FORBIDDENWORD") && f.size() >= 2 &&
        f[1].size() == 1) {
      excluded += f[1];
    }
    // "SFX flag strip add condition": a rule; the header line has Y/N and a count instead.
    if (f[0] != "SFX" || f.size() < 5 || f[1].size() != 1) return;
    const char flag = f[1][0];
    if (inflection_flags.find(flag) == std::string_view::npos) return;
    std::string_view add = f[3];
    // A form that carries flags of its own continues into compounds or further rules: no word
    // by itself.
    if (add.find('/') != std::string_view::npos) return;
    Suffix s{RuleText(f[2]), RuleText(add), {}};
    const std::string condition = ToCp1252(f[4]);
    for (std::size_t i = 0; i < condition.size(); ++i) {
      if (condition[i] == '.') {
        s.condition.emplace_back();
      } else if (condition[i] == '[') {
        const std::size_t close = condition.find(']', i);
        if (close == std::string::npos) return;
        s.condition.push_back(condition.substr(i + 1, close - i - 1));
        i = close;
      } else {
        s.condition.emplace_back(1, condition[i]);
      }
    }
    suffixes_[flag].push_back(std::move(s));
  });
  bool count_line = true;
  ForEachLine(dic_utf8, [&](std::string_view line) {
    if (count_line) {  // the first line holds the number of stems
      count_line = false;
      return;
    }
    const std::vector<std::string_view> f = Fields(line);
    if (f.empty()) return;
    const std::size_t slash = f[0].find('/');
    const std::string stem = ToCp1252(f[0].substr(0, slash));
    if (stem.empty()) return;
    const std::string flags =
        slash == std::string_view::npos ? std::string() : std::string(f[0].substr(slash + 1));
    if (flags.find_first_of(excluded) != std::string::npos) return;
    stems_[stem].push_back(flags);
  });
}

std::vector<std::string> AffixForms::FormsOf(std::string_view stem, std::string* flags_of) const {
  std::vector<std::string> forms;
  if (flags_of != nullptr) flags_of->clear();
  const auto found = stems_.find(std::string(stem));
  if (found == stems_.end()) return forms;
  for (const std::string& flags : found->second) {
    for (const char flag : flags) {
      const auto rules = suffixes_.find(flag);
      if (rules == suffixes_.end()) continue;
      for (const Suffix& s : rules->second) {
        if (!stem.ends_with(s.strip) || !Matches(s.condition, stem)) continue;
        std::string form(stem.substr(0, stem.size() - s.strip.size()));
        form += s.add;
        if (form == stem || std::find(forms.begin(), forms.end(), form) != forms.end()) continue;
        forms.push_back(std::move(form));
        if (flags_of != nullptr) flags_of->push_back(flag);
      }
    }
  }
  return forms;
}

}  // namespace zelvora::compiler
