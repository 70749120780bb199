#include "shell/download_page.h"

#include "dictionary/io_error.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/os_error.h"

namespace zelvora {

namespace {

// The page constants. The maker is the project itself; every address lies on a domain
// reserved for examples, so the page never points at somebody's real site.
constexpr std::array<std::string_view, kDownloadPageLineCount> kLines = {
    "<html>",
    "",
    "<head>",
    "<title>Download programs of Zelvora</title>",
    "</head>",
    "",
    "<body link=\"#0000FF\" vlink=\"#800080\">",
    "<h1 align=center>Zelvora, Example City, Example Country</h1>",
    "<hr size=3 width=80%>",
    "<p align=center><a href=\"https://www.example.org/zelvora/download.htm\"><font "
    "size=5><strong>Download latest shareware programs ...</strong></font></a></p>",
    "<h2 align=center><a href=\"mailto:zelvora@example.org\"><strong>Contact us per e-mail "
    "...</strong></a></h2>",
    "<hr size=3 width=80%>",
    "<FONT SIZE=+2>",
    "<p align=center><a href=\"https://www.example.com/browser/\"><Marquee width=80%>This page "
    "is best viewed with the Example Browser. </MARQUEE></a>",
    "</FONT>",
    "<hr size=1>",
    "<p align=left>The <a href=\"https://counter.example.net/\">Web-Counter</a> says there "
    "have been <img src=\"https://counter.example.net/count.gif?page=zelvora\" alt=\"0000\" "
    "align=bottom hspace=10> visitors to this page since May 5, 1996.</p>",
    "<p><font size=2><i>Copyright (c) 1996 by </i></font><a "
    "href=\"mailto:zelvora@example.org\"><font size=2><i>the Zelvora developers</i></font></a>"
    "<font size=2><i>, Example City, </i></font><a "
    "href=\"https://www.example.org/zelvora/country.htm\">",
    "<font size=2><i>Example Country.</i></font></a></p>",
    "</body>",
    "",
    "</html>",
};

// The page's error rule: the file layer's codes, except that a full disk has no message of its
// own here and gives "I/O error N" with the system's code.
[[noreturn]] void ThrowPageError(int err, const platform::NativePath& path) {
  if (platform::IsDiskFull(err)) throw IoErrorWithSystemCode(err);
  throw IoErrorFromOsError(err, path);
}

// The page's file; the platform's file closes it when an error leaves the write early.
class PageFile {
 public:
  explicit PageFile(const platform::NativePath& path) : path_(path) {
    if (const int err = file_.CreateForWriting(path, platform::NewFileAccess::kOwnerOnly)) {
      ThrowPageError(err, path_);
    }
  }

  void WriteLine(std::string_view line) {
    std::string bytes(line);
    bytes += "\r\n";  // one write per line, so that a failure keeps whole lines before it
    if (const int err = file_.WriteAll(bytes)) ThrowPageError(err, path_);
  }

  void Close() {
    if (const int err = file_.Close()) ThrowPageError(err, path_);
  }

 private:
  platform::NativePath path_;
  platform::File file_;
};

}  // namespace

const std::array<std::string_view, kDownloadPageLineCount>& DownloadPageLines() {
  return kLines;
}

platform::NativePath DownloadPageFolder() {
  platform::NativePath folder;
  platform::NativePath failed_path;
  if (const int err = platform::UserTempFolder(folder, failed_path)) {
    throw IoErrorFromOsError(err, failed_path);
  }
  return folder;
}

platform::NativePath DownloadPagePath() {
  return DownloadPageFolder().Join(kDownloadPageName);
}

void WriteDownloadPage(const platform::NativePath& path) {
  PageFile file(path);
  for (std::string_view line : kLines) file.WriteLine(line);
  file.Close();
}

}  // namespace zelvora
