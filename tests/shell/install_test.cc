// Installs the build into a scratch root and checks what the desktop gets: the programs, the
// desktop entry pointing at the data folder, the icon, the AppStream metadata and the manual
// pages, checked by the desktop's own validators.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using zelvora::testing::HasTool;
using zelvora::testing::ReadBytes;
namespace fs = std::filesystem;

// Every test repeats the installation into a root of its own, so none sees what another left
// behind.
class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CMake puts DESTDIR in front of the install prefix, so the files land under the scratch root
    // and not in the real prefix.
    const std::string command = "DESTDIR='" + root_.path() + "' '" ZELVORA_CMAKE "' --install '" +
                                std::string(ZELVORA_BUILD_DIR) + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  fs::path Installed(const std::string& relative) const {
    // The prefix is appended as text: an absolute path joined with the path operator / would
    // replace the root instead of extending it.
    return fs::path(root_.path() + ZELVORA_INSTALL_PREFIX) / relative;
  }

  zelvora::testing::TempDir root_;
};

TEST_F(InstallTest, PutsTheProgramsAndTheDesktopFilesInPlace) {
  for (const char* file :
       {"bin/zelvora", "bin/zelvora-dict", "share/applications/org.example.Zelvora.desktop",
        "share/metainfo/org.example.Zelvora.metainfo.xml",
        "share/icons/hicolor/32x32/apps/zelvora.png", "share/man/man1/zelvora.1.gz",
        "share/man/man1/zelvora-dict.1.gz"}) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(fs::is_regular_file(Installed(file)));
  }
  const std::string entry =
      ReadBytes(Installed("share/applications/org.example.Zelvora.desktop").string());
  // The newlines demand a whole line. The path lacks the scratch root, since DESTDIR moves the
  // files and not what is written in them.
  EXPECT_NE(entry.find("\nPath=" ZELVORA_INSTALL_PREFIX "/share/zelvora\n"), std::string::npos)
      << entry;
  EXPECT_NE(entry.find("\nExec=zelvora\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=zelvora\n"), std::string::npos) << entry;
  // A 32 x 32 PNG: the signature, then the IHDR chunk's width and height.
  const std::string icon =
      ReadBytes(Installed("share/icons/hicolor/32x32/apps/zelvora.png").string());
  // Signature 8, chunk length 4, type 4, width 4 and height 4 make 24 bytes; a shorter file stops
  // here, before substr could throw.
  ASSERT_GE(icon.size(), 24u);
  EXPECT_EQ(icon.substr(1, 3), "PNG");
  // The explicit length 8 keeps the zero bytes, the first of which would end a plain C string.
  EXPECT_EQ(icon.substr(16, 8), std::string("\0\0\0\x20\0\0\0\x20", 8));
}

TEST_F(InstallTest, DesktopEntryPassesDesktopFileValidate) {
  if (!HasTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-utils is not installed";
  const std::string command = "desktop-file-validate '" +
                              Installed("share/applications/org.example.Zelvora.desktop").string() +
                              "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(InstallTest, MetainfoPassesAppstreamValidate) {
  if (!HasTool("appstreamcli")) GTEST_SKIP() << "appstream is not installed";
  // With --no-net the result does not depend on a connection.
  const std::string command =
      "appstreamcli validate --no-net '" +
      Installed("share/metainfo/org.example.Zelvora.metainfo.xml").string() + "' >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace zelvora
