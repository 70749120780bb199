// The download page of the About box: a fixed 22-line HTML page that points to the maker's
// download page and contact address. It is written whole on every use and handed to the
// user's web browser; the program never reads it back.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/native_path.h"

namespace zelvora {

inline constexpr std::string_view kDownloadPageName = "homepage.htm";
inline constexpr int kDownloadPageLineCount = 22;

// The page's lines in order, without line ends (Windows-1252; all of them are plain ASCII).
const std::array<std::string_view, kDownloadPageLineCount>& DownloadPageLines();

// The folder that receives the page (platform::UserTempFolder). A fixed name in the shared
// temporary folder could be replaced beforehand by another user's symbolic link, so the page goes
// to a folder that only this user can write: $XDG_RUNTIME_DIR when it is set, otherwise
// "zelvora-<uid>" in the temporary folder ($TMPDIR or /tmp), created with mode 0700 when missing.
// An existing folder of that name is used only when it is a real folder (not a link) owned by this
// user and closed to everybody else; otherwise EInOutError "File access denied" is raised. On
// Windows it is the per-user temporary folder. The result ends with a separator and keeps the
// system's form of the name, which may hold characters that Windows-1252 lacks.
platform::NativePath DownloadPageFolder();

// The download page's path: the private page folder followed by "homepage.htm".
platform::NativePath DownloadPagePath();

// Writes the page to `path`: created or truncated without following a symbolic link, each
// line followed by CR LF, the I/O status tested after the creation, after every line and after
// closing. A failure raises EInOutError with the file layer's message, except that a full disk
// gives "I/O error N" with the system's code; no later line is written and a partly written
// page stays on the disk.
void WriteDownloadPage(const platform::NativePath& path);

}  // namespace zelvora
