/*
 * Starts from the application's font and replaces or resizes it by declared face; only the
 * boldness is applied to every face.
 */
#include "bindings/qt/qt_font.h"

#include <QApplication>

namespace zelvora {

QFont ToQFont(const FontDeclaration& declared) {
  QFont font = QApplication::font();
  if (declared.name != "System") {
    if (declared.name != "MS Sans Serif") {
      font = QFont(QString::fromLatin1(declared.name.data(), qsizetype(declared.name.size())));
    }
    font.setPixelSize(declared.height);
  }
  font.setBold(declared.bold);
  return font;
}

}  // namespace zelvora
