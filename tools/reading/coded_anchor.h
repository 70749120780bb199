// A part of grep's text that every matching translation line holds in the file's own coding,
// and a scan for it over the stored bytes, so that only the entries that hold it are decoded.
//
// A stored text is a sequence of character bytes (character - TextBias) and token codes, each
// of which stands for a string of several characters ("[n.]", ", ", "also", ...). A character
// of the text that no token can cover, wherever the text stands in a line, is stored as its own
// byte; a run of such characters is stored as a run of bytes. The anchor is the longest such
// run. Separators stand between lines, as the writer puts them, so a line's bytes are
// contiguous.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "reading/text_query.h"

namespace zelvora::tool {

class CodedAnchor {
 public:
  explicit CodedAnchor(const TextQuery& query);
  // False when every character of the text may be part of a token (the text "also", or a
  // text of hyphens, which a separator line holds): every entry must then be decoded.
  bool usable() const { return !pattern_.empty(); }
  // The first position in [from, to) where the anchor starts and lies whole before `to`, or
  // `to`.
  const std::uint8_t* Find(const std::uint8_t* from, const std::uint8_t* to) const;

 private:
  bool MatchesAt(const std::uint8_t* at) const;
  // The stored bytes as the comparison sees them: unchanged, or, ignoring case, each byte's
  // character lower-cased.
  std::array<std::uint8_t, 256> view_{};
  std::string pattern_;  // the anchor's characters, seen through view_
  // Two positions of the pattern whose bytes are rare, tested first, and for each the stored
  // bytes that pass there (one, or two when case is ignored).
  std::size_t first_ = 0;
  std::size_t second_ = 0;
  std::array<std::uint8_t, 2> first_bytes_{};
  std::array<std::uint8_t, 2> second_bytes_{};
};

}  // namespace zelvora::tool
