// The caption of every error box: the application's title, which the shell's start-up sets
// before any window exists (ApplicationHost::SetTitle); and the room its title bar needs.
#pragma once

#include <string>

namespace zelvora {

void SetErrorBoxTitle(std::string title);
const std::string& ErrorBoxTitle();

// The least width of a title bar that shows a caption `caption_width` wide whole, in a bold
// face `line_height` high. Beside the caption the desktop puts the window's icon and the close
// box, and some desktops (a window manager drawing the frames) a minimise and a maximise box
// as well, even on a dialog: each about a line wide, with margins.
int TitleBarWidth(int caption_width, int line_height);

}  // namespace zelvora
