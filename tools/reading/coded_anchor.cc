#include "reading/coded_anchor.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "dictionary/format.h"

namespace zelvora::tool {

namespace {

// How common a character is in German and English text, commonest first; a character not
// listed (capitals, digits, accented letters, most punctuation) counts as rare.
constexpr std::string_view kCommonFirst = " enisratdhulocgmbfwkzpvy.,-jxq";

int Commonness(std::uint8_t character) {
  const std::size_t at = kCommonFirst.find(static_cast<char>(character));
  return at == std::string_view::npos ? 0 : static_cast<int>(kCommonFirst.size() - at);
}

// Marks the characters of `text` that a token may cover where the text stands in a line: a
// token lying inside the text, or overlapping its start or its end, with equal characters
// where the two overlap.
std::vector<bool> MayBeInToken(std::string_view text, bool ignore_case) {
  std::vector<bool> covered(text.size(), false);
  for (const Token& token : TokenTable) {
    std::string t(token.text);
    if (ignore_case) std::transform(t.begin(), t.end(), t.begin(), LowerCp1252);
    const auto n = static_cast<std::ptrdiff_t>(text.size());
    const auto m = static_cast<std::ptrdiff_t>(t.size());
    for (std::ptrdiff_t shift = 1 - m; shift < n; ++shift) {  // the token starts at text[shift]
      const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, shift);
      const std::ptrdiff_t to = std::min(n, shift + m);
      bool fits = true;
      for (std::ptrdiff_t k = from; k < to && fits; ++k) fits = text[k] == t[k - shift];
      if (!fits) continue;
      for (std::ptrdiff_t k = from; k < to; ++k) covered[k] = true;
    }
  }
  return covered;
}

// True for a text that a separator's lines ("", "------", "") hold.
bool InSeparatorLines(std::string_view text) {
  return text.size() <= 6 && text.find_first_not_of('-') == std::string_view::npos;
}

// Sixteen bytes compared at once (SSE2 on x86; GCC and Clang build the same from plain
// instructions elsewhere). Loaded and tested in place, with no function taking or giving a
// vector, whose passing would depend on the target's vector registers.
using Lanes = unsigned char __attribute__((vector_size(16)));

}  // namespace

CodedAnchor::CodedAnchor(const TextQuery& query) {
  for (int b = 0; b < 256; ++b) {
    const auto stored = static_cast<std::uint8_t>(b);
    view_[b] = query.ignore_case ? EncodeTextByte(static_cast<std::uint8_t>(
                                       LowerCp1252(static_cast<char>(DecodeTextByte(stored)))))
                                 : stored;
  }
  const std::string_view text = query.text;
  if (InSeparatorLines(text)) return;
  const std::vector<bool> covered = MayBeInToken(text, query.ignore_case);
  std::size_t best_start = 0;
  std::size_t best_size = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (covered[i]) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && !covered[j]) ++j;
    if (j - i > best_size) {
      best_start = i;
      best_size = j - i;
    }
    i = j;
  }
  const std::string_view run = text.substr(best_start, best_size);
  for (char c : run)
    pattern_.push_back(static_cast<char>(EncodeTextByte(static_cast<std::uint8_t>(c))));
  if (pattern_.empty()) return;
  // The two rarest characters of the run, the rarer one second.
  std::vector<std::size_t> order(run.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return Commonness(static_cast<std::uint8_t>(run[a])) >
           Commonness(static_cast<std::uint8_t>(run[b]));
  });
  second_ = order.back();
  first_ = order.size() > 1 ? order[order.size() - 2] : second_;
  auto stored_for = [&](std::size_t at, std::array<std::uint8_t, 2>& bytes) {
    const auto seen = static_cast<std::uint8_t>(pattern_[at]);
    std::size_t n = 0;
    for (int b = 0; b < 256 && n < 2; ++b) {
      if (view_[b] == seen) bytes[n++] = static_cast<std::uint8_t>(b);
    }
    if (n == 1) bytes[1] = bytes[0];
  };
  stored_for(first_, first_bytes_);
  stored_for(second_, second_bytes_);
}

bool CodedAnchor::MatchesAt(const std::uint8_t* at) const {
  for (std::size_t k = 0; k < pattern_.size(); ++k) {
    if (view_[at[k]] != static_cast<std::uint8_t>(pattern_[k])) return false;
  }
  return true;
}

const std::uint8_t* CodedAnchor::Find(const std::uint8_t* from, const std::uint8_t* to) const {
  const std::size_t m = pattern_.size();
  if (m == 0 || to - from < static_cast<std::ptrdiff_t>(m)) return to;
  const std::uint8_t* last = to - m;  // the last possible start
  const std::size_t reach = std::max(first_, second_);
  const std::uint8_t* at = from;
  // Sixteen starts at a time: the two rare bytes in their places, then the whole anchor.
  if (m <= static_cast<std::size_t>(to - from) &&
      static_cast<std::size_t>(to - from) >= 16 + reach) {
    const Lanes a1 = Lanes{} + first_bytes_[0];
    const Lanes a2 = Lanes{} + first_bytes_[1];
    const Lanes b1 = Lanes{} + second_bytes_[0];
    const Lanes b2 = Lanes{} + second_bytes_[1];
    const std::uint8_t* vector_end = to - reach - 16;
    for (; at <= vector_end; at += 16) {
      Lanes x;
      Lanes y;
      std::memcpy(&x, at + first_, sizeof x);
      std::memcpy(&y, at + second_, sizeof y);
      const Lanes hit = reinterpret_cast<Lanes>(((x == a1) | (x == a2)) & ((y == b1) | (y == b2)));
      std::uint64_t halves[2];
      std::memcpy(halves, &hit, sizeof halves);
      if ((halves[0] | halves[1]) == 0) continue;
      for (int k = 0; k < 16; ++k) {
        if (hit[k] != 0 && at + k <= last && MatchesAt(at + k)) return at + k;
      }
    }
  }
  for (; at <= last; ++at) {
    if (MatchesAt(at)) return at;
  }
  return to;
}

}  // namespace zelvora::tool
