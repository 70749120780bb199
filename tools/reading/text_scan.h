// grep's scan: every translation line of a dictionary file that holds a text, in file order.
// The file's stored bytes are searched in place for the text's coded anchor (CodedAnchor);
// only the entries that hold it are decoded and their lines tested. The lines found are the
// ones a decoding of every entry would find.
#pragma once

#include <functional>
#include <string_view>

#include "reading/mapped_dictionary.h"
#include "reading/text_query.h"

namespace zelvora::tool {

// Receives a matching line and its entry's headword (Windows-1252); false stops the scan.
using MatchSink = std::function<bool(std::string_view headword, std::string_view line)>;

void ScanForText(MappedDictionary& dictionary, const TextQuery& query, const MatchSink& sink);

}  // namespace zelvora::tool
