#include "foundation/ui/qt_help_port.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace nrx {

void QtHelpPort::Show(const THelpRequest& request) {
  std::filesystem::path document = HelpDocument(request);
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(document.c_str())));
}

}  // namespace nrx
