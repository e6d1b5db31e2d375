#include "reports/standing/sheet_items.h"

namespace nrx {

// Not printed yet.
void PrintSanctionLine() {}
std::string LabsCodesText(bool) {
  return {};
}
void PrintPresidentsLine() {}
void PrintSecretaryLine() {}
void PrintMessageBox(int) {}

}  // namespace nrx
