// The application's error box: modal, with the stop icon, the application title as caption,
// the error's text and an OK button. No C++ exception may cross Qt's event dispatch: the
// windows' events run through their forms' RunEvent, whose error display ends here.
#pragma once

#include <string>

#include "bindings/common/error_box_title.h"

class QString;
class QWidget;

namespace zelvora {

// Shows the modal box with `text` (Windows-1252, the message with "." already appended) for an
// event of `failing` (the main window or the About box), owned as ErrorBoxOwnerOf says, and
// returns when the user has closed it.
void ShowErrorBox(QWidget* failing, const std::string& text);

// The least width of a window whose title bar shows `caption` whole.
int CaptionRoom(const QString& caption);

}  // namespace zelvora
