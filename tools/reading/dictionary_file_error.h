// A dictionary file that the reading code cannot read: the file's path, what is wrong with it
// and, for the callers that treat one case apart, which kind of problem it is. The reason is
// the viewer's own message text where the viewer has one ("File not found"); what() is
// "PATH: REASON".
#pragma once

#include <stdexcept>
#include <string>

namespace zelvora::tool {

class DictionaryFileError : public std::runtime_error {
 public:
  enum class Kind {
    kUnreadable,     // cannot be opened or read, or is a folder
    kNoEntries,      // states a count of 0 or below
    kNotDictionary,  // its size or its first offsets cannot be a dictionary's
    kDamaged,        // an entry reached later lies outside the file or is too long
  };

  DictionaryFileError(Kind kind, const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), kind_(kind), path_(path), reason_(reason) {}

  Kind kind() const { return kind_; }
  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  Kind kind_;
  std::string path_;
  std::string reason_;
};

}  // namespace zelvora::tool
