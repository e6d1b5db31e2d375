#include "foundation/ui/qt_file_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "foundation/ui/qt_text.h"

namespace nrx {

void QtFileOpener::Open(const std::filesystem::path& file) {
  // A file URL, never a command line: the path cannot turn into arguments or options.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

void QtFileOpener::OpenLink(const std::string& url) {
  // Strict parsing: an address that does not parse as one is not guessed at.
  const QUrl link(ToQString(url), QUrl::StrictMode);
  if (link.isValid()) QDesktopServices::openUrl(link);
}

}  // namespace nrx
