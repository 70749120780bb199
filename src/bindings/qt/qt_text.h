// Windows-1252 text of the program to and from Qt's strings, at the widget edge only.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "dictionary/text_encoding.h"

namespace zelvora {

inline QString ToQString(std::string_view cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Characters without a Windows-1252 byte become "?".
inline std::string ToCp1252(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

}  // namespace zelvora
