// A word from outside the window (the command line, the selection, the clipboard, another
// start of the program) and what looking it up does in the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.h"

namespace zelvora {

class MainForm;

struct LookupRequest {
  // The tab to select first (0 English-German, 1 German-English); none keeps the shown one.
  std::optional<int> direction;
  // The search box's text, Windows-1252; empty only for a start that picks the direction alone.
  std::string text;

  bool operator==(const LookupRequest&) const = default;
};

// The search box's text for a word from outside (UTF-8): white space at both ends dropped and
// every run inside made one space (the box holds one line), a character that Windows-1252
// lacks made "?" as typing it would be, and at most the box's length (kEdit1MaxLength).
std::string SearchTextFrom(std::string_view utf8);

// The request of a command line whose word is `source_text` (the argument, the selection or
// the clipboard, UTF-8); none for a plain start, and none when the text is empty or only white
// space: then `notice` says so, for standard error.
std::optional<LookupRequest> RequestFrom(const CommandLine& line, std::string_view source_text,
                                         std::string* notice);

// Looks the request up as a user would: the direction through the tab strip, then the text set
// into the search box, whose change runs the search and lands the list. Each step runs through
// the form's RunEvent, so that an error is shown as any event's. An empty text leaves the box.
void LookUp(MainForm& form, const LookupRequest& request);

// The request as the bytes one viewer hands another, and back. Decoding refuses whatever
// another program could have sent that no viewer writes, and cuts the text to the box's length.
std::string EncodeLookupRequest(const LookupRequest& request);
std::optional<LookupRequest> DecodeLookupRequest(std::string_view bytes);

// A message from another start arrived: a request is looked up (true); anything else is
// ignored (false). The binding raises and activates the window when this returns true.
bool ReceiveHandOver(MainForm& form, std::string_view bytes);

// The messages that arrived together, in order; true when any was a request.
bool ReceiveHandOvers(MainForm& form, const std::vector<std::string>& messages);

}  // namespace zelvora
