// The inflected forms of the words of a hunspell dictionary (an .aff file of suffix rules and a
// .dic file of stems with their rule flags), as Debian's hunspell-de-de and hunspell-en-us
// install them. Only the suffix rules are read: the prefixes of these dictionaries make other
// words ("un-", "re-"), not forms. Our own expander rather than libhunspell, so that the
// compiler, which the Windows zip also ships, needs no library at run time. Text is
// Windows-1252; words that it cannot hold are left out.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelvora::compiler {

class AffixForms {
 public:
  // Reads the UTF-8 texts of an .aff and a .dic file. Only the suffix rules whose flag is in
  // `inflection_flags` are applied: a dictionary also derives other words by suffix ("-ung",
  // "-chen"), which are words of their own and not forms. Raises std::invalid_argument for an
  // .aff file that is not in the single-letter flag format.
  AffixForms(std::string_view aff_utf8, std::string_view dic_utf8,
             std::string_view inflection_flags);

  // The forms of `stem` (one of its .dic lines, any), the stem itself not among them, each
  // once, in rule order. Empty for a word the .dic file does not list. With `flags`, also the
  // flag of the rule that made each form.
  std::vector<std::string> FormsOf(std::string_view stem, std::string* flags = nullptr) const;

  bool Lists(std::string_view stem) const { return stems_.contains(std::string(stem)); }
  std::size_t StemCount() const { return stems_.size(); }

 private:
  struct Suffix {
    std::string strip;  // removed from the stem's end
    std::string add;    // appended then
    // What the stem must end with, one letter set a letter: "" any letter, "abc" one of
    // them, "^abc" any other.
    std::vector<std::string> condition;
  };
  static bool InSet(std::string_view set, char c);
  static bool Matches(const std::vector<std::string>& condition, std::string_view stem);

  std::unordered_map<char, std::vector<Suffix>> suffixes_;
  // Each stem's flag strings, one for each of its .dic lines.
  std::unordered_map<std::string, std::vector<std::string>> stems_;
};

}  // namespace zelvora::compiler
