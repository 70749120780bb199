/*
 * Keeps one process-wide caption, empty until it is set and replaced by each later call.
 */
#include "shell/error_box_title.h"

namespace zelvora {

namespace {

std::string& Title() {
  static std::string title;
  return title;
}

}  // namespace

void SetErrorBoxTitle(std::string title) {
  Title() = std::move(title);
}

const std::string& ErrorBoxTitle() {
  return Title();
}

}  // namespace zelvora
