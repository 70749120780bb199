/*
 * Adds eight line heights to the caption's width: 200 and 16 give 328.
 */
#include "bindings/common/error_box_title.h"

namespace zelvora {

int TitleBarWidth(int caption_width, int line_height) {
  return caption_width + 8 * line_height;
}

}  // namespace zelvora
