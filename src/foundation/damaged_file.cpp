#include "foundation/damaged_file.h"

#include <string>

#include "foundation/message_dialog.h"

namespace nrx {

void ReportDamagedFile(const std::filesystem::path& path) {
  ShowInfo(
      "The file"
      "\r\n" +
      path.string() + "\r\n" +
      "is damaged or too short and could not be read. It has been left as it is.");
}

}  // namespace nrx
