// The screen edge: the program's Windows-1252 texts to and from Qt's strings, and file
// paths, which keep the file system's encoding instead.
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace nrx {

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

QString PathToQString(const std::filesystem::path& path);
std::filesystem::path PathFromQString(const QString& text);

}  // namespace nrx
