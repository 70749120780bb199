#include "compiler/stand_ins.h"

#include <array>
#include <optional>
#include <utility>

#include "dictionary/format.h"
#include "dictionary/text_encoding.h"

namespace zelvora::compiler {

namespace {

// Latin Extended-A, U+0100 ... U+017F, by base letter. Œ, œ, Š, š, Ÿ, Ž and ž are
// Windows-1252 characters and never looked up here.
constexpr std::array<std::string_view, 0x80> kLatinExtendedA = {
    "A", "a", "A",  "a",  "A", "a", "C", "c", "C", "c",  "C", "c", "C", "c", "D", "d",
    "D", "d", "E",  "e",  "E", "e", "E", "e", "E", "e",  "E", "e", "G", "g", "G", "g",
    "G", "g", "G",  "g",  "H", "h", "H", "h", "I", "i",  "I", "i", "I", "i", "I", "i",
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "q", "L",  "l", "L", "l", "L", "l", "L",
    "l", "L", "l",  "N",  "n", "N", "n", "N", "n", "'n", "N", "n", "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r",  "S", "s", "S", "s", "S", "s",
    "S", "s", "T",  "t",  "T", "t", "T", "t", "U", "u",  "U", "u", "U", "u", "U", "u",
    "U", "u", "U",  "u",  "W", "w", "Y", "y", "Y", "Z",  "z", "Z", "z", "Z", "z", "s"};

// Greek capitals U+0391 ... U+03A9 and small letters U+03B1 ... U+03C9 by name; the gap at
// U+03A2 has no letter, final sigma U+03C2 is a sigma.
constexpr std::array<std::string_view, 25> kGreekCapitals = {
    "Alpha", "Beta",   "Gamma",   "Delta", "Epsilon", "Zeta",    "Eta",  "Theta", "Iota",
    "Kappa", "Lambda", "Mu",      "Nu",    "Xi",      "Omicron", "Pi",   "Rho",   "?",
    "Sigma", "Tau",    "Upsilon", "Phi",   "Chi",     "Psi",     "Omega"};
constexpr std::array<std::string_view, 25> kGreekSmall = {
    "alpha", "beta",   "gamma",   "delta", "epsilon", "zeta",    "eta",  "theta", "iota",
    "kappa", "lambda", "mu",      "nu",    "xi",      "omicron", "pi",   "rho",   "sigma",
    "sigma", "tau",    "upsilon", "phi",   "chi",     "psi",     "omega"};

// Searched from the front, one by one, after the Latin and Greek ranges have been ruled out; a
// code point missing here becomes "?".
constexpr std::pair<char32_t, std::string_view> kSymbols[] = {
    {0x2010, "-"},   {0x2011, "-"},  {0x2012, "-"},     {0x2015, "-"},  {0x2212, "-"},
    {0x2032, "'"},   {0x2033, "\""}, {0x2190, "<-"},    {0x2192, "->"}, {0x2194, "<->"},
    {0x2248, "~"},   {0x2260, "!="}, {0x2264, "<="},    {0x2265, ">="}, {0x221E, "infinity"},
    {0x2022, "*"},   {0x2219, "."},  {0x22C5, "."},     {0x2044, "/"},  {0x2215, "/"},
    {0x2009, " "},   {0x200A, " "},  {0x202F, " "},     {0x2002, " "},  {0x2003, " "},
    {0x2116, "No."}, {0x2103, "C"},  {0x2126, "Omega"}, {0x212B, "A"},
};

// Stand-ins for the Windows-1252 characters whose stored text byte would be a code.
constexpr std::pair<std::uint8_t, std::string_view> kTextStandIns[] = {
    {0x8C, "OE"},  {0x9A, "s"},   {0x9D, "?"},   {0x9F, "Y"},    {0xA0, " "},   {0xA1, "!"},
    {0xA3, "GBP"}, {0xA5, "JPY"}, {0xA6, "|"},   {0xA7, "par."}, {0xA9, "(c)"}, {0xAA, "a"},
    {0xAB, "<<"},  {0xAC, "not"}, {0xAE, "(R)"}, {0xB7, "."},    {0xB8, ","},   {0xBF, "?"},
    {0xC0, "A"},   {0xC2, "A"},   {0xC3, "A"},   {0xC6, "AE"},   {0xC8, "E"},   {0xC9, "E"},
    {0xCA, "E"},   {0xCB, "E"},   {0xCC, "I"},   {0xCE, "I"},    {0xCF, "I"},   {0xD4, "O"},
    {0xD7, "x"},   {0xD8, "O"},   {0xD9, "U"},   {0xE7, "c"},    {0xEB, "e"},
};

constexpr std::array<std::string_view, 256> kTextStandInByCharacter = [] {
  std::array<std::string_view, 256> table{};
  for (const auto& [character, stand_in] : kTextStandIns) table[character] = stand_in;
  return table;
}();

// Every character the text cannot hold has a stand-in, and no other character has one.
constexpr bool StandInsCoverExactlyTheUnstorable() {
  for (int c = 0; c < 256; ++c) {
    const bool has = !kTextStandInByCharacter[c].empty();
    if (has == IsStorableInText(static_cast<std::uint8_t>(c))) return false;
  }
  return true;
}
// A change to the set of storable bytes stops the build here until kTextStandIns is brought into
// line.
static_assert(StandInsCoverExactlyTheUnstorable());

}  // namespace

std::string_view StandInForCodePoint(char32_t cp) {
  // U+0142, for example, has index 0x42 and gives "l".
  if (cp >= 0x100 && cp < 0x180) return kLatinExtendedA[cp - 0x100];
  if (cp >= 0x391 && cp <= 0x3A9) return kGreekCapitals[cp - 0x391];
  if (cp >= 0x3B1 && cp <= 0x3C9) return kGreekSmall[cp - 0x3B1];
  for (const auto& [symbol, stand_in] : kSymbols) {
    if (symbol == cp) return stand_in;
  }
  return "?";
}

std::string_view TextStandIn(std::uint8_t character) {
  return kTextStandInByCharacter[character];
}

bool Utf8ToCp1252WithStandIns(std::string_view utf8, std::string& out, ReplacementCounts& counts) {
  out.clear();
  out.reserve(utf8.size());
  bool valid = true;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    if (byte < 0x80) {  // the common case, without decoding
      out.push_back(static_cast<char>(byte));
      ++pos;
      continue;
    }
    // DecodeUtf8 has to move pos forward even when it fails, since nothing else in this branch
    // does and the loop would not end.
    const std::optional<char32_t> cp = DecodeUtf8(utf8, pos);
    if (!cp) {
      // Decoding goes on after an error so that the count covers the whole input; the caller
      // decides whether false is fatal, as ForEachSourceLine does by throwing.
      valid = false;
      ++counts.malformed_utf8;
      out.push_back('?');
      continue;
    }
    if (auto b = CodePointToCp1252(*cp)) {
      out.push_back(static_cast<char>(*b));
    } else {
      ++counts.missing_in_cp1252;
      out += StandInForCodePoint(*cp);
    }
  }
  return valid;
}

std::string MakeTextStorable(std::string cp1252, ReplacementCounts* counts) {
  const std::int64_t unstorable = CountTextUnstorable(cp1252);
  if (unstorable == 0) return cp1252;
  if (counts != nullptr) counts->unstorable_in_text += unstorable;
  std::string out;
  // Room for two extra bytes per replacement: "5 £" has 3 bytes and one unstorable character, so 5
  // are reserved, just what "5 GBP" takes. "par." adds three bytes, so text full of section signs
  // may still make the string grow.
  out.reserve(cp1252.size() + 2 * static_cast<std::size_t>(unstorable));
  for (char ch : cp1252) {
    // The cast matters where char is signed: byte 0xE7 would otherwise become a negative index.
    const std::string_view stand_in = kTextStandInByCharacter[static_cast<std::uint8_t>(ch)];
    if (stand_in.empty()) {
      out.push_back(ch);
    } else {
      out += stand_in;
    }
  }
  return out;
}

std::int64_t CountTextUnstorable(std::string_view cp1252) {
  std::int64_t n = 0;
  for (char ch : cp1252) n += !kTextStandInByCharacter[static_cast<std::uint8_t>(ch)].empty();
  return n;
}

}  // namespace zelvora::compiler
