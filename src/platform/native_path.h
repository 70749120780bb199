// A file name in the system's own form: UTF-16 on Windows, bytes on POSIX. The folders the
// system names (the settings folder, the temporary folder, the program's own folder) are kept in
// this form from the query that gives them to the call that opens a file in them, since a
// folder whose name holds characters outside Windows-1252 (a profile folder "C:\Users\Ваня")
// cannot be spelt in the program's own text. Names the program spells itself ("e_g.lib",
// "homepage.htm", a path a test or the command line gives) are Windows-1252 text and become a
// NativePath by the explicit conversion of the constructor; a NativePath becomes text again
// only for a message.
#pragma once

#include <string>
#include <string_view>

namespace zelvora::platform {

class NativePath {
 public:
#ifdef _WIN32
  using Char = wchar_t;
#else
  using Char = char;
#endif
  using String = std::basic_string<Char>;

  NativePath() = default;
  // The program's Windows-1252 text as a name of the system (on POSIX the same bytes). Not
  // explicit: a name the program spells is a path, as std::filesystem::path takes a string.
  NativePath(std::string_view text);  // NOLINT(google-explicit-constructor)
  NativePath(const std::string& text) : NativePath(std::string_view(text)) {}  // NOLINT
  NativePath(const char* text) : NativePath(std::string_view(text)) {}         // NOLINT

  // A name as the system gave it.
  static NativePath FromNative(String native);

  const String& native() const {
    return native_;
  }
  const Char* c_str() const {
    return native_.c_str();
  }
  bool empty() const {
    return native_.empty();
  }

  // The name as the program's text, for messages: on Windows a character that Windows-1252
  // lacks becomes "?", so the text may not name the file any more; on POSIX the bytes.
  std::string Text() const;

  // This folder and `name` joined by one separator (none added after a separator at the end).
  NativePath Join(const NativePath& name) const;
  // The folder that holds this path: "." for a bare name, the root for a file in a root.
  NativePath Folder() const;
  // The name after the last separator (and after a drive's ":" on Windows).
  NativePath BaseName() const;
  // This name with `text` appended, no separator between (a suffix such as ".tmp-1234").
  NativePath WithSuffix(std::string_view text) const;

  friend bool operator==(const NativePath&, const NativePath&) = default;

 private:
  String native_;
};

}  // namespace zelvora::platform
