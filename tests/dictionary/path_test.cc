// The platform's path rules, which the error rule and the settings file rely on: "/" on POSIX;
// "\" and "/" and a drive's ":" on Windows.
#include <gtest/gtest.h>

#include <string>

#include "platform/path.h"

namespace zelvora {
namespace {

// A bare name lies in ".", a file in the root keeps the root's own separator, and a trailing
// separator leaves the base name empty.
TEST(PathTest, FolderAndBaseNameOfAPath) {
  struct Case {
    const char* path;
    const char* folder;
    const char* base;
  };
  // On Windows "C:" and "C:\" must stay apart: the first means the drive's current folder, the
  // second its root.
  const Case cases[] = {
      {"zelvora.ini", ".", "zelvora.ini"},
      {"/zelvora.ini", "/", "zelvora.ini"},
      {"/home/u/.config/zelvora.ini", "/home/u/.config", "zelvora.ini"},
      {"a/b/", "a/b", ""},
#ifdef _WIN32
      {"C:\\Users\\u\\AppData\\Roaming\\zelvora.ini", "C:\\Users\\u\\AppData\\Roaming",
       "zelvora.ini"},
      {"C:\\zelvora.ini", "C:\\", "zelvora.ini"},
      {"C:zelvora.ini", "C:", "zelvora.ini"},
      {"Z:/work/data/g_e.lib", "Z:/work/data", "g_e.lib"},
      {"C:/dir\\mixed/x.lib", "C:/dir\\mixed", "x.lib"},
#else
      {"dir\\not-a-separator.ini", ".", "dir\\not-a-separator.ini"},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::FolderOf(c.path), c.folder);
    EXPECT_EQ(platform::BaseNameOf(c.path), c.base);
  }
}

// A separator already there is kept as written, even "/" on Windows. An empty folder adds none,
// since "/x.ini" would name a file in the root.
TEST(PathTest, JoinPutsOneSeparatorBetween) {
  const std::string sep(1, platform::kPathSeparator);
  EXPECT_EQ(platform::JoinPath("dir", "x.ini"), "dir" + sep + "x.ini");
  EXPECT_EQ(platform::JoinPath("dir/", "x.ini"), "dir/x.ini");
  EXPECT_EQ(platform::JoinPath("", "x.ini"), "x.ini");
}

}  // namespace
}  // namespace zelvora
