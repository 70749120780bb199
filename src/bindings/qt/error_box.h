// The application's error box: modal, with the stop icon, the application title as caption,
// the error's text and an OK button. No C++ exception may cross Qt's event dispatch: the
// main window's events run through its MainForm::RunEvent, and the few events outside it
// (the About box) through RunGuarded; both end here.
#pragma once

#include <functional>
#include <string>

namespace zelvora {

// The caption of every error box; the shell sets it to the application title at start-up.
void SetErrorBoxTitle(std::string title);

// Shows the modal box with `text` (Windows-1252, the message with "." already appended) and
// returns when the user has closed it.
void ShowErrorBox(const std::string& text);

// Runs `handler`; an EAbort is dropped, any other error is shown with "." appended and goes no
// further. Returns false when the handler ended with an error.
bool RunGuarded(const std::function<void()>& handler);

}  // namespace zelvora
