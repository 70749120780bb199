// Where two images differ, for a failure message.
#pragma once

#include <QImage>
#include <string>

namespace zelvora {

// "same", "sizes differ" or the first differing pixel, row by row.
std::string FirstDifference(const QImage& a, const QImage& b);

}  // namespace zelvora
