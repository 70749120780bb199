// lookup's compound split on a list of words, for scripts/measure-compounds.sh: reads UTF-8
// words from standard input, one a line (the first tab-separated field), and prints each with
// its split in the table's notation, the word's own letters cut into parts with each linking
// element in parentheses ("Freiheit(s)+verlust", "-" when no split explains it), then the
// parts' headwords ("Freiheit+Verlust").
// The whole word is never a split of itself, so the dictionary's own compounds can be tested.
#include <iostream>
#include <string>

#include "dictionary/text_encoding.h"
#include "reading/compound_split.h"
#include "reading/dictionary_file_error.h"
#include "reading/mapped_dictionary.h"

int main(int argc, char** argv) {
  using namespace zelvora;
  if (argc != 2) {
    std::cerr << "usage: zelvora_compound_split_probe G_E_LIB < WORDS\n";
    return 2;
  }
  try {
    tool::MappedDictionary dictionary(argv[1]);
    dictionary.MapWhole();
    std::string line;
    while (std::getline(std::cin, line)) {
      const std::string word = line.substr(0, line.find('\t'));
      if (word.empty()) continue;
      const std::string typed = Utf8ToCp1252(word);
      std::string split;
      std::string headwords;
      std::size_t at = 0;
      for (const tool::CompoundPart& p : tool::SplitCompound(dictionary, typed)) {
        if (at > 0) split += '+', headwords += '+';
        split += Cp1252ToUtf8(typed.substr(at, p.letters));
        if (!p.link.empty()) split += "(" + p.link + ")";
        headwords += Cp1252ToUtf8(p.headword);
        at += p.letters + p.link.size();
      }
      std::cout << word << '\t' << (split.empty() ? "-" : split) << '\t' << headwords << '\n';
    }
  } catch (const tool::DictionaryFileError& e) {
    std::cerr << "zelvora_compound_split_probe: " << e.what() << '\n';
    return 3;
  }
  return 0;
}
