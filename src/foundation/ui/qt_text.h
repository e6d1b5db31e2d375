// The screen edge: the program's Windows-1252 texts to and from Qt's strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace nrx {

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

}  // namespace nrx
