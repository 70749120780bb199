// The application's one place for errors that escape a handler: a modal message box with the
// stop icon, the application title as caption, the error's message followed by "." and an OK
// button. No C++ exception may cross Qt's event dispatch, so every binding slot runs its
// handler through RunGuarded.
#pragma once

#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace zelvora {

// The caption of every error box; the shell sets it to the application title at start-up.
void SetErrorBoxTitle(std::string title);
const std::string& ErrorBoxTitle();

// The text shown for an error message (Windows-1252): the message with "." appended.
std::string ErrorBoxText(const std::string& message);

// Shows the modal error box for `error` and returns when the user has closed it. An EAbort
// is dropped without a box.
void ShowErrorBox(const std::exception& error);

// Runs `handler`; whatever it throws is shown by ShowErrorBox and goes no further. Returns
// false when the handler ended with an error.
bool RunGuarded(const std::function<void()>& handler);

}  // namespace zelvora
