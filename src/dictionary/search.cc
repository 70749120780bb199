#include "dictionary/search.h"

#include "dictionary/dictionary_reader.h"

namespace zelvora {

std::string NormalizeKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (char c : text) {
    switch (static_cast<unsigned char>(c)) {
      case ' ':
      case '&':
      case '(':
      case ')':
      case ',':
      case '-':
      case '.':
      case '=':
      case '_':
        break;
      case 196:
      case 228:  // Ä ä
        key.push_back('a');
        break;
      case 214:
      case 246:  // Ö ö
        key.push_back('o');
        break;
      case 220:
      case 252:  // Ü ü
        key.push_back('u');
        break;
      case 223:
      case 163:  // ß £
        key.append("ss");
        break;
      default:
        key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    }
  }
  return key;
}

int SearchProbeLimit(std::int32_t word_count) {
  int k = 15;
  while (((std::int64_t{1} << k) - 1) < word_count) ++k;
  return k;
}

std::int32_t FindHeadword(DictionaryReader& reader, std::string_view key, int direction) {
  const std::int64_t word_count = reader.WordCount(direction);
  const int probes = SearchProbeLimit(reader.WordCount(direction));
  const std::int64_t top = (std::int64_t{1} << probes) - 1;  // 32767 for small files

  struct CloseOnError {
    DictionaryReader& r;
    ~CloseOnError() { r.AbandonDictionary(); }
  } guard{reader};

  reader.OpenDictionary(direction);
  if (word_count < 1) {  // nothing to land on; the open still reports a missing file
    reader.CloseDictionary();
    return 0;
  }
  std::int64_t step = std::int64_t{1} << (probes - 1);
  std::int64_t a = step;
  std::int64_t lowest_prefix = top;
  std::int64_t p = 0;
  bool hit = false;
  for (int i = 0; i < probes; ++i) {
    p = a > word_count ? word_count : a;
    const std::string h = NormalizeKey(reader.ReadHeadword(static_cast<std::int32_t>(p - 1)));
    if (h == key) {
      hit = true;
      break;
    }
    step /= 2;
    if (KeyBeginsWith(h, key) && p < lowest_prefix) lowest_prefix = p;
    if (std::string_view(h) > key) {
      a -= step;
    } else {
      a += step;
    }
  }
  reader.CloseDictionary();

  std::int64_t result = p - 1;
  if (!hit && lowest_prefix < top) result = lowest_prefix - 1;
  if (result >= word_count) result = word_count - 1;
  return static_cast<std::int32_t>(result);
}

}  // namespace zelvora
