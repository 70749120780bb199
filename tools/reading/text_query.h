// What grep looks for in a translation line: a text, with or without letter case, anywhere or
// as a whole word. Text is Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace zelvora::tool {

// Windows-1252 letters lower-cased: A-Z and the accented capitals À ... Þ (not ×).
char LowerCp1252(char c);
// Its inverse: a-z and the accented small letters à ... þ (not ÷; ß and ÿ stay).
char UpperCp1252(char c);

// A letter or digit of Windows-1252 (ASCII, the accented letters, ß, Š, Œ, Ž, š, œ, ž, Ÿ, ª,
// µ, º): what a whole word is made of.
bool IsWordCharacter(char c);

struct TextQuery {
  std::string text;  // Windows-1252; lower-cased by LowerCp1252 when ignore_case is set
  bool ignore_case = false;
  bool whole_word = false;
};

// The query for `text` as typed.
TextQuery MakeTextQuery(std::string_view text, bool ignore_case, bool whole_word);

// True when `line` holds the query's text (with -w: with no word character on either side).
bool LineMatches(std::string_view line, const TextQuery& query);

}  // namespace zelvora::tool
