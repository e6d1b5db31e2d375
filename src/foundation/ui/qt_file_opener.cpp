#include "foundation/ui/qt_file_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace nrx {

void QtFileOpener::Open(const std::filesystem::path& file) {
  // A file URL, never a command line: the path cannot turn into arguments or options.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

}  // namespace nrx
