// The error box's caption (the shell's, set before any window exists) and the room its title
// bar needs.
#pragma once

#include "shell/error_box_title.h"

namespace zelvora {

// The least width of a title bar that shows a caption `caption_width` wide whole, in a bold
// face `line_height` high. Beside the caption the desktop puts the window's icon and the close
// box, and some desktops (a window manager drawing the frames) a minimise and a maximise box
// as well, even on a dialog: each about a line wide, with margins.
int TitleBarWidth(int caption_width, int line_height);

}  // namespace zelvora
