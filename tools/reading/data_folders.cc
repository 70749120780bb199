/*
 * Lists the folders to search in the order they are tried; on Windows the program's folder is
 * skipped when it is empty or already listed as ".".
 */
#include "reading/data_folders.h"

#include "platform/folders.h"
#include "platform/path.h"

namespace zelvora::tool {

std::vector<std::string> DefaultDataFolders() {
#ifdef _WIN32
  std::vector<std::string> folders = {"."};
  const std::string program_folder = platform::FolderOf(platform::RunningProgramFile("").Text());
  if (!program_folder.empty() && program_folder != ".") folders.push_back(program_folder);
  return folders;
#else
  return {".", kPackageDataDir, kInstalledDataDir};
#endif
}

}  // namespace zelvora::tool
