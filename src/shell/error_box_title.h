// The caption of every error box: the application's title, which the shell's start-up sets
// before any window exists.
#pragma once

#include <string>

namespace zelvora {

void SetErrorBoxTitle(std::string title);
const std::string& ErrorBoxTitle();

}  // namespace zelvora
