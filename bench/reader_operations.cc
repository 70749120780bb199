/*
 * Builds the lists of operations to measure: requests made through a DictionaryReader, and bare
 * system calls to set beside them. ReaderOperations reads the word counts first, because the list
 * positions and entry indices are derived from the count of the chosen direction. Its lambdas
 * share one reader through a shared_ptr, which keeps it alive after the function has returned.
 * SpreadIndices supplies the positions, and each lambda that uses them steps through its own copy
 * with its own counter.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "operation.h"
#include "search_keys.h"

namespace zelvora::bench {

std::vector<std::int32_t> SpreadIndices(std::int64_t limit) {
  std::vector<std::int32_t> out;
  constexpr int kCount = 64;
  for (int i = 0; i < kCount; ++i) {
    // As 37 and 64 share no factor, (i * 37) % 64 takes each value from 0 to 63 once, in scattered
    // order: 0, 37, 10, 47 and so on. Scaling stretches them over 0 to limit - 1, so a limit of
    // 127 gives 0, 74, 20, 94. The product is formed in 64 bits, before the division.
    out.push_back(static_cast<std::int32_t>((limit - 1) * ((i * 37) % kCount) / (kCount - 1)));
  }
  return out;
}

std::vector<std::int32_t> SpreadListTops(std::int32_t count) {
  // A window has 12 rows, so the last full one starts at count - 12: with 100 entries the limit is
  // 89 and the highest top 88. The cap keeps every top within 16 bits.
  return SpreadIndices(std::min<std::int64_t>(std::int64_t{count} - 11, 65536));
}

std::vector<Operation> ReaderOperations(const BenchDictionary& d) {
  EnterFolder(d);
  auto reader = std::make_shared<DictionaryReader>();
  reader->SetFileName(kEnglishGerman, d.english_german);
  reader->SetFileName(kGermanEnglish, d.german_english);
  reader->ReadWordCounts();
  const int dir = d.direction;
  const std::int32_t count = reader->WordCount(dir);
  // Adding up the lengths gives the text that was read a use, at next to no cost inside the timed
  // call.
  auto sink = [](std::string_view text) { sink_bytes += text.size(); };

  std::vector<Operation> ops;
  ops.push_back(
      {"ReadWordCounts", "2 x (open, 4-byte read, close)", [reader] { reader->ReadWordCounts(); }});

  auto tops = SpreadListTops(count);
  ops.push_back({"ReadHeadwordWindow", "open, 52-byte read, 12 entry reads, close",
                 [reader, dir, tops, sink, next = std::size_t{0}]() mutable {
                   reader->ReadHeadwordWindow(dir, tops[next++ % tops.size()], sink);
                 }});

  auto entries = SpreadIndices(count);
  ops.push_back({"ReadEntryLines", "open, 4-byte read, read of at most 3001 bytes, close",
                 [reader, dir, entries, sink, next = std::size_t{0}]() mutable {
                   reader->ReadEntryLines(dir, entries[next++ % entries.size()], sink);
                 }});

  // The keys are chosen through a separate reader while the list is built, so that scan is no part
  // of a measured call.
  const SearchKeys keys = ChooseSearchKeys(d);
  for (const auto& [label, key] :
       {std::pair{"short key", keys.short_key}, std::pair{"long key", keys.long_key},
        std::pair{"missing key", keys.missing_key}}) {
    // The key is copied into the lambda, since keys ends with this function. The nullptr means no
    // untimed preparation; the last lambda returns a running total, from which callers take
    // differences.
    ops.push_back({std::string("FindHeadword (") + label + ")",
                   "open, at most 15 probes (one more per doubling above 32,767 entries), close",
                   [reader, dir, key] { FindHeadword(*reader, key, dir); }, nullptr,
                   [reader] { return reader->headword_reads(); }});
  }
  // The key typed as text, as the search box hands it over: a hit reads the neighbours of
  // equal key for a headword that is the text.
  ops.push_back({"FindHeadword (typed text)",
                 "open, at most 15 probes (one more per doubling above 32,767 entries), the "
                 "neighbours of equal key (at most 16 each side), close",
                 [reader, dir, key = keys.long_key] { FindHeadword(*reader, key, dir, key); },
                 nullptr, [reader] { return reader->headword_reads(); }});
  return ops;
}

std::vector<Operation> FloorOperations(const BenchDictionary& d) {
  EnterFolder(d);
  const std::string name = d.direction == kEnglishGerman ? d.english_german : d.german_english;
  // One descriptor held for the whole run, for the calls that need an open file.
  struct Held {
    int fd;
    ~Held() { ::close(fd); }
  };
  auto held = std::make_shared<Held>(Held{::open(name.c_str(), O_RDONLY | O_CLOEXEC)});
  if (held->fd < 0) throw std::runtime_error("cannot open " + name);
  auto buffer = std::make_shared<std::vector<char>>(4096);
  std::vector<Operation> ops;
  // The name is opened afresh in each call, as the reader's requests do according to their
  // budgets.
  ops.push_back({"Floor: open and close", "open, close", [name] {
                   const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
                   if (fd >= 0) ::close(fd);
                 }});
  ops.push_back({"Floor: fstat", "fstat", [held] {
                   struct stat st {};
                   ::fstat(held->fd, &st);
                 }});
  // Reads at 64 places spread over the file, as the requests read.
  struct stat st {};
  ::fstat(held->fd, &st);
  std::vector<off_t> places;
  for (std::int32_t i : SpreadIndices(64)) places.push_back(st.st_size / 64 * i);
  for (const std::size_t bytes : {std::size_t{4}, std::size_t{3001}, std::size_t{4096}}) {
    ops.push_back({"Floor: pread of " + std::to_string(bytes) + " bytes", "pread",
                   [held, buffer, bytes, places, next = std::size_t{0}]() mutable {
                     const off_t at = places[next++ % places.size()];
                     // A failed pread returns -1, which would turn into a huge unsigned number; it
                     // counts as 0 bytes instead.
                     sink_bytes += static_cast<std::size_t>(
                         std::max<ssize_t>(0, ::pread(held->fd, buffer->data(), bytes, at)));
                   }});
  }
  return ops;
}

}  // namespace zelvora::bench
