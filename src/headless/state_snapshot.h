// Everything a person could see of the main window, and the state behind it, as one line of
// JSON (UTF-8): the headless driver prints one after the start-up and after every action.
#pragma once

#include <string>
#include <vector>

#include "browser/form/main_form.h"

namespace zelvora {

// `errors` are the texts of the error boxes shown during the step (Windows-1252).
std::string StateSnapshotJson(const MainForm& form, const std::vector<std::string>& errors);

// A JSON string literal for Windows-1252 text.
std::string JsonString(std::string_view cp1252_text);

}  // namespace zelvora
