/*
 * Generates dictionaries with predictable headwords and starts a main form on them, so that a test
 * can compute which headword and line belong to an index; a count of 0 or less writes no file.
 */
#include "form_fixture.h"

#include "dictionary/dictionary_writer.h"

namespace zelvora::testing {

std::string FixtureHeadword(char prefix, std::int64_t i) {
  std::string s(4, 'a');
  // Base 26, last letter first: i = 27 gives "aabb".
  for (int pos = 3; pos >= 0; --pos, i /= 26) s[pos] = static_cast<char>('a' + i % 26);
  return std::string(1, prefix) + s;
}

void WriteFixtureDictionary(const std::string& path, char prefix, std::int64_t count) {
  std::vector<DictionaryEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    entries.push_back({FixtureHeadword(prefix, i), {{std::string(1, prefix) + std::to_string(i)}}});
  }
  DictionaryWriter::Write(path, std::move(entries));
}

FormInFolder::FormInFolder(std::int64_t english_german, std::int64_t german_english) {
  if (english_german > 0) WriteFixtureDictionary(dir_.File("e_g.lib"), 'e', english_german);
  if (german_english > 0) WriteFixtureDictionary(dir_.File("g_e.lib"), 'g', german_english);
}

FormInFolder::~FormInFolder() = default;

MainForm& FormInFolder::Start() {
  // The view was made on the old form and goes before it.
  view_.reset();
  form_ = std::make_unique<MainForm>(host, dir_.File("zelvora.ini"));
  view_ = std::make_unique<HeadlessView>(*form_);
  form_->Open();
  return *form_;
}

}  // namespace zelvora::testing
