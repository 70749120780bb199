#include "reading/near_headwords.h"

#include <algorithm>
#include <array>
#include <map>

#include "dictionary/format.h"
#include "dictionary/search.h"

namespace zelvora::tool {

namespace {

// What each headword character adds to the search key, as NormalizeKey makes it: nothing, one
// character, or two ("ss" for ß).
struct KeyPiece {
  std::uint8_t size = 0;
  char first = 0;
  char second = 0;
};

const std::array<KeyPiece, 256>& KeyPieces() {
  static const std::array<KeyPiece, 256> pieces = [] {
    std::array<KeyPiece, 256> table{};
    for (int c = 0; c < 256; ++c) {
      const std::string key = NormalizeKey(std::string(1, static_cast<char>(c)));
      table[c].size = static_cast<std::uint8_t>(key.size());
      if (!key.empty()) table[c].first = key[0];
      if (key.size() > 1) table[c].second = key[1];
    }
    return table;
  }();
  return pieces;
}

// The character at `depth` of the key of the headword of stored entry bytes, or -1 when the key
// is shorter, without building the key.
int KeyCharacterAt(std::string_view entry, std::size_t depth) {
  const std::array<KeyPiece, 256>& pieces = KeyPieces();
  std::size_t at = 0;
  for (char b : entry) {
    const auto stored = static_cast<std::uint8_t>(b);
    if (stored <= kHeadwordStopMax) break;
    const KeyPiece& piece = pieces[DecodeHeadwordByte(stored)];
    if (depth < at + piece.size) {
      return static_cast<unsigned char>(depth == at ? piece.first : piece.second);
    }
    at += piece.size;
  }
  return -1;
}

// How many edits the walk allows before the word's first letter.
constexpr int kEditsAnywhere = 1;

// Ranges of at most this many entries are read through rather than halved.
constexpr std::int32_t kShortRange = 32;

// The walk over the keys of a range that all begin with `skipped`, comparing the rest of each
// key with the target.
class KeyWalk {
 public:
  KeyWalk(const MappedDictionary& dictionary, std::string_view target, int limit,
          std::string_view skipped, std::map<std::int32_t, NearHeadword>& found)
      : dictionary_(dictionary),
        target_(target),
        limit_(limit),
        skip_(skipped.size()),
        found_(found),
        prefix_(skipped) {
    for (char c : target) target_characters_.push_back(static_cast<unsigned char>(c));
    std::sort(target_characters_.begin(), target_characters_.end());
    target_characters_.erase(std::unique(target_characters_.begin(), target_characters_.end()),
                             target_characters_.end());
    while (std::binary_search(target_characters_.begin(), target_characters_.end(), other_))
      ++other_;
    std::vector<int> first(target.size() + 1);
    for (std::size_t j = 0; j < first.size(); ++j) first[j] = static_cast<int>(j);
    rows_.push_back(first);
  }

  // Walks only the branch of [lo, hi) whose next character, after `depth` shared ones, is `c`.
  void VisitBranch(std::int32_t lo, std::int32_t hi, std::size_t depth, unsigned char c) {
    const bool stays = Extend(c);
    const std::int32_t first = FirstNotBelow(lo, hi, depth, c);
    if (stays && first < hi && KeyCharAt(first, depth) == c) {
      Visit(first, EndOfBranch(first, hi, depth, c), depth + 1);
    }
    Retract();
  }

  // Walks the entries [lo, hi), whose keys all begin with the same `depth` characters.
  void Visit(std::int32_t lo, std::int32_t hi, std::size_t depth) {
    std::int32_t i = lo;
    // A key that is the shared beginning itself sorts first.
    for (; i < hi && KeyCharAt(i, depth) < 0; ++i) Offer(i, rows_.back().back());
    if (i == hi) return;
    // A character that the target lacks extends the beginning as any other such character
    // does: when it leaves the limit, only the target's own characters can stay within it, and
    // the branches of all others are passed over without being read.
    if (OnlyExactRestsRemain()) {
      FindExactRests(i, hi, depth);
      return;
    }
    const bool any_may_stay = Extend(other_);
    Retract();
    if (any_may_stay) {
      while (i < hi) {
        const auto c = static_cast<unsigned char>(KeyCharAt(i, depth));
        const std::int32_t j = EndOfBranch(i, hi, depth, c);
        if (Extend(c)) Visit(i, j, depth + 1);
        Retract();
        i = j;
      }
      return;
    }
    for (unsigned char c : target_characters_) {
      if (i == hi) break;
      const bool stays = Extend(c);
      if (stays) {
        i = FirstNotBelow(i, hi, depth, c);
        if (i < hi && KeyCharAt(i, depth) == c) {
          const std::int32_t j = EndOfBranch(i, hi, depth, c);
          Visit(i, j, depth + 1);
          i = j;
        }
      }
      Retract();
    }
  }

 private:
  // True when every cell of the last row is at the limit and no swap can bring a cell below
  // it: no further edit is allowed, so a key below can only be the beginning followed by the
  // rest of the target from one of the cells at the limit. (A swap of the beginning's last
  // character with the next one costs one edit more than the row before it, at a column
  // whose target character is that last character.)
  bool OnlyExactRestsRemain() const {
    const std::vector<int>& row = rows_.back();
    if (*std::min_element(row.begin(), row.end()) < limit_) return false;
    if (rows_.size() < 2) return true;
    const std::vector<int>& before = rows_[rows_.size() - 2];
    for (std::size_t j = 2; j <= target_.size(); ++j) {
      if (target_[j - 1] == prefix_.back() && before[j - 2] < limit_) return false;
    }
    return true;
  }

  // The keys of [lo, hi) that are the shared beginning and the target's rest from a cell at
  // the limit, found by halving for each: one search instead of a walk down each branch.
  void FindExactRests(std::int32_t lo, std::int32_t hi, std::size_t depth) {
    const std::vector<int>& row = rows_.back();
    for (std::size_t j = 0; j < target_.size(); ++j) {
      if (row[j] != limit_) continue;
      const std::string_view rest = target_.substr(j);
      std::int32_t a = lo;
      std::int32_t b = hi;
      while (a < b) {
        const std::int32_t mid = a + (b - a) / 2;
        if (CompareRest(mid, depth, rest) < 0) {
          a = mid + 1;
        } else {
          b = mid;
        }
      }
      for (; a < hi && CompareRest(a, depth, rest) == 0; ++a) Offer(a, limit_);
    }
  }

  // Compares entry i's key from `depth` on with `rest`, as keys compare.
  int CompareRest(std::int32_t i, std::size_t depth, std::string_view rest) const {
    for (std::size_t k = 0;; ++k) {
      const int c = KeyCharAt(i, depth + k);
      if (k == rest.size()) return c < 0 ? 0 : 1;
      if (c < 0) return -1;
      const auto r = static_cast<unsigned char>(rest[k]);
      if (c != r) return c < r ? -1 : 1;
    }
  }

  // The character at `depth` of entry i's key, or -1 when the key is no longer.
  int KeyCharAt(std::int32_t i, std::size_t depth) const {
    return KeyCharacterAt(dictionary_.Entry(i), depth);
  }

  bool InBranch(std::int32_t i, std::size_t depth, unsigned char c) const {
    return KeyCharAt(i, depth) == c;
  }

  // The first entry in [i, hi) whose key's character at `depth` is not below `c`.
  std::int32_t FirstNotBelow(std::int32_t i, std::int32_t hi, std::size_t depth,
                             unsigned char c) const {
    if (hi - i <= kShortRange) {
      while (i < hi && KeyCharAt(i, depth) < c) ++i;
      return i;
    }
    while (i < hi) {
      const std::int32_t mid = i + (hi - i) / 2;
      if (KeyCharAt(mid, depth) < c) {
        i = mid + 1;
      } else {
        hi = mid;
      }
    }
    return i;
  }

  // The first entry after `i` in [i, hi) whose key has no `c` at `depth`: a gallop, then a
  // halving, as most branches deep in the tree are short.
  std::int32_t EndOfBranch(std::int32_t i, std::int32_t hi, std::size_t depth,
                           unsigned char c) const {
    // A short range is read straight through: its entries lie side by side in the file.
    if (hi - i <= kShortRange) {
      std::int32_t j = i + 1;
      while (j < hi && InBranch(j, depth, c)) ++j;
      return j;
    }
    std::int32_t inside = i;
    std::int32_t step = 1;
    std::int32_t outside = hi;
    while (true) {
      const std::int64_t probe = std::int64_t{inside} + step;
      if (probe >= hi) break;
      if (!InBranch(static_cast<std::int32_t>(probe), depth, c)) {
        outside = static_cast<std::int32_t>(probe);
        break;
      }
      inside = static_cast<std::int32_t>(probe);
      step *= 2;
    }
    while (outside - inside > 1) {
      const std::int32_t mid = inside + (outside - inside) / 2;
      if (InBranch(mid, depth, c)) {
        inside = mid;
      } else {
        outside = mid;
      }
    }
    return outside;
  }

  // Adds a character to the shared beginning and the next row of the table; false when every
  // cell of the row exceeds the limit, so that no key below can come within it.
  bool Extend(unsigned char c) {
    prefix_.push_back(static_cast<char>(c));
    const std::vector<int>& previous = rows_.back();
    const std::size_t i = prefix_.size() - skip_;  // characters compared so far
    const char a = prefix_.back();
    std::vector<int> row(previous.size());
    row[0] = static_cast<int>(i);
    int best = row[0];
    for (std::size_t j = 1; j < row.size(); ++j) {
      row[j] = std::min(
          {previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (a == target_[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a == target_[j - 2] && prefix_[prefix_.size() - 2] == target_[j - 1]) {
        row[j] = std::min(row[j], rows_[rows_.size() - 2][j - 2] + 1);
      }
      best = std::min(best, row[j]);
    }
    rows_.push_back(std::move(row));
    return best <= limit_;
  }

  void Retract() {
    prefix_.pop_back();
    rows_.pop_back();
  }

  void Offer(std::int32_t index, int distance) {
    if (distance > limit_) return;
    std::string headword = DecodedHeadword(dictionary_.Entry(index));
    if (skip_ > 0 && !headword.starts_with("to ")) return;
    // A later part of an entry split in several, whose first part was offered just before.
    if (index > 0 && DecodedHeadword(dictionary_.Entry(index - 1)) == headword) return;
    auto [it, added] = found_.try_emplace(
        index, NearHeadword{.headword = std::move(headword), .distance = distance, .index = index});
    if (!added) it->second.distance = std::min(it->second.distance, distance);
  }

  const MappedDictionary& dictionary_;
  std::string_view target_;
  int limit_;
  std::size_t skip_;
  std::map<std::int32_t, NearHeadword>& found_;
  std::string prefix_;
  std::vector<std::vector<int>> rows_;
  std::vector<unsigned char> target_characters_;  // sorted, each once
  unsigned char other_ = 1;                       // a character the target lacks
};

// The first entry in [0, count) whose key is not below `key`.
std::int32_t LowerBound(const MappedDictionary& dictionary, std::string_view key) {
  std::int32_t lo = 0;
  std::int32_t hi = dictionary.count();
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    if (NormalizeKey(DecodedHeadword(dictionary.Entry(mid))) < key) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// How many letters two keys hold that the other lacks, counted with their repeats: 0 for a
// swap of two letters, 1 for a letter left out or doubled, 2 for one letter typed for another.
// Of keys equally many edits apart, the one with fewer is the likelier typing of the other.
int LettersApart(std::string_view a, std::string_view b) {
  std::array<int, 256> count{};
  for (char c : a) ++count[static_cast<unsigned char>(c)];
  for (char c : b) --count[static_cast<unsigned char>(c)];
  int apart = 0;
  for (int n : count) apart += n < 0 ? -n : n;
  return apart;
}

}  // namespace

int EditDistance(std::string_view a, std::string_view b, int limit) {
  const auto length_gap = static_cast<int>(a.size()) - static_cast<int>(b.size());
  if (length_gap > limit || -length_gap > limit) return limit + 1;
  const std::size_t width = b.size() + 1;
  std::vector<int> before(width), previous(width), row(width);
  for (std::size_t j = 0; j < width; ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = static_cast<int>(i);
    int best = row[0];
    for (std::size_t j = 1; j < width; ++j) {
      row[j] = std::min(
          {previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
      best = std::min(best, row[j]);
    }
    if (best > limit) return limit + 1;
    std::swap(before, previous);
    std::swap(previous, row);
  }
  return std::min(previous[b.size()], limit + 1);
}

std::vector<NearHeadword> FindNearHeadwords(MappedDictionary& dictionary, std::string_view key,
                                            int limit, std::size_t max) {
  dictionary.MapWhole();
  std::map<std::int32_t, NearHeadword> found;
  // One edit anywhere; more only after the word's first letter, which is rarely the one
  // mistyped: the walk then stays in that letter's part of the file instead of reading the
  // beginnings of every part.
  const int anywhere = std::min(limit, kEditsAnywhere);
  const std::int32_t count = dictionary.count();
  KeyWalk(dictionary, key, anywhere, "", found).Visit(0, count, 0);
  const auto first = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
  if (limit > anywhere && !key.empty()) {
    KeyWalk(dictionary, key, limit, "", found).VisitBranch(0, count, 0, first);
  }
  // English verbs: the keys that begin with "to", compared from their third character on.
  const std::int32_t to_first = LowerBound(dictionary, "to");
  const std::int32_t to_end = LowerBound(dictionary, "tp");
  if (to_first < to_end) {
    KeyWalk(dictionary, key, anywhere, "to", found).Visit(to_first, to_end, 2);
    if (limit > anywhere && !key.empty()) {
      KeyWalk(dictionary, key, limit, "to", found).VisitBranch(to_first, to_end, 2, first);
    }
  }
  std::vector<NearHeadword> near;
  for (auto& [index, h] : found) {
    h.letters_apart = LettersApart(NormalizeKey(h.headword), key);
    if (h.headword.starts_with("to ")) {
      h.letters_apart =
          std::min(h.letters_apart, LettersApart(NormalizeKey(h.headword.substr(3)), key));
    }
    // The entry's size, with the later parts of an entry split in several.
    for (std::int32_t i = index; i < dictionary.count(); ++i) {
      const std::string_view entry = dictionary.Entry(i);
      if (i > index && DecodedHeadword(entry) != h.headword) break;
      h.bytes += static_cast<std::int64_t>(entry.size());
    }
    near.push_back(std::move(h));
  }
  std::sort(near.begin(), near.end(), [](const NearHeadword& a, const NearHeadword& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.letters_apart != b.letters_apart) return a.letters_apart < b.letters_apart;
    if (a.bytes != b.bytes) return a.bytes > b.bytes;
    return a.index < b.index;
  });
  if (near.size() > max) near.resize(max);
  return near;
}

}  // namespace zelvora::tool
