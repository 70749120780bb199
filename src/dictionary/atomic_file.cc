/*
 * Creates a temporary file on construction, fills it through Write and renames it over the target
 * in Commit; a step that fails raises an I/O error, and the destructor cleans up.
 */
#include "dictionary/atomic_file.h"

#include "dictionary/io_error.h"

namespace zelvora {

AtomicFile::AtomicFile(platform::NativePath target) : target_(std::move(target)) {
  if (const int err = file_.CreateTempBeside(target_, temp_path_)) {
    throw IoErrorFromOsError(err, target_);
  }
}

AtomicFile::~AtomicFile() {
  file_.Abandon();
  if (!committed_) platform::RemoveFile(temp_path_);
}

void AtomicFile::Write(std::string_view bytes) {
  if (const int err = file_.WriteAll(bytes)) throw IoErrorFromOsError(err);
}

void AtomicFile::Commit() {
  if (const int err = file_.Flush()) throw IoErrorFromOsError(err);
  if (const int err = file_.Close()) throw IoErrorFromOsError(err);
  if (const int err = platform::ReplaceByRename(temp_path_, target_)) {
    throw IoErrorFromOsError(err, target_);
  }
  // Set only once the rename has succeeded, so a failure in any step above leaves the temporary
  // file for the destructor to remove.
  committed_ = true;
}

void WriteFileAtomically(const platform::NativePath& target, std::string_view bytes) {
  AtomicFile file(target);
  file.Write(bytes);
  file.Commit();
}

}  // namespace zelvora
