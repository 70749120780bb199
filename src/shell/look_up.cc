/*
 * Brings a word from outside to the search box. RequestFrom normalises a start's text through
 * SearchTextFrom, and the request is then looked up in this process or encoded as bytes for
 * another viewer. There ReceiveHandOvers decodes each message and sends it to the same LookUp. The
 * text is converted to Windows-1252 before it is encoded, so decoding only has to cut it.
 */
#include "shell/look_up.h"

#include "browser/form/look_up_term.h"
#include "browser/form/main_form.h"
#include "dictionary/text_encoding.h"

namespace zelvora {

namespace {

// The message starts with these bytes, then one byte for the direction ('-', '0', '1'), then
// the text.
constexpr std::string_view kMessageMark = "zelvora-lookup/1\n";

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

std::string CutToBox(std::string text) {
  // One Windows-1252 byte is one character of the box.
  if (text.size() > static_cast<std::size_t>(kEdit1MaxLength)) text.resize(kEdit1MaxLength);
  return text;
}

}  // namespace

std::string SearchTextFrom(std::string_view utf8) {
  std::string one_line;
  bool space_pending = false;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const std::optional<char32_t> c = DecodeUtf8(utf8, pos);
    if (c && IsWhiteSpace(*c)) {
      // Leading white space leaves nothing pending, and a space pending at the end is never
      // written: "  a \t b " gives "a b".
      space_pending = !one_line.empty();
      continue;
    }
    if (space_pending) one_line += ' ';
    space_pending = false;
    one_line.append(utf8.substr(start, pos - start));
    // A UTF-8 character has at most four bytes, so well-formed text of this size already overfills
    // the box and reading on would change nothing.
    if (one_line.size() > 4 * static_cast<std::size_t>(kEdit1MaxLength)) break;  // enough
  }
  return CutToBox(Utf8ToCp1252(one_line));
}

std::optional<LookupRequest> RequestFrom(const CommandLine& line, std::string_view source_text,
                                         std::string* notice) {
  if (line.source == WordSource::kNone) return std::nullopt;
  LookupRequest request{line.direction, SearchTextFrom(source_text)};
  if (!request.text.empty()) return request;
  if (notice != nullptr) {
    switch (line.source) {
      case WordSource::kSelection:
        *notice = "zelvora: the selection is empty; nothing to look up";
        break;
      case WordSource::kClipboard:
        *notice = "zelvora: the clipboard holds no text; nothing to look up";
        break;
      default:
        *notice = "zelvora: the word is empty; nothing to look up";
        break;
    }
  }
  return std::nullopt;
}

void LookUp(MainForm& form, const LookupRequest& request) {
  TypeLookUp(form, request.direction, request.text);
}

std::string EncodeLookupRequest(const LookupRequest& request) {
  std::string bytes(kMessageMark);
  bytes += request.direction ? static_cast<char>('0' + *request.direction) : '-';
  bytes += request.text;
  return bytes;
}

std::optional<LookupRequest> DecodeLookupRequest(std::string_view bytes) {
  // The 2 stands for the direction byte and at least one byte of text, so a request with an empty
  // text can be encoded but is refused here.
  if (bytes.size() < kMessageMark.size() + 2 ||
      bytes.substr(0, kMessageMark.size()) != kMessageMark) {
    return std::nullopt;
  }
  LookupRequest request;
  const char direction = bytes[kMessageMark.size()];
  if (direction == '0' || direction == '1') {
    request.direction = direction - '0';
  } else if (direction != '-') {
    return std::nullopt;
  }
  request.text = CutToBox(std::string(bytes.substr(kMessageMark.size() + 1)));
  return request;
}

bool ReceiveHandOver(MainForm& form, std::string_view bytes) {
  const std::optional<LookupRequest> request = DecodeLookupRequest(bytes);
  if (!request) return false;
  LookUp(form, *request);
  return true;
}

bool ReceiveHandOvers(MainForm& form, const std::vector<std::string>& messages) {
  bool looked_up = false;
  // ReceiveHandOver stands left of the ||, so each message is looked up even after an earlier one
  // succeeded; swapped, the first success would skip the rest.
  for (const std::string& message : messages)
    looked_up = ReceiveHandOver(form, message) || looked_up;
  return looked_up;
}

}  // namespace zelvora
